// Zoom of the whole form: the elements keep to the sheet's wires at every
// zoom, the controls scale with the sheet, 100 % stays the board of old, and
// Ctrl + wheel zooms about the pointer without touching the 3D view.
#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "KarvelinAssets.h"
#include "TBoard.h"
#include "TBoardAids.h"
#include "TBoardView.h"
#include "TBuiltInResources.h"
#include "TMainWindow.h"
#include "TPointMachineHooks.h"
#include "TRealTimeDriver.h"
#include "TScheduler.h"
#include "TSvgRasteriser.h"
#include "TSymbolLeads.h"
#include "Unit1.h"

using namespace karvelin;

namespace {

struct TWheelHooks : TPointMachineHooks {
  std::string LoadModels() override { return {}; }
  void Dvig3danim(int, int) override {}
  void TimerDVTick(bool, int) override {}
  void MouseWheel(int delta) override { deltas.push_back(delta); }
  std::vector<int> deltas;
};

// Dark enough for a wire: reduced, a one-pixel wire is a lighter grey.
bool Dark(const TBitmap& b, int x, int y, double zoom) {
  return b.InBounds(x, y) && RedOf(b.Pixel(x, y)) < (zoom < 1 ? 200 : 160);
}

// Whether a stroke crosses the point (x, y): a dark pixel there or one pixel
// beside it, across the lead's direction.
bool Stroke(const TBitmap& b, double x, double y, bool horizontalLead, double zoom) {
  for (int d = -1; d <= 1; ++d)
    if (Dark(b, int(std::floor(x)) + (horizontalLead ? 0 : d), int(std::floor(y)) + (horizontalLead ? d : 0), zoom))
      return true;
  return false;
}

// How far a pixel is from white: 0 for white, 255 for black or a pure colour.
int Ink(TColor c) { return 255 - std::min({int(RedOf(c)), int((c >> 8) & 0xFF), int(c & 0xFF)}); }

// The ink of a raster reduced to `width` x `height`: each pixel the mean,
// or the most, of the raster pixels it covers.
std::vector<int> InkReduced(const TBitmap& b, int width, int height, bool most) {
  std::vector<int> ink(std::size_t(width) * height);
  const double kx = double(b.Width()) / width, ky = double(b.Height()) / height;
  for (int y = 0; y < height; ++y) {
    const int y0 = int(std::floor(y * ky)), y1 = std::max(y0 + 1, int(std::ceil((y + 1) * ky)));
    for (int x = 0; x < width; ++x) {
      const int x0 = int(std::floor(x * kx)), x1 = std::max(x0 + 1, int(std::ceil((x + 1) * kx)));
      int sum = 0, n = 0, top = 0;
      for (int v = y0; v < std::min(y1, b.Height()); ++v)
        for (int u = x0; u < std::min(x1, b.Width()); ++u, ++n) {
          const int i = Ink(b.Pixel(u, v));
          sum += i;
          top = std::max(top, i);
        }
      ink[std::size_t(y) * width + x] = most ? top : n ? sum / n : 0;
    }
  }
  return ink;
}

}  // namespace

class ZoomTest : public QObject {
  Q_OBJECT

