/*
 * Joins exercises, script playback and fault setting to the workspace's docks, menus and window.
 * User commands go to FAttempt and FPlayback, and the signals these send back update the exercise
 * dock, the window title and the actions. Both work on the parts held in FSession, which are made
 * on first need and dropped in EndSession, so FSession is null between sessions. Functions that
 * take a path return false with an error text, and the dialog functions turn that into a warning
 * box.
 */
#include "TInstructorBench.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "TBenchSession.h"
#include "TBoardView.h"
#include "TCircuit.h"
#include "TCircuitWords.h"
#include "TDockRegistry.h"
#include "TExercise.h"
#include "TExerciseBrowser.h"
#include "TExerciseMarker.h"
#include "TExercisePanel.h"
#include "TExerciseFile.h"
#include "TInstructorPanel.h"
#include "TNamingMenu.h"
#include "TLanguage.h"
#include "TMainWindow.h"
#include "TProgram.h"
#include "TScenarioCommand.h"
#include "TScenarioScript.h"
#include "TScriptPlayer.h"
#include "TSelection.h"
#include "TSessionContext.h"
#include "TTimingChartPanel.h"
#include "TUserFile.h"
#include "TWorkspace.h"
#include "TWorkspaceMenus.h"
#include "Unit1.h"

namespace karvelin {

namespace {

// The exercise dock follows the trainee's progress at this pace.
constexpr int kProgressMs = 250;

}  // namespace

// Connections made here last as long as the bench; those tied to one session are made in
// BeginSession. The workspace is held by reference, also in the restart callback, so it must
// outlive the bench.
TInstructorBench::TInstructorBench(TWorkspace& workspace, TRole role)
    : FWorkspace(workspace), FAttempt(role, workspace.Aids(), [&workspace] { workspace.Program().Restart(); }) {
  setObjectName("InstructorBench");
  TDockRegistry& docks = workspace.Docks();
  TWorkspaceMenus& menus = workspace.Menus();
  // The dock's content can be asked for before BeginSession has run, so the maker goes through
  // Session(), which creates the parts if they are not there yet.
  FChartDock = docks.AddForSessions(
      tr("Timing chart"), "TimingChartDock",
      [this](TSessionContext& c) { return new TTimingChartPanel(Session(c).Recorder); }, Qt::BottomDockWidgetArea);

  FExercisePanel = new TExercisePanel;
  FExerciseDock = new QDockWidget(tr("Exercise"));
  FExerciseDock->setObjectName("ExerciseDock");
  FExerciseDock->setWidget(FExercisePanel);
  docks.Add(FExerciseDock, Qt::RightDockWidgetArea, false);
  connect(FExercisePanel, &TExercisePanel::nameRequested, this, &TInstructorBench::AskName);
  connect(FExercisePanel, &TExercisePanel::finishRequested, this, &TInstructorBench::FinishExercise);
  connect(FExercisePanel, &TExercisePanel::reportRequested, this, &TInstructorBench::AskSaveReport);
  // The dock follows the attempt's signals and not the commands that caused them, so it is updated
  // the same way whether an exercise was opened from the menu, the browser or a direct call.
  connect(&FAttempt, &TExerciseAttempt::opened, this, &TInstructorBench::ShowOpened);
  connect(&FAttempt, &TExerciseAttempt::closed, this, &TInstructorBench::ShowClosed);
  connect(&FAttempt, &TExerciseAttempt::progressed, FExercisePanel, &TExercisePanel::ShowProgress);
  connect(&FAttempt, &TExerciseAttempt::finished, this, &TInstructorBench::ShowResult);
  connect(&FAttempt, &TExerciseAttempt::nameableChanged, this, &TInstructorBench::UpdateNameAction);

  // Naming the element shown in the element details, while an exercise is open.
  FNameAction = new QAction(tr("Name as faulty"), this);
  FNameAction->setObjectName("actionNameSelected");
  FNameAction->setToolTip(tr("Name the element shown here as faulty in the exercise"));
  connect(FNameAction, &QAction::triggered, this, [this] {
    if (const std::string& selected = FWorkspace.Selection().Element(); !selected.empty())
      NameElement(QString::fromStdString(selected));
  });
  workspace.AddElementCommand(FNameAction);
  // The meter names a wire it finds broken.
  workspace.SetNaming({[this] { return AttemptRunning(); }, [this](const std::string& place) { FAttempt.Name(place); }});

  // The instructor's panel, in the instructor's window only: in the
  // Instructor menu, closed at start, its content made when first opened in
  // a session.
  if (role == TRole::Instructor) {
    workspace.setWindowTitle(tr("Karvelin — instructor"));
    // FPanelDock stays null in the trainee's window; EndSession relies on that when it removes the
    // panel.
    FPanelDock = docks.AddUnlistedForSessions(
        tr("Instructor's panel"), "InstructorDock",
        [this](TSessionContext& c) {
          // The panel keeps a reference to this circuit, which is why EndSession deletes the panel
          // while the session still stands.
          return new TInstructorPanel(c.Form.Circuit(),
                                      [this](const std::string& command) { return RunInstructorCommand(command); });
        },
        Qt::LeftDockWidgetArea);
    // The dock's own toggle action serves as the menu entry, so its check mark follows the dock
    // even when the user closes it by its title bar.
    QAction* panel = FPanelDock->toggleViewAction();
    panel->setObjectName("actionInstructorPanel");
    panel->setText(tr("Instructor's &panel"));
    menus.Instructor()->addAction(panel);
  }

  // File: exercises, the operator's actions, scripts.
  QMenu* file = menus.File();
  // Makes an action that runs a member function and inserts it before `at`; a null `at` appends
  // it. Repeated inserts before Quit keep the order of the calls, so the first one added stands
  // highest. An empty key sets no shortcut.
  auto add = [&](QMenu* menu, QAction* at, const char* name, const QString& text, const QKeySequence& key,
                 void (TInstructorBench::*run)()) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, run);
    menu->insertAction(at, a);
    return a;
  };
  QAction* open = add(file, menus.Quit, "actionOpenExercise", tr("Open &exercise…"), QKeySequence(Qt::CTRL | Qt::Key_E),
                      &TInstructorBench::AskOpenExercise);
  // The installed exercises, listed; where opening one is not the trainee's
  // to do (in a class), neither is choosing one.
  QAction* browse = add(file, menus.Quit, "actionBrowseExercises", tr("&Browse exercises…"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), &TInstructorBench::AskBrowseExercises);
  // Browsing opens exercises too, so it is enabled and disabled together with Open. Both start
  // enabled, and from then on the signal carries each change.
  connect(open, &QAction::enabledChanged, browse, &QAction::setEnabled);
  add(file, menus.Quit, "actionSaveActions", tr("Save &actions…"), QKeySequence(), &TInstructorBench::AskSaveActions);
  add(file, menus.Quit, "actionPlayScript", tr("&Play script…"), QKeySequence(), &TInstructorBench::AskPlayScript);
  file->insertSeparator(menus.Quit);

  QMenu* simulation = menus.Simulation();
  simulation->addSeparator();
  FPauseAction = new QAction(tr("Pause playback"), this);
  FPauseAction->setObjectName("actionPausePlayback");
  FPauseAction->setShortcut(QKeySequence(Qt::Key_F7));
  FPauseAction->setCheckable(true);
  // This fires on a setChecked from code as well as on a click, so UpdatePlaybackActions has to
  // block it.
  connect(FPauseAction, &QAction::toggled, this, &TInstructorBench::SetPlaybackPaused);
  simulation->addAction(FPauseAction);
  FStepAction = add(simulation, nullptr, "actionStepPlayback", tr("Step playback"), QKeySequence(Qt::Key_F8),
                    &TInstructorBench::StepPlayback);
  FStopAction = add(simulation, nullptr, "actionStopPlayback", tr("Stop playback"), QKeySequence(),
                    &TInstructorBench::StopPlayback);
  connect(&FPlayback, &TScriptPlayback::changed, this, &TInstructorBench::UpdatePlaybackActions);
  // No change has been signalled yet, so the first state of the three actions is set by hand.
  UpdatePlaybackActions();

  connect(&workspace, &TWorkspace::sessionStarted, this, &TInstructorBench::BeginSession);
  // A quit or a restart during an attempt asks first.
  workspace.SetLeaveCheck([this] { return MayLeaveAttempt(); });
  connect(&workspace, &TWorkspace::sessionEnding, this, &TInstructorBench::EndSession);
  // Whether the action is enabled depends on the selection as well as on the attempt, so both
  // refresh it.
  FSelectionTold = workspace.Selection().Subscribe([this] { UpdateNameAction(); });
  // The timer is not stopped between sessions or while no exercise is open, so Update has to
  // accept being called then.
  auto* progress = new QTimer(this);
  connect(progress, &QTimer::timeout, &FAttempt, &TExerciseAttempt::Update);
  progress->start(kProgressMs);
  // A session that began before the bench was made has already sent its sessionStarted, so it is
  // taken up here.
  if (workspace.InSession()) BeginSession();
}

