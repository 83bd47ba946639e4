#include "TInstructorBench.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDockWidget>
#include <QDir>
#include <QInputDialog>
#include <QMenu>
#include <QStandardPaths>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <ostream>
#include <streambuf>

#include <algorithm>
#include <tuple>

#include "TActionRecorder.h"
#include "TBoard.h"
#include "TBoardView.h"
#include "TCircuit.h"
#include "TElementCatalog.h"
#include "TElementDetailsPanel.h"
#include "TExercise.h"
#include "TExerciseMarker.h"
#include "TMeter.h"
#include "TMeterPanel.h"
#include "TExercisePanel.h"
#include "TExerciseReport.h"
#include "TExerciseSeal.h"
#include "TInstructorPanel.h"
#include "TLanguage.h"
#include "TMainWindow.h"
#include "TPointNames.h"
#include "TProgram.h"
#include "TRealTimeDriver.h"
#include "TScenarioCommand.h"
#include "TScheduler.h"
#include "TScriptPlayer.h"
#include "TTimingChartPanel.h"
#include "TTimingRecorder.h"
#include "TUserFile.h"
#include "TWorkspace.h"
#include "Unit1.h"

namespace karvelin {

namespace {

// The exercise dock follows the trainee's progress at this pace.
constexpr int kProgressMs = 250;

// Played scripts' own rows (a `state`, a naming) are shown nowhere in the
// window; each whole row goes to `OnRow`.
struct TRowBuffer : std::streambuf {
  std::function<void(std::string_view)> OnRow;
  std::string Row;
  int overflow(int c) override {
    if (c == traits_type::eof()) return c;
    if (c != '\n') {
      if (Row.size() < 4096) Row += char(c);
      return c;
    }
    if (OnRow) OnRow(Row);
    Row.clear();
    return c;
  }
};

// A fault row of a command's log ("TIME,NAME,fault,KIND") as the command
// that makes the change: "fault NAME KIND", or "repair NAME" for KIND none.
std::string FaultChange(std::string_view row) {
  std::vector<std::string_view> f;
  for (std::size_t at = 0; f.size() < 5;) {
    const std::size_t comma = row.find(',', at);
    f.push_back(row.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
    if (comma == std::string_view::npos) break;
    at = comma + 1;
  }
  if (f.size() != 4 || f[2] != "fault") return {};
  return f[3] == "none" ? "repair " + std::string(f[1]) : "fault " + std::string(f[1]) + ' ' + std::string(f[3]);
}

QString LineError(const QString& path, const TScenarioError& e) {
  return QStringLiteral("%1:%2: %3").arg(QDir::toNativeSeparators(path)).arg(e.Line).arg(QString::fromStdString(e.Message));
}

}  // namespace

struct TInstructorBench::TSession {
  TSession(TForm1& form, TScheduler& scheduler)
      : Form(form), Scheduler(scheduler), Catalog(form), Recorder(form, scheduler), Actions(form, scheduler) {}

  // The player and the board it would take snapshots of, when first needed.
  TScriptPlayer& Player() {
    if (!PlayerPart) {
      Board = std::make_unique<TBoard>(Form, Form.im_ch->BoundsRect());
      PlayerPart = std::make_unique<TScriptPlayer>(Scheduler, Form, Catalog, *Board, Discard);
      PlayerPart->SetMeter(Meter, OnMeasure);
    }
    return *PlayerPart;
  }

