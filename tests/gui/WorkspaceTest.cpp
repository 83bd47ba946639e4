// The workspace around the classic form: docks closed at start and the
// settings left alone, the operator panel and the sheet's controls moving
// together, pause/step/resume/restart giving the log karvelin-sim gives for
// the same actions, the window's placement on small screens. Time is stepped
// by hand: the program is never shown through Show(), so its clock stays
// stopped.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>
#include <QDockWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QSettings>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QMenu>
#include <QToolBar>
#include <QTextBrowser>
#include <QTranslator>
#include <QTreeWidget>
#include <QLabel>
#include <QtTest>
#include <sstream>

#include "TBuiltInResources.h"
#include "TCircuitExplainer.h"
#include "TBoardView.h"
#include "TEventPanel.h"
#include "THelpWindow.h"
#include "TElementTips.h"
#include "TElementDetailsPanel.h"
#include "TPointMachineView3D.h"
#include "TViewer3DPanel.h"
#include "TLanguage.h"
#include "TMainWindow.h"
#include "TPointNames.h"
#include "TProgram.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"
#include "TScheduler.h"
#include "TSimulationTime.h"
#include "TUserFile.h"
#include "TSessionContext.h"
#include "TSimulationTime.h"
#include "TWorkspace.h"
#include "TWorkspaceMenus.h"
#include "Unit1.h"

using namespace karvelin;

namespace {

// karvelin-sim's log of a script, from a fresh window built as the program builds it.
std::string SimLog(const std::string& script, char decimalSeparator) {
  // The separator is the caller's, because the result is compared character for character with the
  // log of a program whose language may write decimals differently.
  TForm1Options options;
  options.DecimalSeparator = decimalSeparator;
  TScenarioRunner runner(TBuiltInResources::Load(), options);
  TScenarioScript parsed;
  // A script that does not parse gives an empty string. The program's log has at least its header
  // line, so the caller's comparison then fails, and the warning tells which script line was at
  // fault.
  if (!parsed.Parse(script, runner.Catalog())) {
    qWarning("script line %d: %s", parsed.Error()->Line, parsed.Error()->Message.c_str());
    return {};
  }
  std::ostringstream out;
  runner.Run(parsed, out);
  return out.str();
}

}  // namespace

class WorkspaceTest : public QObject {
  Q_OBJECT

  QTemporaryDir FSettingsDir;

  // One running program for one scope; leaving the scope and building another stands for closing
  // the program and starting it again. The helpers look their widgets up at each call instead of
  // keeping pointers, because a restart replaces the form and remakes the panels. Tests must
  // likewise not keep such pointers across actionRestart.
  struct Fixture {
    TProgram program;
    Fixture() {
      program.Workspace().ShowPlaced();
      // The tests read visibility and geometry and send mouse clicks, so the window has to be
      // exposed by the platform before a test body begins.
      QVERIFY(QTest::qWaitForWindowExposed(&program.Workspace()));
    }
    TWorkspace& Workspace() { return program.Workspace(); }
    TForm1& Form() { return program.Form1(); }
    template <class W>
    W* Sheet(const char* name) {
      // Searches below the form's content, so a panel's control is not found here. The result is
      // null when no child has both this object name and the type W.
      return program.MainWindow().Content().findChild<W*>(name);
    }
    template <class W>
    W* Panel(const QString& name) {
      // Searches the whole workspace, and the form lies inside it too. The op_ prefix is what
      // keeps a panel's control apart from its twin on the sheet, as op_chb_SP from chb_SP.
      return Workspace().findChild<W*>(name);
    }
    // The complete log with its header, in the same form as SimLog's result. It can be read with
    // EventDock closed, because that dock has its panel from the start.
    std::string Log() { return Panel<TEventPanel>("EventPanel")->Csv(); }
    // Runs the clock by whole ticks of 50 ms, as the script's wait does in one go.
    void Run(int ms) {
      // Scheduler time moves by exactly ms, whatever the computer's speed, which is what lets a
      // log be compared with a script's. Afterwards the Qt events queued meanwhile are handled, so
      // the widgets are up to date when the test reads them.
      program.Scheduler().AdvanceBy(ms);
      QCoreApplication::processEvents();
    }
    void Trigger(const char* action) { Workspace().Action(action)->trigger(); }
    void ShowDock(const char* name) {
      // The operator panel is made as its dock opens. Queued events are handled before the return,
      // so a test can look for the panel's controls straight away.
      Workspace().findChild<QDockWidget*>(name)->show();
      QCoreApplication::processEvents();
    }
  };

 private slots:
  void initTestCase() {
    QVERIFY(FSettingsDir.isValid());
    // Must come before the first TProgram is built: from here on settings of either format are
    // read from and written to the temporary folder, and the settings of the user running the
    // tests stay untouched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FSettingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, FSettingsDir.path());
  }