// The leave check and the naming callbacks capture the bench, so they are withdrawn from the
// workspace before anything is taken down. EndSession then does nothing if the session has already
// ended.
TInstructorBench::~TInstructorBench() {
  FWorkspace.SetLeaveCheck(nullptr);
  FWorkspace.SetNaming({});
  EndSession();
}

// Serves both as the workspace's check before a quit or restart and as the question before another
// exercise is opened. With no attempt running it answers true without asking.
bool TInstructorBench::MayLeaveAttempt() {
  if (!AttemptRunning()) return true;
  QMessageBox box(QMessageBox::Question, tr("Exercise not finished"),
                  tr("The exercise \"%1\" is not finished. Leaving it now loses the attempt.")
                      .arg(QString::fromStdString(Exercise()->Title(TLanguage::Current().toStdString()))),
                  QMessageBox::NoButton, &FWorkspace);
  // The title comes from an exercise file; as plain text, any markup in it is shown literally and
  // not rendered.
  box.setTextFormat(Qt::PlainText);
  box.setObjectName("LeaveAttemptQuestion");
  QPushButton* leave = box.addButton(tr("Leave the exercise"), QMessageBox::DestructiveRole);
  // Enter keeps the attempt because this button is the default. As the only button with the reject
  // role it also answers Escape, so dismissing the box counts as staying.
  box.setDefaultButton(box.addButton(tr("Go on with it"), QMessageBox::RejectRole));
  box.exec();
  return box.clickedButton() == leave;
}