  TForm1& Form;
  // The meter of the session's window, and who marks and records its readings.
  TMeter* Meter = nullptr;
  std::function<void(int, int)> OnMeasure;
  TScheduler& Scheduler;
  TElementCatalog Catalog;
  TTimingRecorder Recorder;
  TActionRecorder Actions;
  TRowBuffer Rows;
  std::ostream Discard{&Rows};
  std::unique_ptr<TBoard> Board;
  std::unique_ptr<TScriptPlayer> PlayerPart;
  std::unique_ptr<TExerciseMarker> Marker;
  // Left before the parts they tell go.
  TSubscription RecorderTold = Form.Changes().Subscribe(Recorder);
  TSubscription ActionsTold = Form.Changes().Subscribe(Actions);
  TSubscription MarkerTold;
};

TInstructorBench::TInstructorBench(TWorkspace& workspace, TRole role) : FWorkspace(workspace), FRole(role) {
  setObjectName("InstructorBench");
  FChartDock = workspace.AddSessionDock(
      tr("Timing chart"), "TimingChartDock", [this] { return new TTimingChartPanel(Session().Recorder); },
      Qt::BottomDockWidgetArea);

  FExercisePanel = new TExercisePanel;
  FExerciseDock = new QDockWidget(tr("Exercise"));
  FExerciseDock->setObjectName("ExerciseDock");
  FExerciseDock->setWidget(FExercisePanel);
  workspace.AddDock(FExerciseDock, Qt::RightDockWidgetArea, false);
  connect(FExercisePanel, &TExercisePanel::nameRequested, this, &TInstructorBench::AskName);
  connect(FExercisePanel, &TExercisePanel::finishRequested, this, &TInstructorBench::FinishExercise);
  connect(FExercisePanel, &TExercisePanel::reportRequested, this, &TInstructorBench::AskSaveReport);

  // Naming the element shown in the element details, while an exercise is open.
  FNameAction = new QAction(tr("Name as faulty"), this);
  FNameAction->setObjectName("actionNameSelected");
  FNameAction->setToolTip(tr("Name the element shown here as faulty in the exercise"));
  connect(FNameAction, &QAction::triggered, this, [this] {
    if (auto* details = FWorkspace.findChild<TElementDetailsPanel*>(); details && details->Selected())
      NameElement(QString::fromStdString(details->Selected()->Name()));
  });
  FDetailsDock = workspace.findChild<QDockWidget*>("ElementDetailsDock");
  // Withheld, the details stay closed however they are asked for (a double
  // click on the sheet opens them otherwise).
  if (FDetailsDock)
    connect(FDetailsDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
      if (visible && AidWithheld("details")) FDetailsDock->hide();
    });

  // The instructor's panel, in the instructor's window only: in the
  // Instructor menu, closed at start.
  if (FRole == TRole::Instructor) {
    workspace.setWindowTitle(tr("Karvelin — instructor"));
    FPanelDock = new QDockWidget(tr("Instructor's panel"), &workspace);
    FPanelDock->setObjectName("InstructorDock");
    workspace.addDockWidget(Qt::LeftDockWidgetArea, FPanelDock);
    FPanelDock->hide();
    // Its content is made when it is first opened in a session.
    workspace.FillForSessions(FPanelDock, [this] {
      return new TInstructorPanel(Session().Form.Circuit(),
                                  [this](const std::string& command) { return RunInstructorCommand(command); });
    });
    QAction* panel = FPanelDock->toggleViewAction();
    panel->setObjectName("actionInstructorPanel");
    panel->setText(tr("Instructor's &panel"));
    workspace.InstructorMenu()->addAction(panel);
  }

