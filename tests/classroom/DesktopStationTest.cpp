// The trainee's desktop program as a station of a class, on a real
// mosquitto started here with the class's own configuration: it joins, the
// console sees it, an exercise pushed to it is taken up in the window, the
// instructor's message shows above the sheet without holding the work up,
// a freeze holds the window, the console's copy of the sheet follows what
// the trainee does with the mouse, the result is recorded once, and leaving
// is seen at once.
#include <QApplication>
#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <sstream>

#include "ClassOnLoopback.h"
#include "ScratchFolder.h"
#include "TClassConsole.h"
#include "TClassRecord.h"
#include "TDesktopProgram.h"
#include "TBoardView.h"
#include "TExercisePanel.h"
#include "TExerciseResult.h"
#include "TSessionContext.h"
#include "TMainWindow.h"
#include "TMeter.h"
#include "TMeterPanel.h"
#include "TProgram.h"
#include "TStateDump.h"
#include "TStationMirror.h"
#include "TStationNode.h"
#include "TWorkspace.h"
#include "TWorkspaceMenus.h"
#include "Unit1.h"

using namespace karvelin;

class DesktopStationTest : public QObject {
  Q_OBJECT

  ClassOnLoopback Class;
  TClassRecord Record;
  std::unique_ptr<TClassConsole> Console;
  std::unique_ptr<TDesktopProgram> Desktop;
  TTraineeStation* Station = nullptr;
  std::vector<std::string> Results;  // the ids of the results the console heard
  // The console's read-only copy of the station's sheet.
  TStationMirror Mirror;
  bool MirrorLoaded = false;

  const TClassConsole::TStation& Seen() const { return Console->Stations().at("station-01"); }
  TStationEngine& Engine() const { return Station->Node()->Engine(); }
  TWorkspace& Workspace() const { return Desktop->Program().Workspace(); }

 private slots:
  void initTestCase() {
    qputenv("XDG_CONFIG_HOME", QString::fromStdString((ScratchFolder() / "config").string()).toUtf8());
    qputenv("XDG_DATA_HOME", QString::fromStdString((ScratchFolder() / "data").string()).toUtf8());
    QString error;
    QVERIFY2(Class.Start(QString::fromStdString((ScratchFolder() / "class").string()), 2, error), qPrintable(error));
    QVERIFY2(Record.Open(QString::fromStdString((ScratchFolder() / "record.sqlite").string())),
             qPrintable(Record.Error()));
    Console = std::make_unique<TClassConsole>(Class.Credentials("console"), &Record);
    Console->OnResult = [this](const std::string&, const TClassMessage& r, bool added) {
      if (added) Results.push_back(r.Get("id"));
    };
    Console->OnSheet = [this](const std::string&, const TClassMessage& m) {
      std::string why;
      const auto t = m.Number("t");
      if (m.Kind() == "history") MirrorLoaded = m.Get("complete") == "1" && Mirror.Load(m.Body(), why);
      else if (MirrorLoaded && t && m.Kind() == "clock") Mirror.AdvanceTo(*t);
      else if (MirrorLoaded && t && m.Kind() == "action") Mirror.Apply(*t, m.Get("command"), why);
    };
    QVERIFY2(Console->Start(error), qPrintable(error));
    Desktop = std::make_unique<TDesktopProgram>(*qApp, TInstructorBench::TRole::Trainee);
    Desktop->Show();
    Station = Desktop->Station();
    QVERIFY(Station);
    Station->KeepResultsIn(QString::fromStdString((ScratchFolder() / "outbox").string()));
  }

  void cleanupTestCase() {
    Desktop.reset();
    Console.reset();
  }

  void joinsAndIsSeenByTheConsole() {
    // Credentials that do not hold are refused in words, before any connection.
    TClassCredentials broken = Class.Credentials("station-01");
    broken.CaFile = Class.Dir + "/no-such-ca.crt";
    QString error;
    QVERIFY(!Station->Join(broken, "Анна", error));
    QVERIFY2(error.contains("no-such-ca.crt"), qPrintable(error));
    QVERIFY(!Station->Joined());
    // A wrong password: the broker refuses, the station leaves and says why.
    TClassCredentials wrong = Class.Credentials("station-01");
    wrong.Password += "x";
    QVERIFY2(Station->Join(wrong, "Анна", error), qPrintable(error));
    QVERIFY(QTest::qWaitFor([this] { return !Station->Joined(); }, 10000));
    auto* said = Station->ClassDock()->findChild<QLabel*>("ClassConnection");
    QVERIFY2(said->text().contains("refused"), qPrintable(said->text()));

    QVERIFY2(Station->Join(Class.Credentials("station-01"), "Анна", error), qPrintable(error));
    QVERIFY(!said->text().contains("refused"));
    QVERIFY(QTest::qWaitFor([this] { return Console->Stations().count("station-01") && Seen().Online; }, 10000));
    QVERIFY(QTest::qWaitFor([this] { return Seen().State.Get("trainee") == "Анна"; }, 5000));
    QCOMPARE(Seen().State.Get("phase"), std::string("idle"));
    // The instructor sets the work now.
    int held = 0;
    for (QAction* a : Workspace().Menus().File()->actions())
      if (QStringList{"actionRestart", "actionOpenExercise", "actionPlayScript"}.contains(a->objectName())) {
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        ++held;
      }
    QCOMPARE(held, 2);
    QVERIFY(!Workspace().Action("actionRestart")->isEnabled());
    QVERIFY(Station->ClassDock()->isVisible());
  }

