// The main window on the screen: geometry, scrolling, real widgets driving the
// circuit, clicks on the board. Time is stepped by hand, not by the clock.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

#include <set>

#include "TBoardKeyboard.h"
#include "TBoardView.h"
#include "TBuiltInResources.h"
#include "TMainWindow.h"
#include "TPointMachineHooks.h"
#include "TRealTimeDriver.h"
#include "TScheduler.h"
#include "Unit1.h"

using namespace karvelin;

class MainWindowTest : public QObject {
  Q_OBJECT

  struct Fixture {
    TScheduler scheduler;
    TRealTimeDriver driver{scheduler};  // never started: the test steps the clock
    TForm1 form{nullptr, scheduler, TBuiltInResources::Load()};
    TMainWindow window{form, driver};
    Fixture() {
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    void Run(int ms) {
      for (int t = 0; t < ms; t += 50) {
        scheduler.AdvanceBy(50);
        QCoreApplication::processEvents();
      }
    }
    template <class W>
    W* Widget(const char* name) {
      return window.Content().findChild<W*>(name);
    }
    void ClickBoard(int windowX, int windowY) {
      const QPoint p = TMainWindow::ToContent(windowX, windowY);
      QTest::mouseClick(&window.Board(), Qt::LeftButton, {}, p);
    }
  };

 private slots:
  void geometryAndInitialScroll() {
    Fixture f;
    QCOMPARE(f.window.windowTitle(), QString("Karvelin"));
    QCOMPARE(f.window.size(), QSize(TMainWindow::ClientWidth, TMainWindow::ClientHeight));
    QCOMPARE(f.window.Content().size(), QSize(1189, 967));
    QCOMPARE(f.window.verticalScrollBar()->value(), 319);
    QCOMPARE(f.window.horizontalScrollBar()->value(), 0);
    // Controls sit at their layout places, moved down by the scroll offset.
    QCOMPARE(f.Widget<QCheckBox>("chb_SP")->pos(), QPoint(48, -303 + 319));
    QCOMPARE(f.Widget<QWidget>("rg_sk")->geometry(), QRect(16, 25 + 319, 137, 41));
    QCOMPARE(f.Widget<QSlider>("tb_speed")->value(), 5);
    QVERIFY(f.Widget<QCheckBox>("chb_bdr")->isChecked());
    // Hidden check boxes are models only.
    QVERIFY(!f.Widget<QCheckBox>("sk_p"));
  }

  void clicksOnWidgetsThrowThePoint() {
    Fixture f;
    f.Run(3000);
    QCOMPARE(f.form.L_G->FrameIndex(), 1);
    for (const char* name : {"chb_SP", "chb_sp2", "chb_z", "chb_z2"})
      QTest::mouseClick(f.Widget<QCheckBox>(name), Qt::LeftButton);
    QVERIFY(f.form.chb_SP->Checked() && f.form.chb_z2->Checked());
    f.Run(500);
    // "-" of the point switch.
    QTest::mouseClick(f.Widget<QRadioButton>("rg_sk_2"), Qt::LeftButton);
    QCOMPARE(f.form.rg_sk->ItemIndex(), 2);
    QVERIFY(f.form.sk_m->Checked());
    QCOMPARE(f.form.im_sk->ImageIndex(), 2);
    f.Run(10000);
    QCOMPARE(f.form.L_Y->FrameIndex(), 2);
    QCOMPARE(f.form.L_G->FrameIndex(), 0);
    QCOMPARE(f.form.MK->Bsost(), true);
    QCOMPARE(f.form.DV_1->ImageIndex(), 4);
  }

  void speedSliderRetimesTheCircuit() {
    Fixture f;
    f.Widget<QSlider>("tb_speed")->setValue(10);
    QCOMPARE(f.form.tb_speed->Position(), 10);
    QCOMPARE(f.form.Timer1->Interval(), 50u);
    QCOMPARE(f.form.NPS->NeutralTimer()->Interval(), 27u);
  }

  void clicksOnTheBoardSelect() {
    Fixture f;
    f.Run(200);
    // A relay: its centre.
    f.ClickBoard(587 + 24, -94 + 16);
    QVERIFY(f.form.NPS->Selected());
    // A contact frames itself and unframes the relay.
    f.ClickBoard(587 + 20, 313 + 20);
    QVERIFY(f.form.NPS_K3->Selected());
    QVERIFY(!f.form.NPS->Selected());
    // The bare picture unframes all.
    f.ClickBoard(700, 200);
    QVERIFY(!f.form.NPS_K3->Selected());
    // A hidden relay takes no click: the click lands on what lies beneath.
    f.ClickBoard(992 + 10, 377 + 10);
    QVERIFY(!f.form.Dvigatel->Selected());
  }