  // File: exercises, the operator's actions, scripts.
  QMenu* file = workspace.FileMenu();
  QAction* before = workspace.Action("actionQuit");
  auto add = [&](QMenu* menu, QAction* at, const char* name, const QString& text, const QKeySequence& key,
                 void (TInstructorBench::*run)()) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, run);
    menu->insertAction(at, a);
    return a;
  };
  add(file, before, "actionOpenExercise", tr("Open &exercise…"), QKeySequence(Qt::CTRL | Qt::Key_E),
      &TInstructorBench::AskOpenExercise);
  add(file, before, "actionSaveActions", tr("Save &actions…"), QKeySequence(), &TInstructorBench::AskSaveActions);
  add(file, before, "actionPlayScript", tr("&Play script…"), QKeySequence(), &TInstructorBench::AskPlayScript);
  file->insertSeparator(before);

  QMenu* simulation = workspace.SimulationMenu();
  simulation->addSeparator();
  FPauseAction = new QAction(tr("Pause playback"), this);
  FPauseAction->setObjectName("actionPausePlayback");
  FPauseAction->setShortcut(QKeySequence(Qt::Key_F7));
  FPauseAction->setCheckable(true);
  connect(FPauseAction, &QAction::toggled, this, &TInstructorBench::SetPlaybackPaused);
  simulation->addAction(FPauseAction);
  FStepAction = add(simulation, nullptr, "actionStepPlayback", tr("Step playback"), QKeySequence(Qt::Key_F8),
                    &TInstructorBench::StepPlayback);
  FStopAction = add(simulation, nullptr, "actionStopPlayback", tr("Stop playback"), QKeySequence(),
                    &TInstructorBench::StopPlayback);
  UpdatePlaybackActions();

  connect(&workspace, &TWorkspace::sessionStarted, this, &TInstructorBench::BeginSession);
  // A quit or a restart during an attempt asks first.
  workspace.SetLeaveCheck([this] { return MayLeaveAttempt(); });
  connect(&workspace, &TWorkspace::sessionEnding, this, &TInstructorBench::EndSession);
  auto* progress = new QTimer(this);
  connect(progress, &QTimer::timeout, this, &TInstructorBench::UpdateExercise);
  progress->start(kProgressMs);
  if (workspace.InSession()) BeginSession();
}

TInstructorBench::~TInstructorBench() {
  FWorkspace.SetLeaveCheck(nullptr);
  EndSession();
}

bool TInstructorBench::AttemptRunning() const { return FExercise && FSession && FSession->Marker && !FResultShown; }

bool TInstructorBench::MayLeaveAttempt() {
  if (!AttemptRunning()) return true;
  QMessageBox box(QMessageBox::Question, tr("Exercise not finished"),
                  tr("The exercise \"%1\" is not finished. Leaving it now loses the attempt.")
                      .arg(QString::fromStdString(FExercise->Title(TLanguage::Current().toStdString()))),
                  QMessageBox::NoButton, &FWorkspace);
  box.setTextFormat(Qt::PlainText);
  box.setObjectName("LeaveAttemptQuestion");
  QPushButton* leave = box.addButton(tr("Leave the exercise"), QMessageBox::DestructiveRole);
  box.setDefaultButton(box.addButton(tr("Go on with it"), QMessageBox::RejectRole));
  box.exec();
  return box.clickedButton() == leave;
}

TTimingRecorder* TInstructorBench::Recorder() const { return FSession ? &FSession->Recorder : nullptr; }
TActionRecorder* TInstructorBench::Actions() const { return FSession ? &FSession->Actions : nullptr; }
TScriptPlayer* TInstructorBench::Player() const { return FSession ? FSession->PlayerPart.get() : nullptr; }
TExerciseMarker* TInstructorBench::Marker() const { return FSession ? FSession->Marker.get() : nullptr; }

TInstructorBench::TSession& TInstructorBench::Session() {
  if (!FSession) {
    TProgram& program = FWorkspace.Program();
    FSession = std::make_unique<TSession>(program.Form1(), program.Scheduler());
  }
  return *FSession;
}