  struct Window {
    TScheduler scheduler;
    TRealTimeDriver driver{scheduler};  // never started
    TWheelHooks hooks;
    TForm1 form{nullptr, scheduler, TBuiltInResources::Load(), Options()};
    TMainWindow window{form, driver};
    std::vector<double> zooms;
    TForm1Options Options() {
      TForm1Options o;
      o.PointMachine = &hooks;
      return o;
    }
    // Opens the window at `zoom`.
    explicit Window(double zoom = 1.0) {
      window.OnZoomChanged = [this](double z) { zooms.push_back(z); };
      window.SetZoom(zoom);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QImage Board() {
      window.Board().repaint();
      return window.Board().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
  };

 private slots:
  void leadsStayOnTheSheetsWires_data() {
    QTest::addColumn<double>("zoom");
    for (double z : {0.75, 1.25, 1.5, 2.0, 3.0}) QTest::newRow(qPrintable(QString::number(z))) << z;
  }
  // Each lead of every element, drawn at the zoom, and the wire the sheet
  // (drawn from its source at the same zoom) brings to it both lie on the
  // lead's line at zoom 1 scaled, within a pixel.
  void leadsStayOnTheSheetsWires() {
    QFETCH(double, zoom);
    TScheduler scheduler;
    TForm1 form{nullptr, scheduler, TBuiltInResources::Load()};
    const TRect area = form.im_ch->BoundsRect();
    TBoard board(form, area);
    std::vector<TRect> bounds;
    for (int i = 0; i < form.ControlCount(); ++i) bounds.push_back(form.Controls(i)->BoundsRect());
    TSvgRasteriser sheet(assets::CircuitSvg());
    const TRect size = board.RasterBounds(zoom);
    board.SetScale(zoom, sheet.Render(size.Width(), size.Height()), form.im_ch);
    board.Update();
    const TBitmap& raster = board.Raster();
    QCOMPARE(raster.Width(), int(std::lround(1189 * zoom)));

    int checked = 0;
    for (int i = 0; i < form.ControlCount(); ++i) {
      auto* c = dynamic_cast<TGraphicControl*>(form.Controls(i));
      if (!c || !c->Visible()) continue;
      // Painted zoomed, an element keeps its layout size.
      QCOMPARE(c->BoundsRect(), bounds[std::size_t(i)]);
      const TRect r = c->BoundsRect().Offset(-area.Left, -area.Top);
      for (const TPoint p : TSymbolLeads::Of(*c)) {
        // Out of the element across the edge the lead lies on.
        const int dx = p.X == 0 ? -1 : p.X == r.Width() - 1 ? 1 : 0;
        const int dy = dx ? 0 : p.Y == 0 ? -1 : 1;
        const bool horizontal = dx != 0;
        // Centres of the pixels two outside (the wire) and one inside (the
        // lead; reduced, one of the pixels shown).
        const int in = zoom < 1 ? 2 : 1;
        const double ox = (r.Left + p.X + 2 * dx + 0.5) * zoom, oy = (r.Top + p.Y + 2 * dy + 0.5) * zoom;
        const double ix = (r.Left + p.X - in * dx + 0.5) * zoom, iy = (r.Top + p.Y - in * dy + 0.5) * zoom;
        const QString where = QString("%1 lead %2,%3").arg(QString::fromStdString(c->Name())).arg(p.X).arg(p.Y);
        QVERIFY2(Stroke(raster, ox, oy, horizontal, zoom), qPrintable(where + ": no wire"));
        QVERIFY2(Stroke(raster, ix, iy, horizontal, zoom), qPrintable(where + ": no lead"));
        ++checked;
      }
    }
    QVERIFY(checked > 80);
  }

  // Every element, picture and frame is drawn at every zoom the window
  // offers on screens of every pixel ratio (the board composes at zoom x
  // ratio, at most TBoardView::MaxScale), the pictures a throw changed
  // included: brought to the smaller of the two sizes, the board shows ink
  // wherever the 100 % board does.
  void everyShapeAtEveryScale_data() {
    QTest::addColumn<double>("scale");
    std::vector<double> seen{1.0};
    for (double zoom : {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0})
      for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
        const double scale = std::min(TBoardView::MaxScale, zoom * ratio);
        if (std::find(seen.begin(), seen.end(), scale) != seen.end()) continue;
        seen.push_back(scale);
        QTest::newRow(qPrintable(QString("zoom %1 %, ratio %2").arg(zoom * 100).arg(ratio))) << scale;
      }
  }
  void everyShapeAtEveryScale() {
    QFETCH(double, scale);
    TScheduler scheduler;
    TForm1 form{nullptr, scheduler, TBuiltInResources::Load()};
    const TRect area = form.im_ch->BoundsRect();
    TBoard board(form, area);
    TSvgRasteriser sheet(assets::CircuitSvg());
    const TRect size = board.RasterBounds(scale);
    board.SetScale(scale, sheet.Render(size.Width(), size.Height()), form.im_ch);
    board.Update();
    // A throw to minus, composed as it goes; the point machines' contacts,
    // the panel's contacts and the switch's picture change.
    for (TCheckBox* b : {form.chb_SP, form.chb_sp2, form.chb_z, form.chb_z2}) b->SetChecked(true);
    form.rg_sk->SetItemIndex(2);
    for (int ms = 0; ms < 12000; ms += 500) {
      scheduler.AdvanceBy(500);
      board.Update();
    }
    QCOMPARE(form.L_Y->FrameIndex(), 2);
    TBoard reference(form, area);
    reference.Update();
    const TBitmap& ref = reference.Raster();
    const TBitmap& zoomed = board.Raster();
    const int w = std::min(ref.Width(), zoomed.Width()), h = std::min(ref.Height(), zoomed.Height());
    // Enlarged, a board pixel holds ink if any raster pixel over it does;
    // reduced, the 100 % board's pixels are averaged as a screen would.
    const std::vector<int> expected = InkReduced(ref, w, h, false), got = InkReduced(zoomed, w, h, true);
    // Ink where the 100 % board has it: around each such pixel the board
    // holds at least a quarter of the ink the 100 % board holds there (3 x 3;
    // the board's own 5 x 5, as what is drawn by rule lands within a pixel
    // of the scaled place).
    auto around = [w, h](const std::vector<int>& ink, int x, int y, int reach) {
      int sum = 0;
      for (int v = std::max(0, y - reach); v <= std::min(h - 1, y + reach); ++v)
        for (int u = std::max(0, x - reach); u <= std::min(w - 1, x + reach); ++u) sum += ink[std::size_t(v) * w + u];
      return sum;
    };
    QStringList missing;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (expected[std::size_t(y) * w + x] >= 40 && around(got, x, y, 2) * 4 < around(expected, x, y, 1))
          missing << QString("%1,%2").arg(x).arg(y);
    QVERIFY2(missing.isEmpty(), qPrintable(QString("%1 pixels without ink, at %2").arg(missing.size()).arg(missing.mid(0, 12).join(' '))));
  }