  // Four sessions in turn: one that changes nothing, one that opens EventDock, one that finds it
  // open and opens OperatorDock, and one that finds OperatorDock open. The state passes between
  // them through the settings alone.
  void docksClosedAtStartAndSettingsWrittenOnlyOnChange() {
    {
      Fixture f;
      const auto docks = f.Workspace().findChildren<QDockWidget*>();
      QVERIFY(docks.size() >= 3);
      for (QDockWidget* d : docks) QVERIFY2(!d->isVisible(), qPrintable(d->objectName()));
      QCOMPARE(f.program.MainWindow().parentWidget(), f.Workspace().centralWidget());
      f.Workspace().close();
    }
    // Looks at the folder itself, hidden entries included, and not at the keys: even a settings
    // file without keys would count as written.
    QVERIFY2(QDir(FSettingsDir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             "nothing was changed, so nothing is written");
    {
      Fixture f;
      f.Workspace().findChild<QDockWidget*>("EventDock")->toggleViewAction()->trigger();
      f.Workspace().close();
    }
    {
      Fixture f;
      QVERIFY(f.Workspace().findChild<QDockWidget*>("EventDock")->isVisible());
      // A kept layout must bring back the opened dock without opening the others.
      QVERIFY(!f.Workspace().findChild<QDockWidget*>("OperatorDock")->isVisible());
      f.Workspace().findChild<QDockWidget*>("OperatorDock")->toggleViewAction()->trigger();
      f.Workspace().close();
    }
    {
      // A dock whose panel is made when shown, opened again with the window.
      Fixture f;
      QDockWidget* dock = f.Workspace().findChild<QDockWidget*>("OperatorDock");
      QVERIFY(dock->isVisible());
      // Visibility alone is not enough here. The operator panel is made on opening, so a dock
      // restored as visible without that step would come up empty.
      QVERIFY(dock->widget() && f.Panel<QCheckBox>("op_chb_SP"));
    }
    // The next test takes the geometry of its first session as the classic one, which holds only
    // if no layout is left over from this test.
    QSettings().clear();
  }

  // The window's geometry comes back with its docks; View → Reset layout
  // closes every dock, puts the window at its classic place and size, and
  // makes the next start a fresh one.
  void arrangementKeptWithTheWindowAndReset() {
    QRect classic;
    // Lies wholly inside the 1920x1080 screen (right edge at 100 + 1500 = 1600, bottom at 80 + 900
    // = 980), so it can come back unchanged without being fitted to the screen.
    const QRect arranged(100, 80, 1500, 900);
    {
      Fixture f;
      classic = f.Workspace().geometry();
      f.Workspace().findChild<QDockWidget*>("EventDock")->toggleViewAction()->trigger();
      f.Workspace().findChild<QDockWidget*>("OperatorDock")->toggleViewAction()->trigger();
      f.Workspace().setGeometry(arranged);
      f.Workspace().close();
    }
    {
      Fixture f;
      QCOMPARE(f.Workspace().geometry(), arranged);
      QVERIFY(f.Workspace().findChild<QDockWidget*>("EventDock")->isVisible());
      f.Trigger("actionResetLayout");
      for (QDockWidget* d : f.Workspace().findChildren<QDockWidget*>())
        QVERIFY2(!d->isVisible(), qPrintable(d->objectName()));
      QCOMPARE(f.Workspace().geometry(), classic);
      QCOMPARE(f.program.MainWindow().size(), QSize(TMainWindow::ClientWidth, TMainWindow::ClientHeight));
      // The reset itself empties the settings, before the window closes. The check after this
      // block then shows that closing did not write the layout back.
      QVERIFY(QSettings().allKeys().isEmpty());
      f.Workspace().close();
    }
    QVERIFY2(QSettings().allKeys().isEmpty(), "nothing changed since the reset");
    Fixture f;
    QCOMPARE(f.Workspace().geometry(), classic);
    QVERIFY(!f.Workspace().findChild<QDockWidget*>("EventDock")->isVisible());
  }

  // A window kept from a larger screen, or from one of another scale, comes
  // back whole on this one: moved in, and made smaller only where it must;
  // so does one that the docks put back widen beyond the screen's edge (the
  // operator panel and the 3D view are made as they are shown).
  void arrangementFromAnotherScreenComesBackInside_data() {
    QTest::addColumn<QRect>("arranged");
    QTest::addColumn<bool>("docks");
    QTest::newRow("over the right edge") << QRect(1200, 300, 1000, 700) << false;
    QTest::newRow("over the bottom") << QRect(100, 700, 1000, 700) << false;
    QTest::newRow("wider and taller") << QRect(0, 0, 2400, 1400) << false;
    QTest::newRow("widened by its docks") << QRect(1400, 100, 480, 700) << true;
  }
  void arrangementFromAnotherScreenComesBackInside() {
    QFETCH(QRect, arranged);
    QFETCH(bool, docks);
    {
      Fixture f;
      if (docks) {
        f.ShowDock("OperatorDock");
        f.ShowDock("Viewer3DDock");
      }
      f.Workspace().setGeometry(arranged);
      f.Workspace().close();
    }
    Fixture f;
    QCoreApplication::processEvents();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame(f.Workspace().pos(), f.Workspace().size().grownBy(TWorkspace::ClassicFrame));
    QVERIFY2(available.contains(frame),
             qPrintable(QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    if (!docks)
      QCOMPARE(f.Workspace().size(), arranged.size().boundedTo(available.size().shrunkBy(TWorkspace::ClassicFrame)));
    QSettings().clear();
  }

  void classicClientKeptWhenTheScreenHasRoom() {
    Fixture f;
    // A precondition of the test and not a result: the sizes and positions below hold on a screen
    // with this much free room, so on another screen the test stops here with a clear cause.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1080));
    // The form keeps the classic client area; the window grows by its bars only.
    QCOMPARE(f.program.MainWindow().size(), QSize(TMainWindow::ClientWidth, TMainWindow::ClientHeight));
    QCOMPARE(f.program.MainWindow().mapTo(&f.Workspace(), QPoint()).x(), 0);
    // pos() counts the window's frame, unlike geometry(), so it is compared with the place of the
    // frame and not with that of the client area.
    QCOMPARE(f.Workspace().pos(), QPoint(TMainWindow::FrameLeft, TMainWindow::FrameTop));
    QVERIFY(f.Workspace().statusBar()->isVisible());
    // The circuit's sentence from the start.
    auto* status = f.Workspace().findChild<QLabel*>("StatusText");
    QVERIFY(!status->text().isEmpty());
    // A throw with the sections occupied: the sentence says it is refused.
    f.Form().rg_sk->SetItemIndex(2);
    // No section box has been checked, so the sections are still occupied when the throw to minus
    // is asked for. The half second lets the circuit react and the sentence follow.
    f.Run(500);
    QVERIFY2(status->text().contains("refused"), qPrintable(status->text()));
  }

  void placementInsideTheScreen_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    // The wanted corner is (236, 139) in each row. With room it stays: 236 + 956 = 1192 fits into
    // 1920. On 1024x768 the right edge would pass the screen, so x becomes 1024 - 956 = 68, and
    // the height is cut from 780 to 768 with y at 0. A screen smaller both ways is filled whole.
    // Where the free area starts further right than 236, x moves to its left edge, 300 or 1920.
    const QSize classic(956, 780);
    QTest::newRow("room: classic place and size") << classic << QRect(0, 0, 1920, 1080) << QRect(236, 139, 956, 780);
    QTest::newRow("1024x768: as large as fits") << classic << QRect(0, 0, 1024, 768) << QRect(68, 0, 956, 768);
    QTest::newRow("800x600 (1600x1200 at 2x)") << classic << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    QTest::newRow("a panel on the left") << classic << QRect(300, 0, 1300, 1000) << QRect(300, 139, 956, 780);
    QTest::newRow("second screen") << classic << QRect(1920, 0, 1280, 1024) << QRect(1920, 139, 956, 780);
  }
  void placementInsideTheScreen() {
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    const QRect placed = TWorkspace::Placement(frame, {236, 139}, available);
    QCOMPARE(placed, expected);
    // Checks the rule apart from the numbers: a new row with a wrongly worked expected rectangle
    // outside the screen fails here even if Placement agrees with it.
    QVERIFY(available.contains(placed));
  }

  // The speed presets read alike on the operator panel and in the menu, with
  // the decimal separator of the program's language.
  void speedFactorsWrittenAlike() {
    for (const char* language : {"en", "ru"}) {
      // Chosen before the Fixture is built, so the program's texts and its decimal separator are
      // made in this language. The empty choice at the end of the loop keeps the last language
      // from reaching the later tests.
      TLanguage::Choose(language);
      Fixture f;
      f.ShowDock("OperatorDock");
      const char* menu[] = {"actionSpeed02", "actionSpeed1", "actionSpeed2", "actionSpeed5"};
      for (int i = 0; i < 4; ++i) {
        const QString preset = f.Panel<QPushButton>(QStringLiteral("op_preset_%1").arg(i))->text();
        // The space before the preset matters: the menu text for 0.2× also ends in "2×", but not
        // in " 2×", so a mixed-up pair of presets is caught.
        QVERIFY2(f.Workspace().Action(menu[i])->text().endsWith(' ' + preset), qPrintable(preset));
      }
      QCOMPARE(f.Panel<QPushButton>("op_preset_0")->text(), QString(language == QLatin1String("ru") ? "0,2×" : "0.2×"));
      f.Trigger("actionSpeed02");
      QCOMPARE(f.Panel<QLabel>("op_speed_text")->text(), f.Panel<QPushButton>("op_preset_0")->text());
      TLanguage::Choose({});
    }
  }

  void operatorPanelAndSheetMoveTogether_data() {
    QTest::addColumn<QString>("panel");   // the panel's control
    QTest::addColumn<QString>("sheet");   // its twin on the sheet
    QTest::addColumn<QString>("script");  // the same action for karvelin-sim
    QTest::newRow("track section 8-22СП") << "op_chb_SP" << "chb_SP" << "set chb_SP on";
    QTest::newRow("track section 24СП") << "op_chb_sp2" << "chb_sp2" << "set chb_sp2 on";
    QTest::newRow("locking relay Z1") << "op_chb_z" << "chb_z" << "set chb_z on";
    QTest::newRow("locking relay z2") << "op_chb_z2" << "chb_z2" << "set chb_z2 on";
    // This box starts checked, so the same single click clears it, and the script says off. The
    // test reads the expected check state from that ending of the script.
    QTest::newRow("БДР out of service") << "op_chb_bdr" << "chb_bdr" << "set chb_bdr off";
    QTest::newRow("button 22/24В") << "op_chb_VK" << "chb_VK" << "set chb_VK on";
    QTest::newRow("point switch -") << "op_rg_sk_2" << "rg_sk_2" << "select rg_sk 2";
    QTest::newRow("control relays") << "op_RG_U" << "RG_U_1" << "select RG_U 1";
    // The preset with index 2 and slider position 10 are the same speed, 2x, so this row pairs a
    // push button with a slider.
    QTest::newRow("speed 2x") << "op_preset_2" << "tb_speed" << "speed 10";
  }
  void operatorPanelAndSheetMoveTogether() {
    QFETCH(QString, panel);
    QFETCH(QString, sheet);
    QFETCH(QString, script);
    // Each way: the panel moves the sheet, the sheet moves the panel; the
    // circuit sees one action, the log karvelin-sim writes for it.
    for (bool fromPanel : {true, false}) {
      Fixture f;
      f.ShowDock("OperatorDock");
      // Matches the "wait 200" that opens the script below. Changing one without the other shifts
      // the times in the log.
      f.Run(200);
      QWidget* p = f.Panel<QWidget>(panel);
      QWidget* s = f.Sheet<QWidget>(qPrintable(sheet));
      QVERIFY2(p && s, qPrintable(panel + " / " + sheet));
      // Of the rows, the control relays have a combo box on the panel and the speed has a slider
      // on the sheet. These are set by value; the other controls get a real click.
      auto* combo = qobject_cast<QComboBox*>(p);
      auto* slider = qobject_cast<QSlider*>(s);
      if (fromPanel) {
        // Index 1 is the entry whose twin on the sheet is RG_U_1.
        if (combo)
          combo->setCurrentIndex(1);
        else
          QTest::mouseClick(p, Qt::LeftButton);
      } else if (slider) {
        slider->setValue(10);
      } else if (qobject_cast<QCheckBox*>(s)) {
        // On the box itself: "22/24В" has no caption to click.
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(6, s->height() / 2));
      } else {
        QTest::mouseClick(s, Qt::LeftButton);
      }
      // Both twins must show the new state at once, before time moves on. Scripts that select or
      // set a speed do not end in "off", so a checkable button there is expected to be checked.
      // Plain push buttons have no state to compare and are passed over.
      if (auto* b = qobject_cast<QAbstractButton*>(p); b && b->isCheckable())
        QCOMPARE(b->isChecked(), !script.endsWith("off"));
      if (auto* b = qobject_cast<QAbstractButton*>(s); b && b->isCheckable())
        QCOMPARE(b->isChecked(), !script.endsWith("off"));
      if (combo) QCOMPARE(combo->currentIndex(), 1);
      if (slider) QCOMPARE(slider->value(), 10);
      f.Run(1000);
      // Equal logs also show that bringing the twin into line adds no action of its own: a second
      // entry for the same change would make the program's log differ from the script's.
      QCOMPARE(f.Log(), SimLog("wait 200\n" + script.toStdString() + "\nwait 1000\n", f.program.DecimalSeparator()));
    }
  }

  // A closed dock's panel is made when the dock is first opened, and shows
  // the session as it is then; a restart drops it and makes it again.
  void closedDocksAreMadeWhenFirstOpened() {
    Fixture f;
    QDockWidget* dock = f.Workspace().findChild<QDockWidget*>("OperatorDock");
    // No widget at all, as opposed to a hidden one. The docks in the loop below have theirs from
    // the start, and other tests rely on it by reading EventPanel and ElementDetailsPanel with the
    // docks closed.
    QVERIFY(!dock->widget());
    for (const char* kept : {"EventDock", "LampDock", "ElementDetailsDock"})
      QVERIFY2(f.Workspace().findChild<QDockWidget*>(kept)->widget(), kept);
    f.Run(200);
    // The box changes while the operator panel does not exist, so no change signal can reach the
    // panel. It can show the box as checked later only by reading the form's state when it is
    // made.
    QTest::mouseClick(f.Sheet<QCheckBox>("chb_SP"), Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(f.Form().chb_SP->Checked());
    f.ShowDock("OperatorDock");
    QVERIFY(dock->widget());
    QVERIFY(f.Panel<QCheckBox>("op_chb_SP")->isChecked());
    f.Trigger("actionRestart");
    QVERIFY(dock->widget());
    // With the dock open the panel is remade at once and bound to the new form, where the box is
    // back in its starting state.
    QVERIFY(!f.Panel<QCheckBox>("op_chb_SP")->isChecked());
    dock->hide();
    f.Trigger("actionRestart");
    // With the dock closed the old panel is dropped and none takes its place until the dock is
    // opened again.
    QVERIFY(!dock->widget());
  }

  // The lamp panel shows the circuit's lamps as the sheet marks and orders
  // them, and each lights as its lamp on the sheet does.
  void lampPanelShowsTheCircuitsLamps() {
    Fixture f;
    f.ShowDock("LampDock");
    QWidget* panel = f.Panel<QWidget>("LampPanel");
    QVERIFY(panel);
    QStringList marks;
    std::vector<QLabel*> lamps;
    for (const char* name : {"lamp_L_G", "lamp_L_R", "lamp_L_Y"}) {
      auto* lamp = panel->findChild<QLabel*>(name);
      QVERIFY2(lamp, name);
      lamps.push_back(lamp);
    }
    // Compares the horizontal places, so the order on screen is checked and not the order in which
    // the labels were created.
    for (std::size_t i = 1; i < lamps.size(); ++i) QVERIFY(lamps[i - 1]->x() < lamps[i]->x());
    QCOMPARE(lamps[0]->toolTip(), QString("green lamp: the point in plus"));
    // Paired by index with the names above: green, red, yellow. Both lists have to keep the same
    // order.
    const karvelin::TGifAnimator* elements[] = {f.Form().L_G, f.Form().L_R, f.Form().L_Y};
    std::vector<QImage> before;
    std::vector<int> framesBefore;
    for (std::size_t i = 0; i < lamps.size(); ++i) {
      before.push_back(lamps[i]->pixmap().toImage());
      framesBefore.push_back(elements[i]->FrameIndex());
    }
    // The four boxes are set and given three seconds before the throw to minus is asked for, since
    // with the sections occupied it would be refused.
    for (const char* box : {"chb_SP", "chb_sp2", "chb_z", "chb_z2"})
      QTest::mouseClick(f.Sheet<QCheckBox>(box), Qt::LeftButton, {}, QPoint(6, 6));
    f.Run(3000);
    f.program.Form1().rg_sk->SetItemIndex(2);
    f.Run(12000);
    int changed = 0;
    for (std::size_t i = 0; i < lamps.size(); ++i) {
      const bool lit = elements[i]->FrameIndex() != framesBefore[i];
      changed += lit;
      // Works both ways: a lamp whose frame on the sheet changed must have a new picture on the
      // panel, and one that did not change must have kept the old one.
      QCOMPARE(lamps[i]->pixmap().toImage() != before[i], lit);
    }
    // Without this the loop would also pass if the throw had no effect and no lamp changed.
    QVERIFY(changed > 0);
  }

  // The test acts on the program and writes the same actions down as a script, then compares the
  // two logs once at the end. A new action needs its script line at the same point in the order,
  // or the comparison fails from there on.
  void pauseStepResumeRestartGiveTheScriptsLog() {
    Fixture f;
    f.ShowDock("OperatorDock");
    std::string script;
    // Advances the program and notes the same time in the script in one call, so the two clocks
    // cannot drift apart.
    auto wait = [&](int ms) {
      f.Run(ms);
      script += "wait " + std::to_string(ms) + "\n";
    };
    wait(3000);
    for (const char* box : {"op_chb_SP", "op_chb_sp2", "op_chb_z", "op_chb_z2"})
      QTest::mouseClick(f.Panel<QCheckBox>(box), Qt::LeftButton);
    script += "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\n";
    wait(500);
    QTest::mouseClick(f.Panel<QRadioButton>("op_rg_sk_2"), Qt::LeftButton);
    script += "select rg_sk 2\n";
    wait(700);
    f.Trigger("actionSpeed2");  // 2x
    script += "speed 10\n";
    wait(300);
    f.Trigger("actionPause");
    QVERIFY(f.Workspace().Context()->Time.Paused());
    QCOMPARE(f.Sheet<QSlider>("tb_speed")->value(), 0);
    QVERIFY(f.Workspace().Action("actionStep")->isEnabled());
    script += "speed 0\n";
    // Scheduler time goes on during a pause while the circuit stands still at speed 0, so the
    // script needs this wait as well.
    wait(2000);
    for (int i = 0; i < 3; ++i) {
      const std::int64_t before = f.program.Scheduler().Now();
      const std::size_t rows = f.Log().size();
      f.Trigger("actionStep");
      // The length of a step is not fixed in advance, so it is measured on the scheduler. Staying
      // below MaxStep while the log grows shows that the step ended at an event and not at its
      // limit.
      const std::int64_t took = f.program.Scheduler().Now() - before;
      QVERIFY2(took > 0 && took < TSimulationTime::MaxStep,
               qPrintable(QString::number(took) + " " + QString::fromStdString(f.Log().substr(rows))));
      QVERIFY(f.Log().size() > rows);
      QVERIFY(f.Workspace().Context()->Time.Paused());
      // A step equals running at the speed set before the pause for the time it took, then pausing
      // again. A step of 40 ms, for example, becomes speed 10, wait 40, speed 0.
      script += "speed 10\nwait " + std::to_string(took) + "\nspeed 0\n";
    }
    wait(1000);
    f.Trigger("actionPause");  // resumes at 2x
    // The speed from before the pause comes back, not the starting one. The form's model and the
    // slider on the sheet are checked separately because both have to follow.
    QCOMPARE(f.Form().tb_speed->Position(), 10);
    QCOMPARE(f.Sheet<QSlider>("tb_speed")->value(), 10);
    script += "speed 10\n";
    wait(8000);
    QCOMPARE(f.Log(), SimLog(script, f.program.DecimalSeparator()));
    QCOMPARE(f.Form().L_Y->FrameIndex(), 2);  // the throw ended in minus

    // Restart: a fresh window model at time 0, the panels bound to it.
    f.Trigger("actionRestart");
    QCOMPARE(f.program.Scheduler().Now(), 0);
    QCOMPARE(f.Sheet<QSlider>("tb_speed")->value(), TSimulationTime::StartPosition);
    QVERIFY(!f.Panel<QCheckBox>("op_chb_SP")->isChecked());
    QCOMPARE(f.program.MainWindow().parentWidget(), f.Workspace().centralWidget());
    f.Run(1000);
    QTest::mouseClick(f.Panel<QCheckBox>("op_chb_SP"), Qt::LeftButton);
    // The panel's click has to reach the new form: a panel still bound to the old one would leave
    // this box unchecked.
    QVERIFY(f.Sheet<QCheckBox>("chb_SP")->isChecked());
    f.Run(1000);
    // The new log starts from zero and holds nothing from before the restart, so a script of these
    // three lines alone reproduces it.
    QCOMPARE(f.Log(), SimLog("wait 1000\nset chb_SP on\nwait 1000\n", f.program.DecimalSeparator()));
  }

  // The save dialog opens in the user's documents folder with a name
  // suggested, and a name typed without an extension gets it.
  void saveDialogStartsInTheDocumentsAndAddsTheExtension() {
    Fixture f;
    f.ShowDock("EventDock");
    f.Run(1000);
    QTemporaryDir dir;
    QString seenFolder;
    // Set up before SaveAs, because that call does not return until the dialog closes. The timer
    // fires inside the dialog's own event loop and answers it from there.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      // Read before selectFile, since choosing a file in another folder can move the dialog there
      // and the starting folder would be lost.
      seenFolder = dialog->directory().absolutePath();
      dialog->selectFile(dir.filePath("log"));
      // QFileDialog declares accept() protected, while in QDialog it is public. The call is
      // virtual, so the file dialog's own version still runs.
      static_cast<QDialog*>(dialog)->accept();
    });
    f.Panel<TEventPanel>("EventPanel")->SaveAs();
    QCOMPARE(seenFolder, QDir(TUserFile::Folder(TUserFile::TFolder::Documents)).absolutePath());
    QVERIFY(QFile::exists(dir.filePath("log.csv")));
    QVERIFY(!QFile::exists(dir.filePath("log")));
  }