void TInstructorBench::BeginSession() {
  TSession& s = Session();
  // Every reading, taken in the window or played from a script, is an
  // action of the trainee's, and marked while an exercise is open.
  s.OnMeasure = [this](int black, int red) {
    if (!FSession || !FSession->Meter) return;
    FSession->Actions.Measure(FSession->Meter->PointName(black), FSession->Meter->PointName(red));
    if (FSession->Marker && !FResultShown) {
      FSession->Marker->Measure(black, red);
      UpdateExercise();
    }
  };
  if (auto* meter = FWorkspace.findChild<TMeterPanel*>()) {
    s.Meter = &meter->Meter();
    connect(meter, &TMeterPanel::measured, this, [this](int black, int red) {
      if (FSession) FSession->OnMeasure(black, red);
    });
  }
  if (s.PlayerPart) s.PlayerPart->SetMeter(s.Meter, s.OnMeasure);
  // Every fault the session's player sets or repairs, while an exercise is
  // open, goes into its result with who made it.
  s.Rows.OnRow = [this](std::string_view row) {
    if (!FSession || !FSession->Marker) return;
    if (const std::string change = FaultChange(row); !change.empty()) FSession->Marker->FaultChanged(FFaultsBy, change);
  };
  if (auto* details = FWorkspace.findChild<TElementDetailsPanel*>()) {
    details->AddCommand(FNameAction);
    connect(details, &TElementDetailsPanel::selectionChanged, this, &TInstructorBench::UpdateNameAction);
  }
  UpdateNameAction();
  TBoardView& board = FWorkspace.Program().MainWindow().Board();
  board.installEventFilter(this);
  auto click = board.OnClick;
  // Clicks on the sheet are actions too; a right click names an element.
  board.OnClick = [this, click, &s](TPoint p) {
    if (click) click(p);
    const TRect area = s.Form.im_ch->BoundsRect();
    const TControl* c = s.Form.ControlAtPos({p.X + area.Left, p.Y + area.Top});
    s.Actions.Click(c ? c->Name() : s.Form.im_ch->Name());
  };
}

void TInstructorBench::EndSession() {
  if (!FSession) return;
  StopPlayback();
  // The chart and the panel go before the model they work on.
  delete FChartDock->widget();
  if (FPanelDock) delete FPanelDock->widget();
  FSession.reset();
  if (FExercise) {
    FExercise.reset();
    FExercisePanel->SetExercise(nullptr, {});
    FWorkspace.setWindowTitle(QStringLiteral("Karvelin"));
    WithholdAids(false);
    if (QAction* tool = FWorkspace.Action("actionMeter")) tool->setEnabled(true);
  }
  UpdateNameAction();
}

// The training centre's exercise key, for sealed exercises: the first
// karvelin/exercise.key of the user's and the system's configuration folders
// (~/.config, /etc/xdg) that holds one.
std::optional<TExerciseSeal::TKey> TInstructorBench::ExerciseKey(QString& error) {
  const QStringList files = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation,
                                                      QStringLiteral("karvelin/exercise.key"));
  error = tr("This exercise is sealed for a training centre, and this computer has no exercise key "
             "(karvelin/exercise.key in %1).")
              .arg(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).join(QStringLiteral(", ")));
  for (const QString& file : files) {
    std::string text, why;
    QString unread;
    if (!TUserFile::Read(file, 1024, text, unread)) {
      error = unread;
      continue;
    }
    if (std::optional<TExerciseSeal::TKey> key = TExerciseSeal::ReadKey(text, why)) return key;
    error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), QString::fromStdString(why));
  }
  return std::nullopt;
}