  // What the program puts on screen a frame at a time, the dirty parts of
  // the board alone, is what a repaint of the whole board shows: no seam, no
  // part left behind, at the screen's ratio (the suite runs this at ratios
  // 1.5 and 2 too) and at a zoom. The screen's own pixels are compared.
  void framesInPartsShowTheWholeBoard_data() {
    QTest::addColumn<double>("zoom");
    for (double z : {1.0, 2.0}) QTest::newRow(qPrintable(QString::number(z))) << z;
  }
  void framesInPartsShowTheWholeBoard() {
    QFETCH(double, zoom);
    Window w(zoom);
    TBoardView& view = w.window.Board();
    const auto onScreen = [&] {
      const QPoint at = view.mapTo(&w.window, QPoint(0, 0));
      const QRect sight = view.visibleRegion().boundingRect().translated(at);
      return w.window.screen()->grabWindow(w.window.winId(), sight.x(), sight.y(), sight.width(), sight.height()).toImage();
    };
    view.repaint();
    const QImage atRest = onScreen();
    for (TCheckBox* b : {w.form.chb_SP, w.form.chb_sp2, w.form.chb_z, w.form.chb_z2}) b->SetChecked(true);
    w.form.rg_sk->SetItemIndex(2);
    // A throw to minus shown frame by frame.
    for (int ms = 0; ms < 6000; ms += 100) {
      w.scheduler.AdvanceBy(100);
      view.RepaintPending();
    }
    const QImage inParts = onScreen();
    view.repaint();
    const QImage whole = onScreen();
    QVERIFY(inParts != atRest);
    QCOMPARE(inParts.size(), whole.size());
    int differ = 0;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x) differ += inParts.pixel(x, y) != whole.pixel(x, y);
    QVERIFY2(differ == 0, qPrintable(QString("%1 of %2 pixels differ at ratio %3")
                                         .arg(differ)
                                         .arg(whole.width() * whole.height())
                                         .arg(view.devicePixelRatioF())));
  }

  void stepsClampAndTell() {
    Window w;
    QCOMPARE(w.window.Zoom(), 1.0);
    w.window.ZoomIn();
    w.window.ZoomIn();
    w.window.ZoomOut();
    w.window.SetZoom(10);
    w.window.SetZoom(0.01);
    w.window.ZoomOut();  // already the least: no change, nothing told
    w.window.ResetZoom();
    QCOMPARE(w.zooms, (std::vector<double>{1.1, 1.25, 1.1, 4.0, 0.25, 1.0}));
    w.window.SetZoom(0.8);
    w.window.ZoomIn();
    QCOMPARE(w.window.Zoom(), 0.9);
  }

  // The sheet, the board and the controls scale together; the controls' fonts too.
  void theWholeFormScales() {
    Window w;
    QWidget* box = w.window.Content().findChild<QWidget*>("rg_sk");
    QCheckBox* check = w.window.Content().findChild<QCheckBox*>("chb_SP");
    const QRect box1 = box->geometry();
    const QPoint check1 = check->pos();
    const QFontInfo font1(box->font());
    w.window.SetZoom(2.0);
    QCOMPARE(w.window.Content().size(), QSize(2378, 1934));
    QCOMPARE(w.window.Board().size(), QSize(2378, 1934));
    QCOMPARE(box->geometry(), QRect(box1.topLeft() * 2, box1.size() * 2));
    QCOMPARE(check->pos(), check1 * 2);
    QVERIFY(check->width() >= check->sizeHint().width());
    const QFontInfo font2(box->font());
    QVERIFY2(std::abs(font2.pixelSize() - 2 * font1.pixelSize()) <= 1,
             qPrintable(QString("%1 -> %2").arg(font1.pixelSize()).arg(font2.pixelSize())));
    // A click on a relay's centre, zoomed, selects it.
    const QPoint nps = TMainWindow::ToContent(587 + 24, -94 + 16) * 2;
    QTest::mouseClick(&w.window.Board(), Qt::LeftButton, {}, nps);
    QVERIFY(w.form.NPS->Selected());
  }

