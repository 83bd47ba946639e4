#include "TMainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "KarvelinAssets.h"
#include "TAppStyle.h"
#include "TBoardAccessible.h"
#include "TBoardKeyboard.h"
#include "TBoardView.h"
#include "TQtCheckBox.h"
#include "TQtRadioGroup.h"
#include "TQtTrackBar.h"
#include "TRealTimeDriver.h"
#include "Unit1.h"

namespace karvelin {

QPoint TMainWindow::ToContent(int x, int y) { return {x, y + TForm1::InitialScrollY}; }

TMainWindow::TMainWindow(TForm1& form, TRealTimeDriver& driver, QWidget* viewer3d,
                         TBitmap boardRaster)
    : FForm(form),
      FDriver(driver),
      FWheelFilter([this](QObject* o, QEvent* e) { return FilterWheel(o, e); }),
      FSheet(assets::CircuitSvg()) {
  setObjectName("Form1");
  setWindowTitle(QString::fromStdString(form.Caption()));
  setBackgroundRole(QPalette::Button);
  setFrameShape(QFrame::NoFrame);

  FContent = new QWidget;
  FContent->setFixedSize(TForm1::PictureWidth, TForm1::PictureHeight);

  // The board covers the circuit picture's rectangle.
  const TRect area = form.im_ch->BoundsRect();
  FBoard = std::make_unique<TBoard>(form, area, std::move(boardRaster));
  FBoard->SetTextRenderer(&FText);
  FAids = std::make_unique<TBoardAids>(form, *FBoard);
  FBoardView = new TBoardView(*FBoard, FContent);
  FBoardView->setObjectName("im_ch");
  FBoardView->move(0, 0);
  // Zoomed, the sheet is drawn from its source for the size shown.
  FBoardView->SetBackground([this](int w, int h) { return FSheet.Render(w, h); }, form.im_ch);
  FBoardView->OnClick = [this, area](TPoint p) {
    FDriver.Sync();
    FForm.ClickAt({p.X + area.Left, p.Y + area.Top});
  };
  form.Label1->SetTextRenderer(&FText);
  // The sheet's elements from the keyboard: the one the keyboard is at is
  // scrolled into view and told to a screen reader.
  FKeyboard = new TBoardKeyboard(form, *FBoardView, FBoardView);
  TBoardAccessible::Install(*FBoardView, form, *FKeyboard);
  connect(FKeyboard, &TBoardKeyboard::currentChanged, this, [this](const TControl* element) {
    if (!element) return;
    const QRect r = FKeyboard->BoardRect(*element);
    const QPoint centre = FBoardView->mapTo(FContent, QPoint(Scaled(r.center().x()), Scaled(r.center().y())));
    ensureVisible(centre.x(), centre.y(), Scaled(r.width() / 2) + 24, Scaled(r.height() / 2) + 24);
    TBoardAccessible::NotifyFocus(*FBoardView, element);
  });

  // Windowed controls in tab order; the hidden check boxes stay models.
  auto sync = [this] { FDriver.Sync(); };
  QWidget* previous = nullptr;
  auto place = [&](QWidget* w, const TControl& model) {
    Place(w, QRect(ToContent(model.Left(), model.Top()), w->size()));
    if (previous) QWidget::setTabOrder(previous, w);
    else FFirstInTabOrder = w;
    previous = w;
  };
  for (TCheckBox* b : {form.chb_SP, form.chb_sp2, form.chb_z, form.chb_z2, form.chb_VK}) {
    auto* w = new TQtCheckBox(*b, sync, FContent);
    place(w, *b);
    FRefresher.Bind(b, [w] { w->Refresh(); });
  }
  auto* rgSk = new TQtRadioGroup(*form.rg_sk, sync, FContent);
  place(rgSk, *form.rg_sk);
  FRefresher.Bind(form.rg_sk, [rgSk] { rgSk->Refresh(); });
  auto* rgU = new TQtRadioGroup(*form.RG_U, sync, FContent);
  place(rgU, *form.RG_U);
  FRefresher.Bind(form.RG_U, [rgU] { rgU->Refresh(); });
  auto* speed = new TQtTrackBar(*form.tb_speed, sync, FContent);
  place(speed, *form.tb_speed);
  FRefresher.Bind(form.tb_speed, [speed] { speed->Refresh(); });
  auto* bdr = new TQtCheckBox(*form.chb_bdr, sync, FContent);
  place(bdr, *form.chb_bdr);
  FRefresher.Bind(form.chb_bdr, [bdr] { bdr->Refresh(); });
  FLastInTabOrder = previous;
  FBaseFont = FContent->font();
  if (viewer3d) SetViewer3D(viewer3d);
  FRefresherTold = form.Changes().Subscribe(FRefresher);

  setWidget(FContent);
  setWidgetResizable(false);
  move(FrameLeft, FrameTop);
  resize(ClientWidth, ClientHeight);
  // The wheel anywhere in the window reaches the window's wheel handler. The
  // filter is an object of its own: the scroll area filters its content's
  // and its scroll bars' events through this window's eventFilter too, which
  // would see each of those events twice.
  qApp->installEventFilter(&FWheelFilter);
}

TMainWindow::~TMainWindow() {
  qApp->removeEventFilter(&FWheelFilter);
  // The widgets go before the board they show.
  delete takeWidget();
  FAids.reset();
  FRefresherTold.Reset();
  FForm.Label1->SetTextRenderer(nullptr);
}

void TMainWindow::SetViewer3D(QWidget* viewer3d) {
  const TWinControl& place = *FForm.GLSceneViewer1;
  viewer3d->setParent(FContent);
  viewer3d->setObjectName("GLSceneViewer1");
  Place(viewer3d, QRect(ToContent(place.Left(), place.Top()), QSize(place.Width(), place.Height())));
  if (FLastInTabOrder) QWidget::setTabOrder(FLastInTabOrder, viewer3d);
  FLastInTabOrder = viewer3d;
  viewer3d->show();
}

void TMainWindow::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  if (!FScrolledOnce) {
    FScrolledOnce = true;
    // The classic position, at the zoom the form opens with.
    verticalScrollBar()->setValue(Scaled(TForm1::InitialScrollY));
    horizontalScrollBar()->setValue(0);
  }
}