bool TInstructorBench::OpenExercise(const QString& path, QString& error) {
  std::string text;
  if (!TUserFile::Read(path, TExercise::MaxSize, text, error)) return false;
  if (TExerciseSeal::IsSealed(text)) {
    const std::optional<TExerciseSeal::TKey> key = ExerciseKey(error);
    if (!key) return false;
    std::string why;
    std::optional<std::string> opened = TExerciseSeal::Open(text, *key, why);
    if (!opened) {
      error = why.find("another key") != std::string::npos
                  ? tr("%1 is sealed for another training centre: this computer's exercise key does not open it.")
                        .arg(QDir::toNativeSeparators(path))
                  : tr("%1 is damaged or was changed after it was sealed.").arg(QDir::toNativeSeparators(path));
      return false;
    }
    text = std::move(*opened);
  }
  auto exercise = std::make_unique<TExercise>();
  if (!exercise->Parse(text, Session().Catalog)) {
    error = LineError(path, *exercise->Error());
    return false;
  }
  // A fresh model, as karvelin-sim starts from; its elements are the ones the
  // exercise's scripts must refer to.
  FWorkspace.Program().Restart();
  exercise = std::make_unique<TExercise>();
  exercise->Parse(text, Session().Catalog);
  FExercise = std::move(exercise);
  WithholdAids(std::any_of(std::begin(TExercise::AidNames), std::end(TExercise::AidNames),
                           [this](const char* aid) { return !FExercise->AidAllowed(aid); }));
  TSession& s = Session();
  for (const TScenarioScript* script : {&FExercise->FaultScript(), &FExercise->Setup()}) {
    s.Player().Start(*script);
    s.Player().RunToEnd();
  }
  FWorkspace.Program().Driver().Rebase();
  s.Actions.Restart();
  // The meter, if the exercise allows it: its readings are marked.
  if (QAction* tool = FWorkspace.Action("actionMeter")) {
    if (!FExercise->MeterAllowed()) tool->setChecked(false);
    tool->setEnabled(FExercise->MeterAllowed());
  }
  s.Marker = std::make_unique<TExerciseMarker>(*FExercise, s.Scheduler,
                                               FExercise->MeterAllowed() ? s.Meter : nullptr);
  s.MarkerTold = s.Form.Changes().Subscribe(*s.Marker);
  s.Actions.OnAction = [marker = s.Marker.get()](const TActionRecorder::TAction& a) {
    if (a.Command.rfind("name ", 0) != 0 && a.Command.rfind("measure ", 0) != 0) marker->Action();
  };
  s.Marker->Start();
  FResultShown = false;
  UpdateNameAction();
  FExercisePanel->SetExercise(FExercise.get(), TLanguage::Current());
  // The window says which exercise is open (Qt adds the program's name).
  FWorkspace.setWindowTitle(QString::fromStdString(FExercise->Title(TLanguage::Current().toStdString())));
  FExerciseDock->show();
  FExerciseDock->raise();
  UpdateExercise();
  return true;
}

std::string TInstructorBench::RunInstructorCommand(const std::string& command) {
  if (FRole == TRole::Trainee) return "only the instructor changes faults";
  TSession& s = Session();
  TScenarioScript script;
  if (!script.Parse(command, s.Catalog)) return script.Error()->Message;
  FWorkspace.Program().Driver().Sync();
  FFaultsBy = "instructor";
  s.Player().RunNow(script);
  FFaultsBy = "script";
  return {};
}

bool TInstructorBench::Nameable(const std::string& element) const {
  return !FWorkspace.Program().Form1().Circuit().FaultKinds(element).empty();
}

void TInstructorBench::UpdateNameAction() {
  const bool open = FSession && FSession->Marker && !FResultShown;
  auto* details = FWorkspace.findChild<TElementDetailsPanel*>();
  const TComponent* selected = details ? details->Selected() : nullptr;
  FNameAction->setVisible(FExercise != nullptr);
  FNameAction->setEnabled(open && selected && Nameable(selected->Name()));
}

bool TInstructorBench::AidWithheld(std::string_view aid) const {
  if (!FAidsBefore) return false;
  if (aid == "paths") return FAidsBefore->HeldPaths;
  if (aid == "marks") return FAidsBefore->HeldMarks;
  if (aid == "details") return FAidsBefore->HeldDetails;
  return aid == "tips" && FAidsBefore->HeldTips;
}

// The aids the open exercise does not allow are turned off and disabled;
// given back as they were when it closes.
void TInstructorBench::WithholdAids(bool withhold) {
  if (withhold == AidsWithheld()) return;
  QAction* paths = FWorkspace.Action("actionCurrentPaths");
  QAction* marks = FWorkspace.Action("actionRelayMarks");
  QAction* details = FDetailsDock ? FDetailsDock->toggleViewAction() : nullptr;
  if (withhold) {
    auto held = [this](const char* aid) { return !FExercise || !FExercise->AidAllowed(aid); };
    FAidsBefore = TAids{paths && paths->isChecked(), marks && marks->isChecked(),
                        FDetailsDock && FDetailsDock->isVisible(), held("paths"), held("marks"), held("details"),
                        held("tips")};
    for (auto [a, off] : {std::pair{paths, FAidsBefore->HeldPaths}, std::pair{marks, FAidsBefore->HeldMarks}})
      if (a && off) {
        a->setChecked(false);
        a->setEnabled(false);
      }
    if (FAidsBefore->HeldDetails) {
      if (FDetailsDock) FDetailsDock->hide();
      if (details) details->setEnabled(false);
    }
    if (FAidsBefore->HeldTips) QToolTip::hideText();
  } else {
    const TAids before = *FAidsBefore;
    FAidsBefore.reset();
    for (auto [a, on, off] : {std::tuple{paths, before.Paths, before.HeldPaths},
                              std::tuple{marks, before.Marks, before.HeldMarks}})
      if (a && off) {
        a->setEnabled(true);
        a->setChecked(on);
      }
    if (before.HeldDetails) {
      if (details) details->setEnabled(true);
      if (FDetailsDock && before.Details) FDetailsDock->show();
    }
  }
}