TTimingRecorder* TInstructorBench::Recorder() const { return FSession ? &FSession->Recorder : nullptr; }
TActionRecorder* TInstructorBench::Actions() const { return FSession ? &FSession->Actions : nullptr; }
TScriptPlayer* TInstructorBench::Player() const { return FSession ? FSession->PlayerIfMade() : nullptr; }
TExerciseMarker* TInstructorBench::Marker() const { return FSession ? FSession->Marker() : nullptr; }

// Returns the same parts until EndSession resets them, and uses the context only when it makes
// them. The reset must therefore come before the next session's first call, or the old session's
// parts would be handed out.
TBenchSession& TInstructorBench::Session(TSessionContext& context) {
  // The docks' content may be made before the session is begun here.
  if (!FSession) FSession = std::make_unique<TBenchSession>(context.Form, context.Scheduler, context.Meter);
  return *FSession;
}

// Needs a workspace that is in a session, since the context is used without a test. The attempt
// and the playback are given the same parts and the same driver, so they act on one circuit and
// one clock.
void TInstructorBench::BeginSession() {
  TSessionContext& c = *FWorkspace.Context();
  TBenchSession& s = Session(c);
  FAttempt.BeginSession(s, c.Driver);
  FPlayback.BeginSession(s, c.Driver);
  // EndSession leaves this connection in place, so the handler looks FSession up at each
  // measurement and does nothing once it is gone.
  connect(&c, &TSessionContext::measured, this, [this](int black, int red) {
    if (FSession && FSession->OnMeasure) FSession->OnMeasure(black, red);
  });
  UpdateNameAction();
  TBoardView& board = c.Window.Board();
  board.installEventFilter(this);
  // Clicks on the sheet are actions too; a right click names an element.
  FClickWatch = connect(&board, &TBoardView::clicked, this, [&s](TPoint p) {
    // The click is relative to the sheet image, while ControlAtPos is given form positions, so the
    // image's corner is added. With the image at Left 8 and Top 40, a click at (100, 50) is looked
    // up at (108, 90).
    const TRect area = s.Form.im_ch->BoundsRect();
    const TControl* hit = s.Form.ControlAtPos({p.X + area.Left, p.Y + area.Top});
    // A click that hits no control is still recorded, under the name of the sheet image.
    s.Actions.Click(hit ? hit->Name() : s.Form.im_ch->Name());
  });
}

