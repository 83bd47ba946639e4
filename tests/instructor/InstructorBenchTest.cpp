// The instructor's bench in the real workspace on the offscreen platform:
// an exercise opens on a fresh model with its setup played, naming and the
// result follow the trainee, the actions saved are the trainee's script,
// the report is written; a script plays on the running clock, pauses and
// steps; the docks are closed at start.
#include <QDockWidget>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "TActionRecorder.h"
#include "TExerciseMarker.h"
#include "TExercisePanel.h"
#include "TInstructorBench.h"
#include "TProgram.h"
#include "TScheduler.h"
#include "TScriptPlayer.h"
#include "TWorkspace.h"
#include "Unit1.h"

class InstructorBenchTest : public QObject {
  Q_OBJECT

 private slots:
  void exerciseOpensNamesAndReports() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace());
    program.Show();
    for (const char* dock : {"TimingChartDock", "ExerciseDock", "InstructorDock"})
      QVERIFY(!program.Workspace().findChild<QDockWidget*>(dock)->isVisible());

    QTemporaryDir dir;
    QFile file(dir.filePath("bdr.exercise"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("title: BDR\ntask:\n  Restore control.\nreach: L_G lit\nname: chb_bdr\nwrong names allowed: 1\n"
               "setup:\n  wait 3000\n  set chb_bdr off\n  wait 3000\n");
    file.close();
    QString error;
    QVERIFY(!bench.OpenExercise(dir.filePath("no-such.exercise"), error));
    QVERIFY(bench.OpenExercise(dir.filePath("bdr.exercise"), error));
    // The setup ran at once on a fresh model: 6 s in, the БДР box open.
    QVERIFY(program.Scheduler().Now() >= 6000);
    QVERIFY(!program.Form1().chb_bdr->Checked());
    QVERIFY(bench.Marker() && bench.Marker()->Started());
    QVERIFY(program.Workspace().findChild<QDockWidget*>("ExerciseDock")->isVisible());

    bench.NameElement("OK");
    bench.NameElement("chb_bdr");
    program.Form1().chb_bdr->SetChecked(true);  // as the box on the sheet does
    QVERIFY(bench.Actions()->Script().find("name OK\nname chb_bdr\nset chb_bdr on\n") != std::string::npos);
    // The green lamp comes 2.5 s later on the running clock.
    QTRY_VERIFY_WITH_TIMEOUT(bench.Marker()->Solved(), 10000);
    const karvelin::TExerciseResult r = bench.Marker()->Result();
    QCOMPARE(r.Actions, 3);
    QCOMPARE(r.WronglyNamed, std::vector<std::string>{"OK"});
    QVERIFY(r.TimeMs >= 2500);
    QTRY_VERIFY(bench.ExercisePanel().ReportButton().isEnabled());

    QVERIFY(bench.SaveReport(dir.filePath("report.html"), "<Ivanov>", error));
    QFile report(dir.filePath("report.html"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(report.readAll());
    QVERIFY(html.contains("&lt;Ivanov&gt;"));
    QVERIFY(html.contains("OK"));
    QVERIFY(bench.SaveActions(dir.filePath("actions.txt"), error));
    QVERIFY(QFile::exists(dir.filePath("actions.txt")));
  }

  void scriptPlaysPausesAndSteps() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace());
    program.Show();
    QTemporaryDir dir;
    QFile script(dir.filePath("s.txt"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("set chb_SP on\nwait 100\nset chb_sp2 on\nwait 60000\nset chb_z on\nwait 100\nset chb_z2 on\n");
    script.close();
    QString error;
    QVERIFY(bench.PlayScript(dir.filePath("s.txt"), error));
    QVERIFY(program.Form1().chb_SP->Checked());
    QTRY_VERIFY_WITH_TIMEOUT(program.Form1().chb_sp2->Checked(), 5000);
    bench.SetPlaybackPaused(true);
    const std::int64_t frozen = program.Scheduler().Now();
    QTest::qWait(300);
    QCOMPARE(program.Scheduler().Now(), frozen);
    // A step runs the long wait at once and the command after it.
    bench.StepPlayback();
    QVERIFY(program.Form1().chb_z->Checked());
    QVERIFY(!program.Form1().chb_z2->Checked());
    bench.SetPlaybackPaused(false);
    QTRY_VERIFY_WITH_TIMEOUT(program.Form1().chb_z2->Checked(), 5000);
    QTRY_VERIFY(!bench.Player()->Playing());

    QVERIFY(!bench.PlayScript(dir.filePath("missing.txt"), error));
    QFile bad(dir.filePath("bad.txt"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("wait 10\nthrow NPS\n");
    bad.close();
    QVERIFY(!bench.PlayScript(dir.filePath("bad.txt"), error));
    QVERIFY(error.contains("bad.txt:2:"));
  }
};

QTEST_MAIN(InstructorBenchTest)
#include "InstructorBenchTest.moc"
