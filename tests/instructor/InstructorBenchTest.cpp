// The instructor's bench in the real workspace on the offscreen platform:
// an exercise opens on a fresh model with its setup played, naming and the
// result follow the trainee, the actions saved are the trainee's script,
// the report is written; a script plays on the running clock, pauses and
// steps; the docks are closed at start; an exercise without aids withholds
// them until it is closed.
#include <QAction>
#include <QDockWidget>
#include <QComboBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QHelpEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

#include "TActionRecorder.h"
#include "TBoardView.h"
#include "TElementDetailsPanel.h"
#include "TElementCatalog.h"
#include "TEventPanel.h"
#include "TExercise.h"
#include "TExerciseBrowser.h"
#include "TExerciseMarker.h"
#include "TExercisePlay.h"
#include "TExerciseReport.h"
#include "TExercisePanel.h"
#include "TExerciseSeal.h"
#include "TCircuit.h"
#include "TInstructorBench.h"
#include "TInstructorPanel.h"
#include "TMainWindow.h"
#include "TMeterPanel.h"
#include "TProgram.h"
#include "TScenarioRunner.h"
#include "TScheduler.h"
#include "TScriptPlayer.h"
#include "TTimingChartPanel.h"
#include "TWorkspace.h"
#include "Unit1.h"