  // At 100 % the board is the one composed at scale 1, also after zooming
  // there and back; zoomed, the coils still show lime where they are.
  void oneHundredPercentIsTheBoardOfOld() {
    Window w;
    w.scheduler.AdvanceBy(3000);
    QCoreApplication::processEvents();
    const QImage before = w.Board();
    TBoard reference(w.form, w.form.im_ch->BoundsRect());
    reference.Update();
    const TBitmap& r = reference.Raster();
    const QImage expected(reinterpret_cast<const uchar*>(r.Data()), r.Width(), r.Height(), r.Width() * 4,
                          QImage::Format_RGB32);
    w.window.SetZoom(2.0);
    const QImage zoomed = w.Board();
    const QPoint coil = TMainWindow::ToContent(246 + 23, 493 + 15) * 2;
    QCOMPARE(zoomed.pixelColor(coil), QColor(0, 255, 0));
    w.window.SetZoom(1.0);
    const QImage after = w.Board();
    QCOMPARE(before, expected);
    QCOMPARE(after, expected);
  }

  // Ctrl + wheel zooms one step a notch about the pointer; it neither scrolls
  // nor zooms the 3D view.
  void ctrlWheelZoomsAboutThePointer() {
    Window w;
    QWidget* board = &w.window.Board();
    const QPoint pointer(300, 200);  // in the viewport
    const QPointF formPoint = QPointF(board->mapFrom(w.window.viewport(), pointer)) / w.window.Zoom();
    quint64 time = 1000;
    for (int notch : {120, 120, -120}) {
      const QPoint at = board->mapFrom(w.window.viewport(), pointer);
      QWheelEvent wheel(at, board->mapToGlobal(at), {}, {0, notch}, Qt::NoButton, Qt::ControlModifier,
                        Qt::NoScrollPhase, false);
      wheel.setTimestamp(++time);  // each notch has its own time, as real ones have
      QApplication::sendEvent(board, &wheel);
    }
    QCOMPARE(w.zooms, (std::vector<double>{1.1, 1.25, 1.1}));
    QVERIFY(w.hooks.deltas.empty());
    const QPoint now = board->mapFrom(w.window.viewport(), pointer);
    QVERIFY2((QPointF(now) / w.window.Zoom() - formPoint).manhattanLength() <= 2.0, "the point under the pointer moved");
  }