  // The status bar's clock tells the circuit's time, as the event log does,
  // and goes on while nothing on the sheet changes.
  void statusClockRunsAtRestInCircuitTime() {
    Fixture f;
    auto* clock = f.Workspace().findChild<QLabel*>("ClockText");
    f.Run(10000);
    const QString atRest = clock->text();
    // Calls the scheduler directly and handles no events itself. The comparison below repeats
    // while the event loop runs, so the clock may refresh a little later.
    f.program.Scheduler().AdvanceBy(3000);
    QTRY_COMPARE(clock->text(), TEventPanel::TimeText(f.Form().CircuitTime()));
    QVERIFY(clock->text() != atRest);
    f.Trigger("actionSpeed5");
    f.Run(2000);
    QTRY_COMPARE(clock->text(), TEventPanel::TimeText(f.Form().CircuitTime()));
    // At five times the speed circuit time gets ahead of scheduler time. A clock that showed the
    // scheduler's time would have passed the earlier checks at normal speed but not the one above.
    QVERIFY(f.Form().CircuitTime() > f.program.Scheduler().Now());
  }

  // No tip shows a menu's mnemonic mark.
  void tooltipsShowNoMnemonicMarks() {
    Fixture f;
    for (const QAction* a : f.Workspace().findChildren<QAction*>())
      QVERIFY2(!a->toolTip().contains('&'), qPrintable(a->toolTip()));
  }