namespace {

bool WriteFile(const QString& path, const char* text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == qint64(qstrlen(text));
}

// Writes an exercise to a file of the folder and opens it on the bench.
bool OpenExerciseText(karvelin::TInstructorBench& bench, const QTemporaryDir& dir, const QString& text,
                      QString& error) {
  const QString file = dir.filePath("e.exercise");
  if (!WriteFile(file, qPrintable(text))) {
    error = "cannot write " + file;
    return false;
  }
  return bench.OpenExercise(file, error);
}

// The sheet's tooltip over an element, as the pointer resting there asks for it.
QString TipOver(karvelin::TProgram& program, const char* element) {
  QToolTip::hideText();
  karvelin::TForm1& form = program.Form1();
  const karvelin::TRect r = form.FindComponentAs<karvelin::TControl>(element)->BoundsRect();
  const karvelin::TRect area = form.im_ch->BoundsRect();
  karvelin::TBoardView& board = program.MainWindow().Board();
  const QPoint at((r.Left + r.Right) / 2 - area.Left, (r.Top + r.Bottom) / 2 - area.Top);
  QHelpEvent help(QEvent::ToolTip, at, board.mapToGlobal(at));
  QCoreApplication::sendEvent(&board, &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Runs `act` under a file size limit (ulimit -f) of `bytes`: a write past it
// fails as on a full disk (the signal it sends is ignored, as the program does).
bool UnderFileSizeLimit(rlim_t bytes, const std::function<bool()>& act) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit limited = old;
  limited.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limited);
  const bool done = act();
  setrlimit(RLIMIT_FSIZE, &old);
  return done;
}

QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool InstructorMenuShown(karvelin::TProgram& program) {
  for (QAction* a : program.Workspace().menuBar()->actions())
    if (a->text() == "&Instructor") return a->isVisible();
  return false;
}

bool IsFifo(const QString& path) {
  struct stat st;
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

class InstructorBenchTest : public QObject {
  Q_OBJECT
  static constexpr auto Instructor = karvelin::TInstructorBench::TRole::Instructor;
  static constexpr auto Trainee = karvelin::TInstructorBench::TRole::Trainee;

  // The window closed here writes its arrangement: never into the user's settings.
  QTemporaryDir FSettingsDir;

 private slots:
  void initTestCase() {
    QVERIFY(FSettingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FSettingsDir.path());
  }

  void exerciseOpensNamesAndReports() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Instructor);
    program.Show();
    for (const char* dock : {"TimingChartDock", "ExerciseDock", "InstructorDock"})
      QVERIFY(!program.Workspace().findChild<QDockWidget*>(dock)->isVisible());
    // The instructor's panel is made when its dock is first opened, and again
    // for a new session while it stays open.
    auto* panelDock = program.Workspace().findChild<QDockWidget*>("InstructorDock");
    QVERIFY(!panelDock->widget());
    program.Workspace().findChild<QAction*>("actionInstructorPanel")->trigger();
    QCoreApplication::processEvents();
    QVERIFY(qobject_cast<karvelin::TInstructorPanel*>(panelDock->widget()));
    program.Restart();
    QVERIFY(qobject_cast<karvelin::TInstructorPanel*>(panelDock->widget()));
    panelDock->hide();

    QTemporaryDir dir;
    QFile file(dir.filePath("bdr.exercise"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("title: BDR\ntask:\n  Restore control.\nreach: L_G lit\nname: PK\nwrong names allowed: 1\n"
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

    // OK named from the element details (БДР's box, no element the circuit
    // can fail, is not offered there), ПК from the dock.
    auto* details = program.Workspace().findChild<karvelin::TElementDetailsPanel*>();
    auto* name = bench.findChild<QAction*>("actionNameSelected");
    QVERIFY(name->isVisible() && !name->isEnabled());
    details->Select(program.Form1().FindComponent("chb_bdr"));
    QVERIFY(!name->isEnabled());
    details->Select(program.Form1().FindComponent("OK"));
    QVERIFY(name->isEnabled());
    QVERIFY(details->findChild<QToolButton*>()->defaultAction() == name);
    name->trigger();
    bench.NameElement("PK");
    program.Form1().chb_bdr->SetChecked(true);  // as the box on the sheet does
    const std::string script = bench.Actions()->Script();
    QVERIFY2(script.find("name OK\n") < script.find("name PK\nset chb_bdr on\n"), script.c_str());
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
    // ОК by its designation, in the report and the dock: never the Latin "OK".
    QVERIFY2(html.contains("<td>ОК</td>") && html.contains("<td>ПК стр18</td>") && !html.contains("OK"),
             qPrintable(html));
    QVERIFY(karvelin::TExercisePanel::ResultText(r).contains("named wrongly: ОК"));
    QVERIFY(bench.SaveActions(dir.filePath("actions.txt"), error));
    QVERIFY(QFile::exists(dir.filePath("actions.txt")));
  }

  // An exercise may withhold one aid and forbid the meter; one that allows
  // the meter marks and records every reading taken in the window.
  void oneAidWithheldAndTheMeterMarked() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Instructor);
    program.Show();
    karvelin::TWorkspace& w = program.Workspace();
    QAction* paths = w.Action("actionCurrentPaths");
    QAction* marks = w.Action("actionRelayMarks");
    QAction* meter = w.Action("actionMeter");
    QTemporaryDir dir;
    const QString forbidding = dir.filePath("no-meter.exercise");
    QVERIFY(WriteFile(forbidding, "title: t\ntask: t\naid: paths off\nmeter: off\nname: PK_K1\n"));
    QString error;
    QVERIFY2(bench.OpenExercise(forbidding, error), qPrintable(error));
    QVERIFY(!paths->isEnabled());
    QVERIFY(marks->isEnabled());
    QVERIFY(!TipOver(program, "NPS").isEmpty());
    QVERIFY(!meter->isEnabled());

    const QString measuring = dir.filePath("meter.exercise");
    QVERIFY(WriteFile(measuring, "title: t\ntask: t\nfault: PK_K1 front-open\nname: PK_K1\nsetup:\n"
                                 "  set chb_SP on\n  set chb_sp2 on\n  set chb_z on\n  set chb_z2 on\n  wait 3000\n"));
    QVERIFY2(bench.OpenExercise(measuring, error), qPrintable(error));
    QVERIFY(paths->isEnabled() && meter->isEnabled());
    meter->setChecked(true);
    auto* panel = w.findChild<karvelin::TMeterPanel*>();
    QVERIFY(panel);
    // М of стр18, then ПК стр20's coil end.
    QVERIFY(panel->PutLeadAt(200.5, 850.5) && panel->PutLeadAt(274.5, 544.5));
    const karvelin::TExerciseResult r = bench.Marker()->Result();
    QCOMPARE(int(r.Readings.size()), 1);
    QCOMPARE(r.Readings[0].Red, std::string("PK2.4"));
    QCOMPARE(r.Readings[0].Value, std::string("0.00"));
    QVERIFY(r.Readings[0].Narrowed);
    QCOMPARE(bench.Actions()->Actions().back().Command, std::string("measure М PK2.4"));
  }

  // A broken wire is named from the meter: with the leads on its two ends
  // (П on one, М on the other) the panel offers to name it, and naming it
  // solves the exercise; with the leads elsewhere, or no exercise open, it
  // offers nothing.
  void aWireFoundBrokenIsNamedFromTheMeter() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Trainee);
    program.Show();
    program.Workspace().Action("actionMeter")->setChecked(true);
    auto* panel = program.Workspace().findChild<karvelin::TMeterPanel*>();
    auto* nameWire = program.Workspace().findChild<QPushButton*>("MeterNameWire");
    QVERIFY(panel && nameWire);
    // The return's two junctions, by the repeaters and by ВЗ стр20.
    QVERIFY(panel->PutLeadAt(200.5, 544.5) && panel->PutLeadAt(200.5, 587.5));
    QVERIFY(nameWire->isHidden());