  void wheelAnywhereInTheWindowReachesTheHandler() {
    struct Hooks : TPointMachineHooks {
      std::string LoadModels() override { return {}; }
      void Dvig3danim(int, int) override {}
      void TimerDVTick(bool, int) override {}
      void MouseWheel(int delta) override { deltas.push_back(delta); }
      std::vector<int> deltas;
    } hooks;
    TScheduler scheduler;
    TRealTimeDriver driver{scheduler};
    TForm1Options options;
    options.PointMachine = &hooks;
    TForm1 form{nullptr, scheduler, TBuiltInResources::Load(), options};
    TMainWindow window{form, driver};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Over the board, far from the 3D view, and over a check box: each notch once.
    for (QWidget* target : {static_cast<QWidget*>(&window.Board()),
                            window.Content().findChild<QWidget*>("chb_bdr")}) {
      const QPoint at = target->rect().center();
      QWheelEvent wheel(at, target->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(target, &wheel);
    }
    QCOMPARE(hooks.deltas, (std::vector<int>{-120, -120}));
  }

  void boardShowsTheLampsAndLimeCoils() {
    Fixture f;
    f.Run(3000);
    f.window.Board().repaint();
    const QImage shot = f.window.Board().grab().toImage();
    // The green lamp's centre and the coil of PK (lime while energised).
    const QPoint lamp = TMainWindow::ToContent(129 + 10, 82 + 10);
    const QColor g = shot.pixelColor(lamp);
    QVERIFY2(g.green() > 150 && g.red() < 120, qPrintable(g.name()));
    const QPoint coil = TMainWindow::ToContent(246 + 23, 493 + 15);
    QCOMPARE(shot.pixelColor(coil), QColor(0, 255, 0));
    // The speed label's text is drawn on its white background.
    const QRect label(TMainWindow::ToContent(960, -263), QSize(f.form.Label1->Width(), f.form.Label1->Height()));
    QVERIFY(label.width() > 60);
    int dark = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
      for (int x = label.left(); x <= label.right(); ++x) dark += shot.pixelColor(x, y).value() < 100;
    QVERIFY2(dark > 40, qPrintable(QString::number(dark)));
  }
  // The sheet from the keyboard: Tab brings the focus onto its first element,
  // framed; the arrow keys reach every element from there; Space clicks the
  // element as the mouse does, Enter asks for its details; a click of the
  // mouse takes the frame away.
  void theSheetFromTheKeyboard() {
    Fixture f;
    TBoardKeyboard& keys = f.window.Keyboard();
    TBoardView& board = f.window.Board();
    QVERIFY2(keys.Elements().size() > 50, qPrintable(QString::number(keys.Elements().size())));
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.Widget<QCheckBox>("chb_SP")->setFocus(Qt::TabFocusReason);
    QVERIFY(board.FocusFrame().IsEmpty());
    board.setFocus(Qt::TabFocusReason);
    QVERIFY(board.hasFocus());
    QCOMPARE(keys.Current(), keys.Elements().front());
    QVERIFY(!board.FocusFrame().IsEmpty());
    // Every element is reached by the arrows from the first.
    std::set<const TControl*> reached{keys.Elements().front()};
    std::vector<const TControl*> todo{keys.Elements().front()};
    while (!todo.empty()) {
      const TControl* at = todo.back();
      todo.pop_back();
      for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        if (const TControl* next = keys.Neighbour(*at, key); next && reached.insert(next).second) todo.push_back(next);
    }
    QStringList unreached;
    for (const TControl* e : keys.Elements())
      if (!reached.count(e)) unreached << QString::fromStdString(e->Name());
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(' ')));
    // An arrow goes to a neighbour that way, and the view scrolls to it.
    keys.SetCurrent(f.form.NPS);
    QTest::keyClick(&board, Qt::Key_Down);
    QVERIFY(keys.Current() != f.form.NPS && keys.Current()->Top() > f.form.NPS->Top());
    QTest::keyClick(&board, Qt::Key_End);
    QCOMPARE(keys.Current(), keys.Elements().back());
    const QRect shown = board.visibleRegion().boundingRect();
    const QRect frame(board.FocusFrame().Left, board.FocusFrame().Top, board.FocusFrame().Width(),
                      board.FocusFrame().Height());
    QVERIFY2(shown.contains(frame), qPrintable(QString("%1 not in view").arg(QString::fromStdString(keys.Current()->Name()))));
    // Space clicks: a relay is framed, as by the mouse.
    keys.SetCurrent(f.form.NPS);
    QTest::keyClick(&board, Qt::Key_Space);
    QVERIFY(f.form.NPS->Selected());
    // Enter asks for the details of the element the keyboard is at.
    const TControl* asked = nullptr;
    QObject::connect(&keys, &TBoardKeyboard::activated, [&](const TControl* c) { asked = c; });
    QTest::keyClick(&board, Qt::Key_Return);
    QCOMPARE(asked, static_cast<const TControl*>(f.form.NPS));
    // The frame is drawn while the keyboard leads, and goes with a click.
    board.repaint();
    const QPoint corner(board.FocusFrame().Left - 2, board.FocusFrame().Top + 2);
    QCOMPARE(board.grab().toImage().pixelColor(corner), board.palette().color(QPalette::Highlight));
    f.ClickBoard(700, 200);
    QVERIFY(board.FocusFrame().IsEmpty());
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
