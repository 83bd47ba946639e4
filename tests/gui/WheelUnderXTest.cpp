// The wheel under a real X server: the real window (scroll area, scroll bars,
// controls) gets real button 4/5 presses through xdotool, not events sent to
// one widget, so every copy Qt makes of a notch on its way is in play.
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>
#include <cmath>

#include "TBoardView.h"
#include "TBuiltInResources.h"
#include "TMainWindow.h"
#include "TPointMachineView3D.h"
#include "TRealTimeDriver.h"
#include "TScheduler.h"
#include "Unit1.h"

using namespace karvelin;

namespace {

// The real 3D view's hooks without its models, counting the wheel's calls.
struct TCountingView3D : TPointMachineView3D {
  TCountingView3D() : TPointMachineView3D(std::string()) {}
  std::string LoadModels() override { return {}; }
  void MouseWheel(int delta) override {
    ++calls;
    TPointMachineView3D::MouseWheel(delta);
  }
  int calls = 0;
};

void Xdotool(const QStringList& args) {
  QCOMPARE(QProcess::execute("xdotool", args), 0);
}

}  // namespace

class WheelUnderXTest : public QObject {
  Q_OBJECT

  struct Window {
    TScheduler scheduler;
    TRealTimeDriver driver{scheduler};  // never started
    TCountingView3D view3d;
    TForm1 form{nullptr, scheduler, TBuiltInResources::Load(), Options()};
    TMainWindow window{form, driver};
    TForm1Options Options() {
      TForm1Options o;
      o.PointMachine = &view3d;
      return o;
    }
    double Distance() { return view3d.Scene().GLCamera1().DistanceToTarget(); }
    // Moves the real pointer over a widget's point and turns the wheel.
    void Notch(QWidget* w, QPoint at, const char* button, bool ctrl = false) {
      const QPoint g = w->mapToGlobal(at);
      Xdotool({"mousemove", "--sync", QString::number(g.x()), QString::number(g.y())});
      if (ctrl) Xdotool({"keydown", "ctrl"});
      Xdotool({"click", button});
      if (ctrl) Xdotool({"keyup", "ctrl"});
      // Let every event of the notch arrive and be handed round.
      QTest::qWait(300);
    }
  };

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("needs a real X server (xcb)");
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("needs xdotool");
  }

  // A notch anywhere in the window runs the wheel handler once: the camera
  // moves 1.0589 (1.1 to the power 120/200) away per notch turned away.
  void oneNotchOneStep() {
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QWidget* board = &w.window.Board();
    QWidget* radio = w.window.Content().findChild<QWidget*>("rg_sk_1");
    QWidget* bar = w.window.verticalScrollBar();
    const struct {
      QWidget* Widget;
      QPoint At;
    } places[] = {
        {board, board->mapFrom(w.window.viewport(), QPoint(300, 200))},
        {radio, radio->rect().center()},
        {bar, bar->rect().center()},
    };
    for (const auto& p : places) {
      const int before = w.view3d.calls;
      const double d0 = w.Distance();
      w.Notch(p.Widget, p.At, "4");  // away from the user
      QCOMPARE(w.view3d.calls, before + 1);
      const double ratio = w.Distance() / d0;
      QVERIFY2(std::abs(ratio - 1.0589) < 0.0005, qPrintable(QString::number(ratio, 'f', 5)));
      w.Notch(p.Widget, p.At, "5");  // and back
      QCOMPARE(w.view3d.calls, before + 2);
      QVERIFY2(std::abs(w.Distance() / d0 - 1.0) < 1e-9, qPrintable(QString::number(w.Distance() / d0, 'f', 9)));
    }
  }

  // With Ctrl held a notch zooms the form one step and leaves the 3D view.
  void ctrlNotchZoomsTheForm() {
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    std::vector<double> zooms;
    w.window.OnZoomChanged = [&](double z) { zooms.push_back(z); };
    QWidget* board = &w.window.Board();
    w.Notch(board, board->mapFrom(w.window.viewport(), QPoint(300, 200)), "4", true);
    QCOMPARE(zooms, std::vector<double>{1.1});
    QCOMPARE(w.view3d.calls, 0);
  }
};

QTEST_MAIN(WheelUnderXTest)
#include "WheelUnderXTest.moc"