bool TMainWindow::FilterWheel(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* w = qobject_cast<QWidget*>(watched);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (w && (w == this || isAncestorOf(w))) {
      // One notch reaches several widgets: Qt passes it up through the
      // parents, and the scroll area hands its copy to its scroll bar (no
      // parent of the first receiver). Each copy is sent, not spontaneous,
      // and carries the notch's time, place and turn: take the notch once.
      const TWheelSeen seen{wheel->timestamp(), wheel->globalPosition(), wheel->angleDelta()};
      const bool copy = !wheel->spontaneous() && seen == FLastWheel;
      FLastWheel = seen;
      if (!copy && (wheel->modifiers() & Qt::ControlModifier)) {
        // Ctrl + wheel zooms the form about the pointer, and nothing else.
        FWheelZoomRest += wheel->angleDelta().y();
        const QPoint anchor = viewport()->mapFromGlobal(wheel->globalPosition().toPoint());
        for (; FWheelZoomRest >= 120; FWheelZoomRest -= 120) ZoomAt(NextStep(1), anchor);
        for (; FWheelZoomRest <= -120; FWheelZoomRest += 120) ZoomAt(NextStep(-1), anchor);
        return true;
      }
      if (!copy) {
        FDriver.Sync();
        FForm.FormMouseWheel(wheel->angleDelta().y());
      }
    }
  }
  return false;
}

const std::vector<double>& TMainWindow::ZoomSteps() {
  static const std::vector<double> steps{0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                         1.25, 1.5,  1.75, 2.0, 2.5,  3.0, 4.0};
  return steps;
}

double TMainWindow::NextStep(int direction) const {
  const auto& steps = ZoomSteps();
  constexpr double eps = 1e-6;
  if (direction > 0) {
    for (double s : steps)
      if (s > FZoom + eps) return s;
    return steps.back();
  }
  for (auto it = steps.rbegin(); it != steps.rend(); ++it)
    if (*it < FZoom - eps) return *it;
  return steps.front();
}

void TMainWindow::ZoomIn() { ZoomAt(NextStep(1), viewport()->rect().center()); }
void TMainWindow::ZoomOut() { ZoomAt(NextStep(-1), viewport()->rect().center()); }
void TMainWindow::SetZoom(double zoom) { ZoomAt(zoom, viewport()->rect().center()); }

void TMainWindow::FitToWindow() {
  const QSize room = maximumViewportSize();
  const double zoom = std::min(double(room.width()) / TForm1::PictureWidth,
                               double(room.height()) / TForm1::PictureHeight);
  // Rounded down a little, so the rounded size of the form never overflows.
  SetZoom(std::floor(zoom * 1000.0) / 1000.0);
}

int TMainWindow::Scaled(int v) const { return int(std::lround(v * FZoom)); }

void TMainWindow::Place(QWidget* w, const QRect& geometry) {
  FPlaced.emplace_back(w, geometry);
  PlaceAtZoom(w, geometry);
}

void TMainWindow::PlaceAtZoom(QWidget* w, const QRect& g) const {
  if (FZoom == 1.0) {
    w->setGeometry(g);
    return;
  }
  QRect r(QPoint(Scaled(g.left()), Scaled(g.top())), QPoint(Scaled(g.right() + 1) - 1, Scaled(g.bottom() + 1) - 1));
  // A check box's caption is never cut, whatever the font's size.
  if (qobject_cast<QCheckBox*>(w)) r.setWidth(std::max(r.width(), w->sizeHint().width()));
  w->setGeometry(r);
}

void TMainWindow::ZoomAt(double zoom, QPoint anchor) {
  zoom = std::clamp(zoom, MinZoom, MaxZoom);
  if (zoom == FZoom) return;
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  const QPointF formPoint((h->value() + anchor.x()) / FZoom, (v->value() + anchor.y()) / FZoom);
  FZoom = zoom;
  QFont font = FBaseFont;
  if (font.pixelSize() > 0)
    font.setPixelSize(std::max(1, Scaled(font.pixelSize())));
  else
    font.setPointSizeF(font.pointSizeF() * zoom);
  // The check and radio indicators of the form's controls scale with it too.
  FContent->setProperty(TAppStyle::ZoomProperty, zoom);
  FContent->setFont(font);
  FContent->setFixedSize(Scaled(TForm1::PictureWidth), Scaled(TForm1::PictureHeight));
  FBoardView->SetZoom(zoom);
  for (const auto& [w, g] : FPlaced)
    if (w) PlaceAtZoom(w, g);
  h->setValue(int(std::lround(formPoint.x() * zoom)) - anchor.x());
  v->setValue(int(std::lround(formPoint.y() * zoom)) - anchor.y());
  if (OnZoomChanged) OnZoomChanged(zoom);
}

}  // namespace karvelin