  // The aids scale with the board: at 200 % the current paths recolour the
  // pixels of the live wires of the sheet drawn for that size and nothing
  // else, and the marks frame a relay's contacts where they are drawn.
  void aidsScaleWithTheBoard() {
    Window w;
    for (TCheckBox* b : {w.form.chb_SP, w.form.chb_sp2, w.form.chb_z, w.form.chb_z2}) b->SetChecked(true);
    w.scheduler.AdvanceBy(3000);  // at rest in plus
    constexpr double zoom = 2.0;
    w.window.SetZoom(zoom);
    const QImage classic = w.Board();
    TBoardAids& aids = w.window.Aids();
    aids.SetCurrentPaths(true);
    const QImage paths = w.Board();
    // Board pixel to the raster's at 200 %.
    auto at = [&](const QImage& image, int x, int y) { return image.pixelColor(int(x * zoom), int(y * zoom)); };
    auto onLiveWire = [&](int x, int y) {
      const auto& wires = aids.Wires().Wires();
      for (std::size_t i = 0; i < wires.size(); ++i)
        if (aids.Paths().Shown(i))
          for (const TRect& r : wires[i].Rects)
            if (r.ScaledOut(zoom).Contains({x, y})) return true;
      return false;
    };
    int changed = 0;
    for (int y = 0; y < paths.height(); ++y)
      for (int x = 0; x < paths.width(); ++x) {
        const QColor c = paths.pixelColor(x, y);
        if (c == classic.pixelColor(x, y)) continue;
        ++changed;
        QVERIFY2(onLiveWire(x, y), qPrintable(QString("%1,%2 is off every live wire").arg(x).arg(y)));
        QVERIFY2(c.red() > c.green() && c.green() == c.blue(), qPrintable(QString("%1,%2 %3").arg(x).arg(y).arg(c.name())));
      }
    QVERIFY2(changed > 4 * 300, qPrintable(QString::number(changed)));
    const QColor red(RedOf(TCurrentPaths::Colour), GreenOf(TCurrentPaths::Colour), BlueOf(TCurrentPaths::Colour));
    for (TPoint live : {TPoint{365, 700}, TPoint{405, 840}, TPoint{200, 600}, TPoint{160, 400}})
      QCOMPARE(at(paths, live.X, live.Y), red);
    for (TPoint dead : {TPoint{395, 860}, TPoint{560, 636}, TPoint{498, 160}, TPoint{250, 39}})
      QCOMPARE(at(paths, dead.X, dead.Y), at(classic, dead.X, dead.Y));

    aids.SetCurrentPaths(false);
    QCOMPARE(w.Board(), classic);

    const TRect area = w.form.im_ch->BoundsRect();
    w.form.ClickAt({587 + 24, -94 + 16});  // NPS
    QVERIFY(w.form.NPS->Selected());
    const QImage selected = w.Board();
    aids.SetRelayMarks(true);
    const QImage marked = w.Board();
    const QColor blue(RedOf(TRelayMarks::Colour), GreenOf(TRelayMarks::Colour), BlueOf(TRelayMarks::Colour));
    const int t = int(TRelayMarks::Thickness * zoom);
    for (TKont* k : {w.form.NPS_K1, w.form.NPS_K2, w.form.NPS_K3, w.form.NPS_K4}) {
      const TRect r = k->BoundsRect().Offset(-area.Left, -area.Top).Scaled(zoom);
      QCOMPARE(marked.pixelColor(r.Left, r.Top), blue);
      QCOMPARE(marked.pixelColor(r.Left + t - 1, r.Top + t - 1), blue);
      QCOMPARE(marked.pixelColor(r.Right - 1, r.Bottom - 1), blue);
      QCOMPARE(marked.pixelColor(r.Left + t, r.Top + t), selected.pixelColor(r.Left + t, r.Top + t));
      QCOMPARE(marked.pixelColor(r.Left - 1, r.Top), selected.pixelColor(r.Left - 1, r.Top));
    }
    aids.SetRelayMarks(false);
    QCOMPARE(w.Board(), selected);
  }

  void theSpeedCaptionIsNeverCut_data() {
    QTest::addColumn<double>("zoom");
    for (double z : {0.5, 0.67, 0.75, 0.77, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 2.0, 3.0})
      QTest::newRow(qPrintable(QString::number(z))) << z;
  }
  // "Скорость 1х" fits its label at 100 %; zoomed, the glyphs' rounding must
  // not push its last letter over the label's edge: no stroke on the edge
  // (a light antialiased rim, as at 100 %, is no cut).
  void theSpeedCaptionIsNeverCut() {
    QFETCH(double, zoom);
    Window w(zoom);
    const QImage board = w.Board();
    const TRect area = w.form.im_ch->BoundsRect();
    const TRect label = w.form.Label1->BoundsRect().Offset(-area.Left, -area.Top).Scaled(zoom);
    int ink = 0;
    for (int y = label.Top; y < label.Bottom; ++y) {
      QVERIFY2(board.pixelColor(label.Right - 1, y).red() >= 128, qPrintable(QString("cut at y %1").arg(y)));
      for (int x = label.Left; x < label.Right; ++x) ink += board.pixelColor(x, y).red() < 128;
    }
    QVERIFY(ink > 20);
  }

  void opensAtTheClassicPositionAtItsZoom_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("scrolled");
    QTest::newRow("100 %") << 1.0 << 319;
    QTest::newRow("150 %") << 1.5 << 479;
    QTest::newRow("200 %") << 2.0 << 638;
    QTest::newRow("50 %: all of it in sight") << 0.5 << 0;
  }
  // Opened zoomed, the form is scrolled to its classic position at that zoom.
  void opensAtTheClassicPositionAtItsZoom() {
    QFETCH(double, zoom);
    QFETCH(int, scrolled);
    Window w(zoom);
    QCOMPARE(w.window.verticalScrollBar()->value(), scrolled);
    QCOMPARE(w.window.horizontalScrollBar()->value(), 0);
  }

  void fitShowsTheWholeForm() {
    Window w;
    w.window.FitToWindow();
    const QSize room = w.window.maximumViewportSize();
    const QSize content = w.window.Content().size();
    QVERIFY(content.width() <= room.width() && content.height() <= room.height());
    QVERIFY(content.width() >= room.width() - 3 || content.height() >= room.height() - 3);
    QVERIFY(w.window.Zoom() < 1.0);
  }
};

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