// Takes the session down in the reverse sense of BeginSession: whatever uses the parts lets go
// first, and the parts go last. A second call returns at once.
void TInstructorBench::EndSession() {
  if (!FSession) return;
  FPlayback.EndSession();
  // The click handler holds a reference into the session's parts, so it must be cut before they
  // are destroyed.
  disconnect(FClickWatch);
  // The chart and the panel go before the model they work on.
  delete FChartDock->widget();
  // The widget is null if the panel was never opened in this session, and deleting null does
  // nothing.
  if (FPanelDock) delete FPanelDock->widget();
  FAttempt.EndSession();
  FSession.reset();
  UpdateNameAction();
}

// `text` first holds the file's raw content and then the opened exercise. Every file passes
// through Unseal, whose input is moved away, so `text` must not be used after a false return.
bool TInstructorBench::ReadExercise(const QString& path, std::string& text, QString& error) {
  if (!TUserFile::Read(path, TExercise::MaxSize, text, error)) return false;
  std::optional<std::string> opened = TExerciseFile::Unseal(std::move(text), path, error);
  if (!opened) return false;
  text = std::move(*opened);
  return true;
}

// Does not ask about a running attempt; OpenExerciseFile and AskOpenExercise do that before
// calling it. The dock and the title are updated through the attempt's opened signal.
bool TInstructorBench::OpenExercise(const QString& path, QString& error) {
  std::string text;
  if (!ReadExercise(path, text, error)) return false;
  if (!FSession) return false;
  return FAttempt.Open(text, path, error);
}

// The browser is given ReadExercise, so it reads files just as opening does. A running attempt is
// asked about only after a choice, in OpenExerciseFile, so merely looking through the list costs
// nothing.
void TInstructorBench::BrowseExercises(const QString& folder) {
  if (!FSession) return;
  TExerciseBrowser browser(folder, FSession->Catalog, TLanguage::Current(), &TInstructorBench::ReadExercise,
                           &FWorkspace);
  if (browser.exec() == QDialog::Accepted) OpenExerciseFile(browser.Chosen());
}

// Uses Exercise() without a test, so the attempt must have its exercise in place before it signals
// opened.
void TInstructorBench::ShowOpened() {
  const std::string language = TLanguage::Current().toStdString();
  FExercisePanel->SetExercise(Exercise(), TLanguage::Current());
  // The window says which exercise is open (Qt adds the program's name).
  FWorkspace.setWindowTitle(QString::fromStdString(Exercise()->Title(language)));
  FExerciseDock->show();
  FExerciseDock->raise();
}

void TInstructorBench::ShowClosed() {
  FExercisePanel->SetExercise(nullptr, {});
  FWorkspace.setWindowTitle(QStringLiteral("Karvelin"));
}

// The dock shows every result, but the status bar repeats only a solved one, for 10 seconds.
void TInstructorBench::ShowResult(const TExerciseResult& result) {
  FExercisePanel->ShowResult(result);
  if (result.Solved) FWorkspace.statusBar()->showMessage(TExercisePanel::ResultText(result), 10000);
}

// The action is visible while an exercise is open but enabled only while the attempt runs and the
// selected element may be named. After finishing, it can thus stay in view, disabled. The session
// context, if there is one, is told so that others can refresh too.
void TInstructorBench::UpdateNameAction() {
  const std::string& selected = FWorkspace.Selection().Element();
  FNameAction->setVisible(Exercise() != nullptr);
  FNameAction->setEnabled(AttemptRunning() && !selected.empty() && Nameable(selected));
  if (TSessionContext* context = FWorkspace.Context()) emit context->namingChanged();
}