  void takesUpAPushedExercise() {
    QVERIFY(Console->Send("station-01", TClassMessage("exercise")
                                            .Set("name", "01-minus-by-control-relays")
                                            .SetBody(ExerciseText("01-minus-by-control-relays.exercise"))));
    QVERIFY(QTest::qWaitFor([this] { return Engine().Phase() == TStationEngine::TPhase::Running; }, 10000));
    // In the trainee's own window: its model is the one the station works on.
    QCOMPARE(&Engine().Window().Form(), &Desktop->Program().Form1());
    QCOMPARE(Workspace().windowTitle(), QString("Throw by the control relays"));
    QVERIFY(Station->ExercisePanel().findChild<QWidget*>("ExerciseTask")->isVisible());
    QVERIFY(Desktop->Program().Form1().chb_z->Checked());  // its setup played
    QVERIFY(QTest::qWaitFor([this] { return Seen().State.Get("phase") == "running"; }, 5000));
    QVERIFY(QTest::qWaitFor([this] { return Seen().State.Get("lamps") == "green"; }, 5000));
    QCOMPARE(Seen().State.Get("point"), std::string("plus"));
  }

  void showsTheInstructorsMessageWithoutHoldingTheWorkUp() {
    QVERIFY(Console->Send("station-01", TClassMessage("message").Set("text", "Проверьте реле ОК")));
    QVERIFY(QTest::qWaitFor([this] { return Station->ShownMessage().contains("Проверьте реле ОК"); }, 5000));
    QVERIFY(Station->MessageBar()->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(Workspace().centralWidget()->isEnabled());
    Workspace().grab().save(QString::fromStdString((ScratchFolder() / "desktop-station.png").string()));
  }

  void aFreezeHoldsTheWindowUntilResumed() {
    QVERIFY(Console->Send("station-01", TClassMessage("freeze")));
    QVERIFY(QTest::qWaitFor([this] { return Station->Frozen(); }, 5000));
    QVERIFY(!Workspace().centralWidget()->isEnabled());
    QWidget* said = Station->MessageBar()->findChild<QWidget*>("ClassFrozenText");
    QVERIFY(Station->MessageBar()->isVisible() && said->isVisible());
    QVERIFY(!Workspace().Naming().Open());
    const std::int64_t held = Desktop->Program().Scheduler().Now();
    QTest::qWait(400);
    QCOMPARE(Desktop->Program().Scheduler().Now(), held);
    QVERIFY(Console->Send("station-01", TClassMessage("resume")));
    QVERIFY(QTest::qWaitFor([this] { return !Station->Frozen(); }, 5000));
    QVERIFY(Workspace().centralWidget()->isEnabled());
    QVERIFY(!said->isVisible());
    QVERIFY(QTest::qWaitFor([this, held] { return Desktop->Program().Scheduler().Now() > held; }, 2000));
  }

  // The trainee throws the point with the mouse; the console's copy of the
  // sheet, rebuilt from the station's log, is in the same state; the
  // exercise is solved, and its result recorded once.
  void theConsoleFollowsTheMouseAndTheResultIsRecordedOnce() {
    QVERIFY(Console->Send("station-01", TClassMessage("watch").Set("on", "1")));
    QVERIFY(QTest::qWaitFor([this] { return MirrorLoaded; }, 5000));
    // A click on the sheet is the trainee's action, told to the console's copy.
    Desktop->Program().MainWindow().Board().Click({400, 300});
    QVERIFY(!Engine().Log().empty());
    QVERIFY2(Engine().Log().back().Command.rfind("click ", 0) == 0, Engine().Log().back().Command.c_str());
    auto* minus = Workspace().findChild<QRadioButton*>("rg_sk_2");
    QVERIFY(minus);
    QTest::mouseClick(minus, Qt::LeftButton);
    QCOMPARE(Desktop->Program().Form1().rg_sk->ItemIndex(), 2);
    QVERIFY(QTest::qWaitFor([this] { return Engine().Phase() == TStationEngine::TPhase::Solved; }, 30000));
    QVERIFY(QTest::qWaitFor([this] { return Record.Count() == 1; }, 10000));
    QVERIFY2(QTest::qWaitFor([this] { return Station->ExercisePanel().Status().text().contains("Solved."); }, 2000),
             qPrintable(Station->ExercisePanel().Status().text()));
    // Held still, the station and the console's copy compare at one time.
    QVERIFY(Console->Send("station-01", TClassMessage("freeze")));
    QVERIFY(QTest::qWaitFor([this] { return Station->Frozen(); }, 5000));
    QTest::qWait(500);
    Mirror.AdvanceTo(Desktop->Program().Scheduler().Now());
    auto dump = [](TScheduler& clock, const TElementCatalog& catalog) {
      std::ostringstream out;
      TStateDump::Write(out, clock.Now(), catalog);
      return out.str();
    };
    QCOMPARE(dump(Mirror.Runner().Scheduler(), Mirror.Runner().Catalog()),
             dump(Engine().Window().Scheduler(), Engine().Window().Catalog()));
    QVERIFY(Console->Send("station-01", TClassMessage("resume")));
    QTest::qWait(1000);
    QCOMPARE(Record.Count(), 1);
    QCOMPARE(Results.size(), std::size_t(1));
    QCOMPARE(Record.Attempts().front().Trainee, QString("Анна"));
    QVERIFY(Record.Attempts().front().Solved);
    QCOMPARE(Station->Node()->Owed(), std::size_t(0));
  }

  // What the trainee names (from the meter's panel too, which names through
  // the workspace) goes to the class's attempt: a second exercise, solved by
  // naming its fault, recorded once more.
  void namingTheFaultSolvesTheNextExercise() {
    QVERIFY(Console->Send("station-01", TClassMessage("exercise")
                                            .Set("name", "04-minus-no-go")
                                            .SetBody(ExerciseText("04-minus-no-go.exercise"))));
    QVERIFY(QTest::qWaitFor([this] { return Engine().Phase() == TStationEngine::TPhase::Running; }, 10000));
    QVERIFY(QTest::qWaitFor([this] { return Workspace().Naming().Open(); }, 2000));
    Workspace().Naming().Name("PPS");
    QCOMPARE(Engine().Log().back().Command, std::string("name PPS"));
    QVERIFY(QTest::qWaitFor([this] { return Engine().Phase() == TStationEngine::TPhase::Solved; }, 5000));
    QVERIFY(QTest::qWaitFor([this] { return Record.Count() == 2; }, 10000));
    QVERIFY(!Workspace().Naming().Open());
  }

  // The leads put on the sheet with the window's meter take readings that
  // the class's exercise marks, as in self-study, and that are recorded with
  // its result.
  void readingsWithTheWindowsMeterAreMarkedAndRecorded() {
    QVERIFY(Console->Send("station-01", TClassMessage("exercise")
                                            .Set("name", "14-lamp-burnt-out-measured")
                                            .SetBody(ExerciseText("14-lamp-burnt-out-measured.exercise"))));
    QVERIFY(QTest::qWaitFor([this] { return Engine().Phase() == TStationEngine::TPhase::Running &&
                                            Engine().ExerciseName() == "14-lamp-burnt-out-measured"; }, 10000));
    auto* panel = Workspace().findChild<TMeterPanel*>();
    QVERIFY(panel);
    const TMeter& meter = panel->Meter();
    for (const char* point : {"МС", "L_Y.2", "МС", "L_Y.1"}) {
      const auto [x, y] = meter.PointPlace(meter.Point(point));
      QVERIFY2(panel->PutLeadAt(x, y, 0.5), point);
    }
    QVERIFY(Engine().Progress());
    QCOMPARE(Engine().Progress()->Readings.size(), std::size_t(2));
    Workspace().Naming().Name("L_Y");
    QVERIFY(QTest::qWaitFor([this] { return Engine().Phase() == TStationEngine::TPhase::Solved; }, 5000));
    QVERIFY(QTest::qWaitFor([this] { return Record.Count() == 3; }, 10000));
    const TClassRecord::TAttempt a = Record.Attempts().back();
    QCOMPARE(a.Exercise, QString("14-lamp-burnt-out-measured"));
    QCOMPARE(a.MeterReadings().size(), 2);
    QCOMPARE(a.MeterReadings()[1].Red, meter.PointName(meter.Point("L_Y.1")));
  }

  void leavingIsSeenAtOnce() {
    Station->Leave();
    QVERIFY(!Station->Joined());
    QVERIFY(QTest::qWaitFor([this] { return !Seen().Online; }, 5000));
    QVERIFY(Workspace().Action("actionRestart")->isEnabled());
  }
};

QTEST_MAIN(DesktopStationTest)
#include "DesktopStationTest.moc"