  void eventsInWordsAndSavedAsCsv() {
    Fixture f;
    f.ShowDock("OperatorDock");
    f.ShowDock("EventDock");
    f.Run(1000);
    QTest::mouseClick(f.Panel<QCheckBox>("op_chb_SP"), Qt::LeftButton);
    f.Run(200);
    auto* list = f.Panel<QTreeWidget>("EventList");
    QVERIFY(list->topLevelItemCount() > 3);
    // Elements as the sheet names them.
    auto shown = [](const char* element) { return QString::fromStdString(TPointNames::OfElement(element)); };
    QCOMPARE(shown("SP"), QString("СП 8-22СП"));
    bool attracted = false;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = list->topLevelItem(i);
      if (row->text(1) == shown("SP") && row->text(2) == "armature attracted") {
        attracted = true;
        // The box was checked at 1000 ms, and the armature follows 65 ms later: the row carries
        // the time of the effect and not that of the click.
        QCOMPARE(row->text(0), QString("0:01.065"));
      }
    }
    QVERIFY(attracted);
    // The box the trainee checked by what it stands for, never "chb_SP".
    bool checked = false;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(2) == "checked") {
        checked = true;
        QCOMPARE(list->topLevelItem(i)->text(1), QString("the box «8-22СП»"));
      }
    QVERIFY(checked);
    // What a trainee does not follow (timers, captions, pictures, wires
    // drawn fed) only with "every change".
    auto visible = [list](const QString& event) {
      int n = 0;
      for (int i = 0; i < list->topLevelItemCount(); ++i)
        n += !list->topLevelItem(i)->isHidden() && list->topLevelItem(i)->text(2).startsWith(event);
      return n;
    };
    for (const char* event : {"drawn fed", "interval", "picture", "caption"}) QCOMPARE(visible(event), 0);
    QVERIFY(visible("coil fed") > 0);
    f.Panel<QCheckBox>("EventEveryChange")->setChecked(true);
    QVERIFY(visible("drawn fed") > 0);
    f.Panel<QCheckBox>("EventEveryChange")->setChecked(false);
    QCOMPARE(visible("drawn fed"), 0);
    // The filter keeps one element's rows.
    auto* filter = f.Panel<QComboBox>("EventFilter");
    // The entry is found by its program identifier, though the box shows the sheet's name. If it
    // were missing, the index would be -1 and the current text empty, and the next line would
    // fail.
    filter->setCurrentIndex(filter->findData("SP_K1"));
    QCOMPARE(filter->currentText(), shown("SP_K1"));
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(1) != shown("SP_K1")) QVERIFY(list->topLevelItem(i)->isHidden());
    QVERIFY(visible("") > 0);
    // A click on a relay's row frames it on the sheet.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      if (list->topLevelItem(i)->text(1) == shown("SP_K1")) {
        // The row's rectangle is in the coordinates of the list's viewport, so the click goes to
        // the viewport and not to the list widget.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(i)).center());
        break;
      }
    }
    QVERIFY(f.Form().SP_K1->Selected());
    QTemporaryDir dir;
    const QString file = dir.filePath("events.csv");
    QString error;
    QVERIFY2(f.Panel<TEventPanel>("EventPanel")->SaveCsv(file, error), qPrintable(error));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll().toStdString(), f.Log());
    QVERIFY(f.Log().starts_with("time_ms,element,property,value\n"));
    // The line breaks on both sides make this match one whole row. The saved log keeps program
    // identifiers and plain milliseconds, while the list shows the same event in words. The click
    // fell at 1000 ms, before the 200 ms that followed.
    QVERIFY(f.Log().find("\n1000,chb_SP,checked,true\n") != std::string::npos);
  }

  void elementDetailsTellAboutTheElementUnderThePointer() {
    Fixture f;
    for (auto* b : {f.Form().chb_SP, f.Form().chb_sp2, f.Form().chb_z, f.Form().chb_z2}) b->SetChecked(true);
    f.Run(3000);
    auto* panel = f.Panel<TElementDetailsPanel>("ElementDetailsPanel");
    TBoardView& board = f.program.MainWindow().Board();
    // NPS at its centre, PK's coil, a contact of NPS.
    const QPoint nps = TMainWindow::ToContent(587 + 24, -94 + 16);
    QCOMPARE(panel->Tips().ElementAt(nps), f.Form().NPS);
    // The last argument chooses the length: false gives the short text of the tip, without the
    // list of terms, and true the full text with every term, as tested for PK below.
    const QString tip = TElementTips::Describe(f.Form(), *f.Form().NPS, false);
    // Its role, not fed and why (the first open term of its circuit), its armature.
    QVERIFY2(tip.contains(">НПС</b>") && tip.contains("<b>not fed</b>") && tip.contains("Why") &&
                 tip.contains("released") && !tip.contains("Terms of its circuit"),
             qPrintable(tip));
    const QString contact = TElementTips::Describe(f.Form(), *f.Form().NPS_K3, false);
    QVERIFY2(contact.contains("Relay") && contact.contains("<b>НПС</b>") && contact.contains("back side closed"),
             qPrintable(contact));
    QVERIFY(!panel->Tips().ElementAt(TMainWindow::ToContent(700, 200)));
    // A double click opens the element details of the element, kept live.
    auto* dock = f.Workspace().findChild<QDockWidget*>("ElementDetailsDock");
    QVERIFY(!dock->isVisible());
    const QPoint pk = TMainWindow::ToContent(246 + 23, 493 + 15);
    QTest::mouseDClick(&board, Qt::LeftButton, {}, pk);
    QVERIFY(dock->isVisible());
    QCOMPARE(panel->Selected(), f.Form().PK);
    // In full: fed, and every term of its circuit marked.
    const QString fed = TElementTips::Describe(f.Form(), *f.Form().PK, true);
    QVERIFY2(fed.contains("<b>fed</b>") && fed.contains("Why") && fed.contains("Terms of its circuit") &&
                 fed.contains(">closed<"),
             qPrintable(fed));
    // Named as the sheet names them, its terms too: no program identifier.
    QVERIFY2(panel->Text().contains("ПК стр18") && panel->Text().contains("Terms of its circuit") &&
                 panel->Text().contains("ОК 11-12") && !panel->Text().contains("PK") && !panel->Text().contains("_K"),
             qPrintable(panel->Text()));
    // The panel is not touched again after this. Its text has to change by itself as the throw
    // alters the circuit of the selected element.
    f.Form().rg_sk->SetItemIndex(2);
    f.Run(10000);
    QCoreApplication::processEvents();
    QVERIFY2(panel->Text().contains("Why") && panel->Text().contains("open"), qPrintable(panel->Text()));
  }

  void viewer3DZoomIsKeptWithinLimits() {
    Fixture f;
    TViewer3DPanel panel(*f.Workspace().Context());
    const double start = panel.StartDistance();
    // Asks for far less than the allowed distance. The camera must stop at the limit, which is a
    // share of the starting distance and not a fixed length.
    panel.Zoom(0.001);
    QCOMPARE(panel.Camera().DistanceToTarget(), start * TViewer3DPanel::MinDistance);
    // Fifty presses go well past the far limit, so the result has to be the limit itself, however
    // large one key step is.
    for (int i = 0; i < 50; ++i) QTest::keyClick(&panel, Qt::Key_Minus);
    QVERIFY(qFuzzyCompare(panel.Camera().DistanceToTarget(), start * TViewer3DPanel::MaxDistance));
    const TVector3 before = panel.Camera().Position();
    QTest::keyClick(&panel, Qt::Key_Left);
    // Turning round the target shows as a change of X or Z. Either is enough, since at some angles
    // one of them may hardly move.
    QVERIFY(panel.Camera().Position().X != before.X || panel.Camera().Position().Z != before.Z);
    panel.ResetView();
    QVERIFY(qFuzzyCompare(panel.Camera().DistanceToTarget(), start));
    // The sheet's own view is not moved by this one.
    QCOMPARE(f.program.PointMachine().Scene().GLCamera1().DistanceToTarget(), start);
  }

  void guideDrawsItsLegendWithTheProgramsSymbols() {
    const auto pictures = THelpWindow::LegendPictures();
    auto count = [](const QImage& image, QColor colour) {
      int n = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
      return n;
    };
    // Counts the pixels close to any given colour, not just red ones: each channel must differ by
    // less than 60. For the target 0, 230, 0 this takes red and blue up to 59 and green from 171.
    auto reddish = [](const QImage& image, int r, int g, int b) {
      int n = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QColor c = image.pixelColor(x, y);
          n += std::abs(c.red() - r) < 60 && std::abs(c.green() - g) < 60 && std::abs(c.blue() - b) < 60;
        }
      return n;
    };
    QMap<QString, QImage> byName;
    for (const auto& [name, image] : pictures) {
      QVERIFY2(image.width() > 10 && image.height() > 10, qPrintable(name));
      byName[name] = image;
    }
    // Pure green marks a fed relay, so it must appear in one picture and be wholly absent from the
    // other. This count is exact, without the tolerance used for the lamps.
    QVERIFY(count(byName["relay-fed"], QColor(0, 255, 0)) > 20);
    QCOMPARE(count(byName["relay-not-fed"], QColor(0, 255, 0)), 0);
    QVERIFY(byName["switch-plus"] != byName["switch-minus"]);
    QVERIFY(byName["indicator-plus"] != byName["indicator-minus"]);
    QVERIFY(byName["contact-moving"] != byName["contact-rest"]);
    QVERIFY(reddish(byName["lamp-green"], 0, 230, 0) > 10);
    QVERIFY(reddish(byName["lamp-red"], 230, 0, 0) > 10);
    QVERIFY(reddish(byName["lamp-yellow"], 240, 230, 0) > 10);
    Fixture f;
    f.Trigger("actionGuide");
    auto* text = f.Workspace().findChild<QTextBrowser*>("HelpText");
    QVERIFY(text && text->isVisible());
    QVERIFY(text->toPlainText().contains("How to throw the point"));
    QVERIFY(text->toPlainText().contains("F5"));
  }

  // The View menu's zoom, its keys and the toolbar's buttons zoom the form;
  // the status bar shows the zoom, and a restart keeps it.
  void zoomFromTheMenuTheKeysAndTheToolbar() {
    Fixture f;
    auto zoom = [&] { return f.program.MainWindow().Zoom(); };
    auto* shown = f.Workspace().findChild<QLabel*>("ZoomText");
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->text(), QString("Zoom 100 %"));
    for (const char* name : {"actionZoomIn", "actionZoomOut", "actionZoom100", "actionZoomFit"}) {
      QVERIFY2(f.Workspace().Menus().ToolBar()->actions().contains(f.Workspace().Action(name)), name);
      QVERIFY2(f.Workspace().Menus().View()->actions().contains(f.Workspace().Action(name)), name);
    }
    // Qt gives a key press to a shortcut only when its window is active, so the Ctrl keys below
    // would do nothing before this.
    QVERIFY(QTest::qWaitForWindowActive(&f.Workspace()));
    QWidget* focus = f.Workspace().focusWidget();
    QVERIFY(focus);
    // The zoom goes through fixed steps, and each row starts from the result of the row before:
    // 1.0, 1.1, 1.25, back to 1.1, Ctrl+0 to 1.0, then 0.9. The rows cannot be reordered without
    // working the values out again.
    const struct {
      Qt::Key Key;
      double Zoom;
    } keys[] = {{Qt::Key_Equal, 1.1}, {Qt::Key_Equal, 1.25}, {Qt::Key_Minus, 1.1}, {Qt::Key_0, 1.0}, {Qt::Key_Minus, 0.9}};
    for (const auto& k : keys) {
      QTest::keyClick(focus, k.Key, Qt::ControlModifier);
      QCOMPARE(zoom(), k.Zoom);
    }
    QCOMPARE(shown->text(), QString("Zoom 90 %"));
    f.Trigger("actionZoomFit");
    // The room as it is without scroll bars, so a fitted form is one that needs none.
    const QSize room = f.program.MainWindow().maximumViewportSize();
    const QSize form = f.program.MainWindow().Content().size();
    QVERIFY(form.width() <= room.width() && form.height() <= room.height());
    QCOMPARE(shown->text(), QString("Zoom %1 %").arg(std::lround(zoom() * 100)));
    // Back to 100 % first, because the fitted zoom depends on the window's size. One step in then
    // gives 1.1, the value the restart has to keep.
    f.Trigger("actionZoom100");
    f.Trigger("actionZoomIn");
    f.Trigger("actionRestart");
    QCOMPARE(zoom(), 1.1);
    QCOMPARE(f.program.MainWindow().Content().size(), QSize(1308, 1064));
    QCOMPARE(shown->text(), QString("Zoom 110 %"));
    // The radio and check indicators on the form scale with it: at half size
    // a group's circles keep clear of their captions.
    auto* radio = f.program.MainWindow().Content().findChild<QRadioButton*>();
    QVERIFY(radio);
    f.Trigger("actionZoom100");
    const int full = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio);
    const int panel = f.Workspace().style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &f.Workspace());
    QCOMPARE(full, panel);
    f.program.MainWindow().SetZoom(0.5);
    // Half of the full width, rounded up: 13 would give 7, and so would 14. The check after it
    // shows that the scaling stays within the form and leaves the workspace's own controls alone.
    QCOMPARE(radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio), (full + 1) / 2);
    QCOMPARE(f.Workspace().style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &f.Workspace()), panel);
  }

  void russianTranslationIsBuiltIn() {
    QTranslator ru;
    QVERIFY(ru.load(":/i18n/app_ru.qm"));
    QCOMPARE(ru.translate("karvelin::TWorkspaceMenus", "&Pause"), QString("&Пауза"));
    QCOMPARE(ru.translate("karvelin::TLampPanel", "being thrown"), QString("переводится"));
    QFile ts(KARVELIN_APP_TS);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    const QByteArray text = ts.readAll();
    // Reads the translation source and not the built file: a text still marked unfinished there
    // fails the test even if the two samples above are translated.
    QVERIFY2(!text.contains("type=\"unfinished\""), "every text of the workspace has its Russian");

    // The circuit's own texts: the status bar and the reasons in Russian,
    // sentences put together in Russian word order.
    QTranslator circuit;
    QVERIFY(circuit.load(":/i18n/circuit_ru.qm"));
    // The third argument tells apart uses of the same source text that need different Russian. No
    // name is filled in here, so %1 stays, and it moves to the end of the phrase.
    QCOMPARE(circuit.translate("Circuit", "%1 front", "a polar contact: the minus side"),
             QString("минусовой полярный контакт %1"));
    // Installed before the Fixture below is built, so the status sentence is Russian from the
    // start, and removed at the end so that later tests see the texts they expect.
    QCoreApplication::installTranslator(&circuit);
    {
      Fixture f;
      f.Form().rg_sk->SetItemIndex(2);
      f.Run(500);
      const QString status = f.Workspace().findChild<QLabel*>("StatusText")->text();
      QVERIFY2(status.startsWith("Перевод в минус не выполняется: секция 8-22СП занята"), qPrintable(status));
      const TCircuit& c = f.Form().Circuit();
      // The explainer gets its texts through a function passed in. This one asks Qt for the
      // context "Circuit", so the installed translator serves it as well.
      const TCircuitExplainer words(c, [](const char* source, const char* disambiguation) {
        return QCoreApplication::translate("Circuit", source, disambiguation).toStdString();
      });
      const QString why = QString::fromStdString(words.Explain(c.FeedIndex("NPS")).Why);
      // The reason begins with an open contact and what it means, here the section still occupied
      // because no box was checked. Further reasons follow after the semicolon, so just the
      // beginning is compared.
      QVERIFY2(why.startsWith("разомкнут фронтовой контакт SP_K1 — секция 8-22СП занята; "), qPrintable(why));
      QCOMPARE(QString::fromStdString(words.TermName(c.TermIndex("PPS_PK2 back"))),
               QString("плюсовой полярный контакт PPS_PK2"));
    }
    QCoreApplication::removeTranslator(&circuit);
  }

  void focusStartsOnAVisibleControl() {
    Fixture f;
    QWidget* focus = f.Workspace().focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), QString("chb_SP"));
    QVERIFY(focus->isVisible());
    // Qt sets this attribute on a window once focus has been moved by keyboard, and styles use it
    // to decide whether to draw the focus frame. Set from the start, it lets the first focused
    // control be seen before any key is pressed.
    QVERIFY(f.Workspace().testAttribute(Qt::WA_KeyboardFocusChange));
  }
};

// Supplies main() with the application object and runs the slots. The moc file included after it
// is needed because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(WorkspaceTest)
#include "WorkspaceTest.moc"