void TInstructorBench::NameElement(const QString& element) {
  if (!FSession || !FSession->Marker || FSession->Marker->Solved() || FResultShown) return;
  FWorkspace.Program().Driver().Sync();
  FSession->Actions.Name(element.toStdString());
  FSession->Marker->Name(element.toStdString());
  UpdateExercise();
}

void TInstructorBench::FinishExercise() {
  if (!FSession || !FSession->Marker || FResultShown) return;
  FWorkspace.Program().Driver().Sync();
  // The result is the one shown now, whenever the report is saved.
  FSession->Marker->Finish();
  FResultShown = true;
  FExercisePanel->ShowResult(FSession->Marker->Result());
  UpdateNameAction();
}

void TInstructorBench::UpdateExercise() {
  if (!FSession || !FSession->Marker || FResultShown) return;
  const TExerciseResult r = FSession->Marker->Result();
  if (r.Solved) {
    FResultShown = true;
    FExercisePanel->ShowResult(r);
    FWorkspace.statusBar()->showMessage(TExercisePanel::ResultText(r), 10000);
    UpdateNameAction();
  } else {
    FExercisePanel->ShowProgress(r);
  }
}

bool TInstructorBench::SaveReport(const QString& path, const QString& trainee, QString& error) const {
  if (!FSession || !FSession->Marker || !FExercise) {
    error = tr("No exercise to report on.");
    return false;
  }
  TExerciseReport::TLabels l;
  auto t = [](const QString& s) { return s.toStdString(); };
  l.Heading = t(tr("Exercise report"));
  l.Trainee = t(tr("Trainee"));
  l.Exercise = t(tr("Exercise"));
  l.Task = t(tr("Task"));
  l.Result = t(tr("Result"));
  l.Solved = t(tr("solved"));
  l.NotSolved = t(tr("not solved"));
  l.Time = t(tr("Time taken"));
  l.Actions = t(tr("Actions"));
  l.Named = t(tr("Named rightly"));
  l.NamedWrongly = t(tr("Named wrongly"));
  l.Nothing = t(tr("none"));
  l.Date = t(tr("Date"));
  l.Readings = t(tr("Meter readings"));
  l.At = t(tr("Time"));
  l.Black = t(tr("Black lead"));
  l.Red = t(tr("Red lead"));
  l.Value = t(tr("Volts"));
  l.Told = t(tr("The search"));
  l.Narrowed = t(tr("narrowed"));
  l.Repeated = t(tr("repeated what was known"));
  l.Fewest = t(tr("Fewest readings a halving search needs"));
  l.Mark = t(tr("Mark"));
  l.OverBudget = t(tr("more than the exercise allows"));
  l.FaultChanges = t(tr("Faults changed"));
  l.By = t(tr("By"));
  l.ByInstructor = t(tr("instructor"));
  l.ByScript = t(tr("script"));
  const std::string language = TLanguage::Current().toStdString();
  const std::string html =
      TExerciseReport::Html(l, trainee.toStdString(), FExercise->Title(language), FExercise->Task(language),
                            FSession->Marker->Result(),
                            QDateTime::currentDateTime().toString(Qt::ISODate).toStdString());
  return TUserFile::Write(path, html, error);
}