    QString error;
    QVERIFY2(bench.OpenExercise(QString(KARVELIN_EXERCISES) + "/17-repeaters-return-wire-broken.exercise", error),
             qPrintable(error));
    // The exercise's session has a meter of its own.
    panel = program.Workspace().findChild<karvelin::TMeterPanel*>();
    nameWire = program.Workspace().findChild<QPushButton*>("MeterNameWire");
    QVERIFY(panel->PutLeadAt(274.5, 544.5) && panel->PutLeadAt(200.5, 587.5));
    QVERIFY(nameWire->isHidden());
    QVERIFY(panel->PutLeadAt(200.5, 544.5) && panel->PutLeadAt(200.5, 587.5));
    QVERIFY(!nameWire->isHidden());
    QVERIFY2(nameWire->text().contains("junction"), qPrintable(nameWire->text()));
    nameWire->click();
    const karvelin::TExerciseResult r = bench.Marker()->Result();
    QVERIFY(r.Solved);
    QCOMPARE(bench.Actions()->Actions().back().Command, std::string("name WIRE:@200,544-@200,587"));
    QVERIFY(nameWire->isHidden());
  }

  // Paths, marks, the element details and the sheet's tooltips: withheld
  // while an exercise with `aids: off` is open, as they were once it closes;
  // an exercise with aids leaves them be.
  void aidsWithheldWhileAnExerciseWithoutThemIsOpen() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Instructor);
    program.Show();
    karvelin::TWorkspace& w = program.Workspace();
    QAction* paths = w.Action("actionCurrentPaths");
    QAction* marks = w.Action("actionRelayMarks");
    auto* details = w.findChild<QDockWidget*>("ElementDetailsDock");
    paths->trigger();
    details->show();
    QVERIFY(program.MainWindow().Aids().CurrentPaths());
    QVERIFY(!TipOver(program, "NPS").isEmpty());

    QTemporaryDir dir;
    for (const char* aids : {"on", "off"}) {
      const QString file = dir.filePath(QString("aids-%1.exercise").arg(aids));
      QVERIFY(WriteFile(file, qPrintable(QString("title: t\ntask: t\naids: %1\nreach: L_Y lit\n").arg(aids))));
      QString error;
      QVERIFY2(bench.OpenExercise(file, error), qPrintable(error));
      const bool on = QString(aids) == "on";
      QCOMPARE(bench.AidsWithheld(), !on);
      QCOMPARE(paths->isChecked(), on);
      QCOMPARE(paths->isEnabled(), on);
      QCOMPARE(marks->isEnabled(), on);
      QCOMPARE(program.MainWindow().Aids().CurrentPaths(), on);
      QCOMPARE(details->toggleViewAction()->isEnabled(), on);
      QCOMPARE(details->isVisible(), on);
      QCOMPARE(TipOver(program, "NPS").isEmpty(), !on);
    }
    // Asked for anyway (a double click on the sheet would), the details stay closed.
    details->show();
    QVERIFY(!details->isVisible());
    // Closing the exercise gives everything back.
    program.Restart();
    QVERIFY(!bench.Exercise() && !bench.AidsWithheld());
    QVERIFY(paths->isChecked() && paths->isEnabled() && marks->isEnabled());
    QVERIFY(program.MainWindow().Aids().CurrentPaths());
    QVERIFY(details->isVisible() && details->toggleViewAction()->isEnabled());
    QVERIFY(!TipOver(program, "NPS").isEmpty());
  }

  void scriptPlaysPausesAndSteps() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Instructor);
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

  // Files from outside, opened in the window: a named pipe, a huge file, an
  // exercise or a script that would write a file, markup in their words. Each
  // is refused at once with its reason, and the program goes on.
  void hostileFilesAreRefusedAtOnce() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Instructor);
    program.Show();
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe");
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    const QString huge = dir.filePath("huge.exercise");
    {
      QFile f(huge);
      QVERIFY(f.open(QIODevice::WriteOnly));
      QVERIFY(f.resize(qint64(5) << 20));
    }
    const QString missing = dir.filePath("missing/shot.png");
    const struct {
      const char* Name;
      bool Exercise;  // opened as an exercise, or played as a script
      QString Path;
      const char* Text;  // written to Path when given
      const char* Error;
    } cases[] = {
        {"exercise from a named pipe", true, pipe, nullptr, "is not a regular file"},
        {"script from a named pipe", false, pipe, nullptr, "is not a regular file"},
        {"exercise of 5 MiB", true, huge, nullptr, "is longer than 4194304 bytes"},
        {"exercise whose setup writes a file", true, dir.filePath("shot.exercise"),
         "title: t\ntask: t\nreach: L_G lit\nsetup:\n  snapshot MISSING\n",
         ":5: setup: 'snapshot' writes a file, which an exercise may not do"},
        {"script that writes a file", false, dir.filePath("shot.txt"), "wait 10\nsnapshot MISSING\n",
         ":2: 'snapshot' writes a file, which a script played in the window may not do"},
        {"markup in a script's word", false, dir.filePath("markup.txt"), "bogus<b>bold</b>\n",
         ":1: unknown command 'bogus<b>bold</b>'"},
    };
    for (const auto& c : cases) {
      if (c.Text) QVERIFY(WriteFile(c.Path, qPrintable(QString(c.Text).replace("MISSING", missing))));
      QString error;
      QVERIFY2(!(c.Exercise ? bench.OpenExercise(c.Path, error) : bench.PlayScript(c.Path, error)), c.Name);
      QVERIFY2(error.contains(c.Error), qPrintable(QString(c.Name) + ": " + error));
    }
    QVERIFY(!bench.Exercise());
    QVERIFY(IsFifo(pipe));
    QVERIFY(!QFile::exists(dir.filePath("missing")));
  }

  // The title is shown as written: markup in it is text, not colours,
  // links or pictures.
  void exerciseTitleIsPlainText() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Instructor);
    program.Show();
    QTemporaryDir dir;
    const char* title = "<font color=red>Red</font><img src=\"/etc/hostname\"><a href=\"x\">link</a>";
    QString error;
    QVERIFY2(OpenExerciseText(bench, dir, QString("title: %1\ntask: t\nreach: L_Y lit\n").arg(title), error),
             qPrintable(error));
    auto* label = bench.ExercisePanel().findChild<QLabel*>("ExerciseTitle");
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), QString(title));
  }

  // Every save of the window: written whole, or the old file left as it was
  // with the failure reported (a full disk, as a file size limit gives it);
  // a named pipe in the file's place is refused and stays a pipe.
  void everySaveIsWholeOrNothing() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Instructor);
    program.Show();
    QTemporaryDir dir;
    QString error;
    QVERIFY2(OpenExerciseText(bench, dir, "title: t\ntask: t\nreach: L_Y lit\n", error), qPrintable(error));
    program.Form1().chb_SP->SetChecked(true);
    QTest::qWait(100);
    bench.FinishExercise();
    karvelin::TWorkspace& w = program.Workspace();
    for (const char* dock : {"EventDock", "TimingChartDock"}) w.findChild<QDockWidget*>(dock)->show();
    QCoreApplication::processEvents();
    auto* events = w.findChild<karvelin::TEventPanel*>("EventPanel");
    auto* chart = w.findChild<karvelin::TTimingChartPanel*>();
    QVERIFY(events && chart);
    const std::pair<const char*, std::function<bool(const QString&, QString&)>> saves[] = {
        {"actions", [&](const QString& p, QString& e) { return bench.SaveActions(p, e); }},
        {"report", [&](const QString& p, QString& e) { return bench.SaveReport(p, "Ivanov", e); }},
        {"events", [&](const QString& p, QString& e) { return events->SaveCsv(p, e); }},
        {"chart picture", [&](const QString& p, QString& e) { return chart->ExportPng(p, e); }},
        {"chart dump", [&](const QString& p, QString& e) { return chart->ExportVcd(p, e); }},
    };
    for (const auto& [name, save] : saves) {
      const QString file = dir.filePath(QString(name) + ".out");
      const QString pipe = dir.filePath(QString(name) + ".pipe");
      QVERIFY(WriteFile(file, "old"));
      QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
      QString e;
      QVERIFY2(!UnderFileSizeLimit(8, [&] { return save(file, e); }), name);
      QVERIFY2(e.contains("File too large") && e.contains(file), qPrintable(e));
      QCOMPARE(Contents(file), QByteArray("old"));
      QVERIFY2(!save(pipe, e), name);
      QVERIFY2(e.contains("not a regular file"), qPrintable(e));
      QVERIFY(IsFifo(pipe));
      QVERIFY2(save(file, e), qPrintable(e));
      QVERIFY(Contents(file).size() > 8);
      QCOMPARE(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).filter(QRegularExpression("^\\.")).size(), 0);
    }
  }

  // File → Browse exercises lists a folder's exercises by their titles in
  // the program's language, with what each trains and allows, never their
  // faults; a file that is no exercise is listed by its name and cannot be
  // chosen; the one chosen opens, and during an attempt only once the
  // trainee agreed to leave it.
  void exerciseBrowserListsAndOpens() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Trainee);
    program.Show();
    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath("01-name.exercise"),
                      "title: Name it\ntitle.ru: Назовите\ntask:\n  Find the fault.\ntask.ru:\n  Найдите.\n"
                      "fault: PPS stuck\nname: PPS\nname: OK\naids: off\nmeasuring budget: 12\n"));
    QVERIFY(WriteFile(dir.filePath("02-bad.exercise"), "title: Broken\ntask: t\nname: NOPE\n"));
    QVERIFY(WriteFile(dir.filePath("03-reach.exercise"),
                      "title: Reach it\ntask: Throw.\nreach: L_Y lit\naid: paths off\nmeter: off\n"));
    QVERIFY(WriteFile(dir.filePath("notes.txt"), "not an exercise"));

    QAction* browse = bench.findChild<QAction*>("actionBrowseExercises");
    QVERIFY(browse && !browse->shortcut().isEmpty());
    // Opening is not the trainee's to do: neither is browsing.
    bench.findChild<QAction*>("actionOpenExercise")->setEnabled(false);
    QVERIFY(!browse->isEnabled());
    bench.findChild<QAction*>("actionOpenExercise")->setEnabled(true);
    QVERIFY(browse->isEnabled());

    {
      const karvelin::TElementCatalog catalog(program.Form1());
      karvelin::TExerciseBrowser browser(dir.path(), catalog, "ru",
                                         [](const QString& path, std::string& text, QString& error) {
                                           QFile f(path);
                                           if (!f.open(QIODevice::ReadOnly)) return error = "unread", false;
                                           text = f.readAll().toStdString();
                                           return true;
                                         });
      QTreeWidget& list = browser.List();
      QCOMPARE(list.topLevelItemCount(), 3);
      QCOMPARE(list.topLevelItem(0)->text(0), QString("Назовите"));
      QCOMPARE(list.topLevelItem(0)->text(1), QString("Finding faults: name 2 faulty elements"));
      QCOMPARE(list.topLevelItem(0)->text(2), QString("no aids; meter: at most 12 readings"));
      QVERIFY(!list.topLevelItem(0)->text(1).contains("PPS") && !list.topLevelItem(0)->text(2).contains("stuck"));
      QCOMPARE(list.topLevelItem(1)->text(0), QString("02-bad.exercise"));
      QVERIFY2(list.topLevelItem(1)->toolTip(1).contains("NOPE"), qPrintable(list.topLevelItem(1)->toolTip(1)));
      QCOMPARE(list.topLevelItem(2)->text(1), QString("Working the circuit: bring about what the task asks"));
      QCOMPARE(list.topLevelItem(2)->text(2), QString("aids except current paths; no meter"));
      QCOMPARE(browser.Chosen(), dir.filePath("01-name.exercise"));
      QVERIFY(browser.findChild<QTextBrowser*>("ExerciseTask")->toPlainText().contains("Найдите"));
      list.setCurrentItem(list.topLevelItem(1));
      QVERIFY(browser.Chosen().isEmpty());
    }

    // Chooses the row of that title when the browser comes, and opens it.
    auto choose = [](const QString& title) {
      QTimer::singleShot(0, [title] {
        auto* browser = qobject_cast<karvelin::TExerciseBrowser*>(QApplication::activeModalWidget());
        QVERIFY(browser);
        QTreeWidget& list = browser->List();
        for (int i = 0; i < list.topLevelItemCount(); ++i)
          if (list.topLevelItem(i)->text(0) == title) list.setCurrentItem(list.topLevelItem(i));
        QTest::keyClick(&list, Qt::Key_Return);
      });
    };
    choose("Reach it");
    bench.BrowseExercises(dir.path());
    QVERIFY(bench.Exercise() && bench.Exercise()->Title() == "Reach it");
    QVERIFY(bench.AttemptRunning());
    // During the attempt another is opened only once the trainee agrees.
    choose("Name it");
    bool asked = false;
    std::function<void()> goOn = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return QTimer::singleShot(10, goOn);
      asked = box->objectName() == "LeaveAttemptQuestion";
      for (QAbstractButton* b : box->buttons())
        if (b->text() == "Go on with it") b->click();
    };
    QTimer::singleShot(10, goOn);
    bench.BrowseExercises(dir.path());
    QVERIFY(asked);
    QCOMPARE(bench.Exercise()->Title(), std::string("Reach it"));
  }

  // One attempt, one time: the dock, the report and the trainee's recorded
  // actions marked headless (as karvelin-sim --exercise marks them) give the
  // same figure, and a pause on the way counts in it, as the program's clock
  // runs on while the circuit is paused.
  void oneAttemptOneTimeEverywhere() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Trainee);
    program.Show();
    QTemporaryDir dir;
    const char* text = "title: t\ntask: t\nreach: L_G lit\nsetup:\n  wait 3000\n  set chb_bdr off\n  wait 3000\n";
    QString error;
    QVERIFY2(OpenExerciseText(bench, dir, text, error), qPrintable(error));
    QAction* pause = program.Workspace().Action("actionPause");
    pause->trigger();
    QTest::qWait(400);
    pause->trigger();
    program.Form1().chb_bdr->SetChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(bench.Marker()->Solved(), 10000);
    const karvelin::TExerciseResult r = bench.Marker()->Result();
    QVERIFY2(r.TimeMs >= 400 + 2500, qPrintable(QString::number(r.TimeMs)));
    const QString shown = QString::fromStdString(karvelin::TExerciseReport::Duration(r.TimeMs));

    QTRY_VERIFY(bench.ExercisePanel().Status().text().contains(shown));
    QVERIFY(bench.SaveReport(dir.filePath("report.html"), "Ivanov", error));
    QVERIFY2(QString::fromUtf8(Contents(dir.filePath("report.html"))).contains(shown), qPrintable(shown));

    karvelin::TScenarioRunner runner;
    karvelin::TExercise exercise;
    QVERIFY(exercise.Parse(text, runner.Catalog()));
    karvelin::TScenarioScript actions;
    const std::string script = bench.Actions()->Script();
    QVERIFY2(actions.Parse(script, runner.Catalog()), script.c_str());
    const karvelin::TExerciseResult played = karvelin::TExercisePlay::Play(runner, exercise, actions);
    QVERIFY(played.Solved);
    QVERIFY2(played.TimeMs == r.TimeMs, qPrintable(QString("window %1 ms, headless %2 ms; actions:\n%3")
                                                         .arg(r.TimeMs).arg(played.TimeMs).arg(script.c_str())));
  }

  // The result of an exercise given up is the one shown at Finish: time and
  // actions after it do not count, whenever the report is saved.
  void resultStandsAtFinish() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Instructor);
    program.Show();
    QTemporaryDir dir;
    QString error;
    QVERIFY2(OpenExerciseText(bench, dir, "title: t\ntask: t\nname: PK\n", error), qPrintable(error));
    program.Form1().chb_SP->SetChecked(true);
    QTest::qWait(200);
    bench.FinishExercise();
    const karvelin::TExerciseResult atFinish = bench.Marker()->Result();
    QCOMPARE(atFinish.Actions, 1);
    program.Form1().chb_sp2->SetChecked(true);
    bench.NameElement("PK");
    QTest::qWait(300);
    const karvelin::TExerciseResult later = bench.Marker()->Result();
    QCOMPARE(later.TimeMs, atFinish.TimeMs);
    QCOMPARE(later.Actions, 1);
    QVERIFY(!later.Solved && later.Named.empty());
  }

  // A restart or a quit during an attempt asks first; "go on" keeps the
  // attempt, "leave" ends it; with no attempt running (none open, or one
  // finished) nothing is asked.
  void leavingARunningAttemptAsksFirst() {
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Trainee);
    karvelin::TWorkspace& w = program.Workspace();
    program.Show();
    int asked = 0;
    // Answers the question when it comes, with the button of that text.
    auto answer = [&](const QString& button) {
      QTimer::singleShot(0, [&asked, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box && box->objectName() == "LeaveAttemptQuestion");
        ++asked;
        for (QAbstractButton* b : box->buttons())
          if (b->text() == button) b->click();
      });
    };
    QTemporaryDir dir;
    QString error;
    QVERIFY2(OpenExerciseText(bench, dir, "title: t\ntask: t\nname: PK\n", error), qPrintable(error));
    QTest::qWait(300);
    const std::int64_t before = program.Scheduler().Now();
    answer("Go on with it");
    w.Action("actionRestart")->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(bench.AttemptRunning());
    QVERIFY(program.Scheduler().Now() >= before);
    answer("Go on with it");
    QVERIFY(!w.close());
    QCOMPARE(asked, 2);
    QVERIFY(w.isVisible());
    answer("Leave the exercise");
    w.Action("actionRestart")->trigger();
    QCOMPARE(asked, 3);
    QVERIFY(!bench.Exercise() && !bench.AttemptRunning());
    // Nothing running: a restart goes at once.
    w.Action("actionRestart")->trigger();
    QVERIFY2(OpenExerciseText(bench, dir, "title: t\ntask: t\nname: PK\n", error), qPrintable(error));
    bench.FinishExercise();
    w.Action("actionRestart")->trigger();
    QVERIFY(w.close());
    QCOMPARE(asked, 3);
  }

  // The trainee's window has no instructor's panel and plays no script that
  // changes a fault; the exercise's own faults are set all the same. In the
  // instructor's window every fault change during an exercise, from the
  // panel or a script, is in the result and the report, with who made it.
  void onlyTheInstructorChangesFaultsAndEveryChangeIsRecorded() {
    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath("e.exercise"), "title: t\ntask: t\nfault: NPS_K1 front-open\nname: NPS_K1\n"));
    QVERIFY(WriteFile(dir.filePath("fault.txt"), "wait 10\nrepair NPS_K1\nfault PPS stuck\n"));
    QString error;
    {
      karvelin::TProgram program;
      karvelin::TInstructorBench bench(program.Workspace(), Trainee);
      program.Show();
      QVERIFY(!program.Workspace().findChild<QDockWidget*>("InstructorDock"));
      QVERIFY(!program.Workspace().findChild<QAction*>("actionInstructorPanel"));
      QVERIFY(!InstructorMenuShown(program));
      QVERIFY2(bench.OpenExercise(dir.filePath("e.exercise"), error), qPrintable(error));
      QCOMPARE(program.Form1().Circuit().Faults().size(), std::size_t(1));
      QVERIFY(!bench.PlayScript(dir.filePath("fault.txt"), error));
      QVERIFY2(error.contains("fault.txt:2: 'repair' changes a fault"), qPrintable(error));
      QVERIFY(!bench.RunInstructorCommand("repair all").empty());
      QCOMPARE(program.Form1().Circuit().Faults().size(), std::size_t(1));
      QVERIFY(bench.Marker()->Result().FaultChanges.empty());
    }
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Instructor);
    program.Show();
    QVERIFY(InstructorMenuShown(program));
    QVERIFY2(bench.OpenExercise(dir.filePath("e.exercise"), error), qPrintable(error));
    // The instructor's panel lists the elements as the sheet names them and
    // the faults in words.
    program.Workspace().findChild<QDockWidget*>("InstructorDock")->show();
    auto* table = program.Workspace().findChild<QTableWidget*>("FaultTable");
    QVERIFY(table && !table->findItems("НПС 61-62", Qt::MatchExactly).isEmpty());
    QVERIFY(table->findItems("NPS_K1", Qt::MatchExactly).isEmpty());
    auto* kinds = program.Workspace().findChild<QComboBox*>("fault_NPS_K1");
    QVERIFY(kinds && kinds->findText("front side never closes") >= 0 && kinds->findText("front-open") < 0);
    QCOMPARE(bench.RunInstructorCommand("fault PK coil-open"), std::string());
    QVERIFY2(bench.PlayScript(dir.filePath("fault.txt"), error), qPrintable(error));
    QTRY_VERIFY(!bench.Player()->Playing());
    const std::vector<std::string> changes = bench.Marker()->Result().FaultChanges;
    QCOMPARE(changes.size(), std::size_t(3));
    QVERIFY2(changes[0].ends_with(" instructor fault PK coil-open"), changes[0].c_str());
    QVERIFY2(changes[1].ends_with(" script repair NPS_K1"), changes[1].c_str());
    QVERIFY2(changes[2].ends_with(" script fault PPS stuck"), changes[2].c_str());
    QVERIFY(bench.SaveReport(dir.filePath("r.html"), "I", error));
    const QString html = QString::fromUtf8(Contents(dir.filePath("r.html")));
    // The changes in words, the elements as the sheet names them.
    QVERIFY2(html.contains("<td>instructor</td><td>ПК стр18: coil open</td>"), qPrintable(html));
    QVERIFY(html.contains("<td>script</td><td>НПС 61-62 repaired</td>"));
    QVERIFY(html.contains("<td>script</td><td>ППС: armature stuck</td>"));
    // A fault that changes nothing on the sheet says so as it is set.
    auto* offTheSheet = program.Workspace().findChild<QComboBox*>("fault_OK_K2");
    QVERIFY(offTheSheet);
    const int welded = offTheSheet->findData("front-welded");
    offTheSheet->setCurrentIndex(welded);
    emit offTheSheet->activated(welded);
    auto* message = program.Workspace().findChild<QLabel*>("InstructorMessage");
    QVERIFY2(message && message->text().contains("changes nothing here"), qPrintable(message->text()));
  }

  // A sealed exercise opens in the trainee's window with the centre's key
  // from the configuration folder, its faults set as from a plain file;
  // without that key, or with another centre's, it is refused with why.
  void sealedExerciseOpensWithTheCentresKeyOnly() {
    QTemporaryDir dir;
    const QByteArray home = qgetenv("XDG_CONFIG_HOME"), dirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath("system")));
    const auto key = karvelin::TExerciseSeal::NewKey();
    QVERIFY(key);
    const std::string sealed =
        karvelin::TExerciseSeal::Seal("title: t\ntask: t\nfault: NPS_K1 front-open\nname: NPS_K1\n", *key);
    QVERIFY(WriteFile(dir.filePath("sealed.exercise"), sealed.c_str()));
    karvelin::TProgram program;
    karvelin::TInstructorBench bench(program.Workspace(), Trainee);
    program.Show();
    QString error;
    QVERIFY(!bench.OpenExercise(dir.filePath("sealed.exercise"), error));
    QVERIFY2(error.contains("no exercise key"), qPrintable(error));
    QVERIFY(QDir().mkpath(dir.filePath("config/karvelin")));
    const std::string other = karvelin::TExerciseSeal::KeyText(*karvelin::TExerciseSeal::NewKey());
    QVERIFY(WriteFile(dir.filePath("config/karvelin/exercise.key"), other.c_str()));
    QVERIFY(!bench.OpenExercise(dir.filePath("sealed.exercise"), error));
    QVERIFY2(error.contains("another training centre"), qPrintable(error));
    QFile::remove(dir.filePath("config/karvelin/exercise.key"));
    QVERIFY(WriteFile(dir.filePath("config/karvelin/exercise.key"), karvelin::TExerciseSeal::KeyText(*key).c_str()));
    QVERIFY2(bench.OpenExercise(dir.filePath("sealed.exercise"), error), qPrintable(error));
    QCOMPARE(program.Form1().Circuit().Fault("NPS_K1"), karvelin::TFaultKind::FrontOpen);
    for (auto [name, value] : {std::pair{"XDG_CONFIG_HOME", home}, std::pair{"XDG_CONFIG_DIRS", dirs}})
      value.isNull() ? qunsetenv(name) : qputenv(name, value);
  }
};

QTEST_MAIN(InstructorBenchTest)
#include "InstructorBenchTest.moc"