// Checks the whole script before playing any of it, so a refused script has changed nothing. True
// means that playback has started, not that it has ended.
bool TInstructorBench::PlayScript(const QString& path, QString& error) {
  std::string text;
  if (!TUserFile::Read(path, TScenarioScript::MaxSize, text, error)) return false;
  if (!FSession) return false;
  TScenarioScript script;
  if (!script.Parse(text, FSession->Catalog)) {
    error = TUserFile::LineError(path, script.Error()->Line, TCircuitWords::Script(script.Error()->Text));
    return false;
  }
  // A script from outside plays operator actions; it chooses no file to
  // write, and in the trainee's window it changes no fault.
  for (const TScenarioStep& step : script.Steps()) {
    const std::string name(step.Command->Name);
    if (TExerciseMarker::WritesFile(name)) {
      error = TUserFile::LineError(
          path, step.Line,
          tr("'%1' writes a file, which a script played in the window may not do").arg(QString::fromStdString(name)));
      return false;
    }
    // The same script may pass in the instructor's window, where commands that change faults are
    // allowed.
    if (Role() == TRole::Trainee && TExerciseMarker::IsInstructorCommand(name)) {
      error = TUserFile::LineError(
          path, step.Line, tr("'%1' changes a fault, which only the instructor may do").arg(QString::fromStdString(name)));
      return false;
    }
  }
  // The callback runs long after this function has returned, so it looks up the session and its
  // marker at each naming and skips the naming when either is missing.
  FPlayback.Play(std::move(script), [this](std::string_view element) {
    if (FSession && FSession->Marker()) FSession->Marker()->Name(element);
  });
  return true;
}

// Without the blocker, setting the check mark would send toggled and so call SetPlaybackPaused
// from within an update about the playback itself.
void TInstructorBench::UpdatePlaybackActions() {
  const QSignalBlocker block(FPauseAction);
  FPauseAction->setChecked(FPlayback.Paused());
  for (QAction* a : {FPauseAction, FStepAction, FStopAction}) a->setEnabled(FPlayback.Playing());
}

// Sees the board's events before the board does; true keeps an event from it.
bool TInstructorBench::eventFilter(QObject* watched, QEvent* event) {
  // Withheld aids: the sheet tells nothing about its elements.
  if (event->type() == QEvent::ToolTip && AidWithheld("tips")) {
    // A tip already on screen is taken down as well as the new one being held back.
    QToolTip::hideText();
    return true;
  }
  // The running attempt is tested first because Offer needs FSession. When Offer finds nothing to
  // name, the event goes on to the board as usual.
  if (event->type() == QEvent::ContextMenu && AttemptRunning() &&
      TNamingMenu::Offer(
          *static_cast<QContextMenuEvent*>(event), FSession->Form,
          [this](const std::string& element) { return Nameable(element); },
          [this](const std::string& element) { NameElement(QString::fromStdString(element)); }))
    return true;
  return QObject::eventFilter(watched, event);
}

// An empty path means the user cancelled, which ends quietly. `act` must return true whenever no
// warning is due, which includes the user's own refusal. `name` is used only for saving.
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

// Choosing to stay with the running attempt returns true, so AskFile shows no warning for it.
void TInstructorBench::AskOpenExercise() {
  AskFile(TFileUse::OpenExercise, tr("Open exercise"), {}, tr("Exercises (*.exercise)"), tr("Open exercise"),
          [this](const QString& path, QString& error) { return !MayLeaveAttempt() || OpenExercise(path, error); });
}

void TInstructorBench::AskBrowseExercises() { BrowseExercises(TUserFile::Folder(TUserFile::TFolder::Exercises)); }

void TInstructorBench::AskSaveActions() {
  AskFile(TFileUse::Save, tr("Save actions as a script"), QStringLiteral("actions.txt"), tr("Scripts (*.txt)"),
          tr("Save actions"),
          [this](const QString& path, QString& error) { return SaveActions(path, error); });
}

void TInstructorBench::AskPlayScript() {
  AskFile(TFileUse::Open, tr("Play script"), {}, tr("Scripts (*.txt);;All files (*)"), tr("Play script"),
          [this](const QString& path, QString& error) { return PlayScript(path, error); });
}

// Unlike the context menu, this list is not narrowed by Nameable, so the attempt can receive any
// element that can be faulty.
void TInstructorBench::AskName() {
  if (!FSession) return;
  if (const std::optional<std::string> element = TNamingMenu::Ask(&FWorkspace, FSession->Form))
    NameElement(QString::fromStdString(*element));
}

// The name is asked once and kept for later reports. Cancelling, or entering only spaces, leaves
// it empty, so the question comes again next time.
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