bool TInstructorBench::SaveActions(const QString& path, QString& error) const {
  if (!FSession) return false;
  FWorkspace.Program().Driver().Sync();
  return TUserFile::Write(path, FSession->Actions.Script(), error);
}

bool TInstructorBench::PlayScript(const QString& path, QString& error) {
  std::string text;
  if (!TUserFile::Read(path, TScenarioScript::MaxSize, text, error)) return false;
  TSession& s = Session();
  TScenarioScript script;
  if (!script.Parse(text, s.Catalog)) {
    error = LineError(path, *script.Error());
    return false;
  }
  // A script from outside plays operator actions; it chooses no file to
  // write, and in the trainee's window it changes no fault.
  for (const TScenarioStep& step : script.Steps()) {
    const std::string name(step.Command->Name);
    if (TExerciseMarker::WritesFile(name)) {
      error = LineError(path, {step.Line, "'" + name + "' writes a file, which a script played in the window may not do"});
      return false;
    }
    if (FRole == TRole::Trainee && TExerciseMarker::IsInstructorCommand(name)) {
      error = LineError(path, {step.Line, "'" + name + "' changes a fault, which only the instructor may do"});
      return false;
    }
  }
  TRealTimeDriver& driver = FWorkspace.Program().Driver();
  driver.Sync();
  s.Player().SetOnName([this](std::string_view element) {
    if (FSession && FSession->Marker) FSession->Marker->Name(element);
  });
  s.Player().Start(std::move(script));
  FPlaybackPaused = false;
  driver.SetAdvancer([this](std::int64_t t) { AdvanceTo(t); },
                     [this]() -> std::optional<std::int64_t> {
                       if (!FSession || FPlaybackPaused) return std::nullopt;
                       auto due = FSession->Scheduler.NextDue();
                       if (auto mine = FSession->Player().NextDue()) due = due ? std::min(*due, *mine) : *mine;
                       return due;
                     });
  driver.Sync();
  UpdatePlaybackActions();
  return true;
}

void TInstructorBench::AdvanceTo(std::int64_t t) {
  if (!FSession || FPlaybackPaused) return;
  FSession->Player().AdvanceTo(t);
  if (!FSession->Player().Playing()) QTimer::singleShot(0, this, &TInstructorBench::StopPlayback);
}

void TInstructorBench::SetPlaybackPaused(bool paused) {
  if (paused == FPlaybackPaused) return;
  TRealTimeDriver& driver = FWorkspace.Program().Driver();
  if (paused) driver.Sync();
  FPlaybackPaused = paused;
  // The clock stood still while paused: it goes on from where it stands.
  driver.Rebase();
  UpdatePlaybackActions();
}

void TInstructorBench::StepPlayback() {
  if (!FSession || !FSession->PlayerPart || !FSession->PlayerPart->Playing()) return;
  if (!FPlaybackPaused) SetPlaybackPaused(true);
  FSession->Player().Step();
  FWorkspace.Program().Driver().Rebase();
  if (!FSession->Player().Playing()) StopPlayback();
  UpdatePlaybackActions();
}

void TInstructorBench::StopPlayback() {
  if (FSession && FSession->PlayerPart) FSession->PlayerPart->Stop();
  if (FSession) FWorkspace.Program().Driver().SetAdvancer(nullptr, nullptr);
  if (FPlaybackPaused && FSession) FWorkspace.Program().Driver().Rebase();
  FPlaybackPaused = false;
  UpdatePlaybackActions();
}

void TInstructorBench::UpdatePlaybackActions() {
  const bool playing = FSession && FSession->PlayerPart && FSession->PlayerPart->Playing();
  const QSignalBlocker block(FPauseAction);
  FPauseAction->setChecked(FPlaybackPaused);
  for (QAction* a : {FPauseAction, FStepAction, FStopAction}) a->setEnabled(playing);
}

bool TInstructorBench::eventFilter(QObject* watched, QEvent* event) {
  // Withheld aids: the sheet tells nothing about its elements.
  if (event->type() == QEvent::ToolTip && AidWithheld("tips")) {
    QToolTip::hideText();
    return true;
  }
  if (event->type() == QEvent::ContextMenu && FSession && FSession->Marker && !FResultShown) {
    const QPoint at = static_cast<QContextMenuEvent*>(event)->pos();
    const TRect area = FSession->Form.im_ch->BoundsRect();
    const TControl* c = FSession->Form.ControlAtPos({at.x() + area.Left, at.y() + area.Top});
    if (c && Nameable(c->Name())) {
      const QString name = QString::fromStdString(c->Name());
      QMenu menu;
      menu.addAction(tr("Name %1 as faulty").arg(QString::fromStdString(TPointNames::OfElement(c->Name()))), this,
                     [this, name] { NameElement(name); });
      menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void TInstructorBench::AskFile(TFileUse use, const QString& title, const QString& name, const QString& filter,
                               const QString& failure,
                               const std::function<bool(const QString&, QString&)>& act) {
  const QString path = use == TFileUse::OpenExercise ? TUserFile::AskOpen(&FWorkspace, title, filter, TUserFile::TFolder::Exercises)
                       : use == TFileUse::Open ? TUserFile::AskOpen(&FWorkspace, title, filter)
                                               : TUserFile::AskSave(&FWorkspace, title, name, filter, QStringLiteral("txt"));
  QString error;
  if (!path.isEmpty() && !act(path, error)) TUserFile::Warn(&FWorkspace, failure, error);
}

void TInstructorBench::OpenExerciseFile(const QString& path) {
  QString error;
  if (MayLeaveAttempt() && !OpenExercise(path, error)) TUserFile::Warn(&FWorkspace, tr("Open exercise"), error);
}

void TInstructorBench::AskOpenExercise() {
  AskFile(TFileUse::OpenExercise, tr("Open exercise"), {}, tr("Exercises (*.exercise)"), tr("Open exercise"),
          [this](const QString& path, QString& error) { return !MayLeaveAttempt() || OpenExercise(path, error); });
}

void TInstructorBench::AskSaveActions() {
  AskFile(TFileUse::Save, tr("Save actions as a script"), QStringLiteral("actions.txt"), tr("Scripts (*.txt)"),
          tr("Save actions"),
          [this](const QString& path, QString& error) { return SaveActions(path, error); });
}

void TInstructorBench::AskPlayScript() {
  AskFile(TFileUse::Open, tr("Play script"), {}, tr("Scripts (*.txt);;All files (*)"), tr("Play script"),
          [this](const QString& path, QString& error) { return PlayScript(path, error); });
}

void TInstructorBench::AskName() {
  if (!FSession) return;
  QStringList names;
  // Listed as the sheet names them; named by the element's own name.
  std::vector<std::pair<QString, QString>> elements;
  for (const std::string& e : FSession->Form.Circuit().FaultableElements())
    elements.emplace_back(QString::fromStdString(TPointNames::OfElement(e)), QString::fromStdString(e));
  std::sort(elements.begin(), elements.end());
  for (const auto& e : elements) names << e.first;
  bool ok = false;
  const QString shown = QInputDialog::getItem(&FWorkspace, tr("Name faulty element"),
                                              tr("The element you find faulty:"), names, 0, false, &ok);
  const qsizetype chosen = names.indexOf(shown);
  if (ok && chosen >= 0) NameElement(elements[std::size_t(chosen)].second);
}

void TInstructorBench::AskSaveReport() {
  if (FTrainee.isEmpty()) {
    bool ok = false;
    FTrainee = QInputDialog::getText(&FWorkspace, tr("Report"), tr("Your name:"), QLineEdit::Normal, QString(), &ok)
                   .trimmed();
    if (!ok || FTrainee.isEmpty()) return;
  }
  const QString path = TUserFile::AskSave(&FWorkspace, tr("Save report"), QStringLiteral("report.html"),
                                          tr("Web pages (*.html)"), QStringLiteral("html"));
  QString error;
  if (!path.isEmpty() && !SaveReport(path, FTrainee, error)) TUserFile::Warn(&FWorkspace, tr("Save report"), error);
}

}  // namespace karvelin
