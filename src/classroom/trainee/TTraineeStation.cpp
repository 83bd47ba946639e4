/*
 * Turns the program's main window into a station of a class and back again. Join creates the
 * TStationNode with callbacks that restart the program and lend its new window, and Leave undoes
 * what Join set up. FNode is the mark of being joined, and slots that may outlive it test it
 * first. Clicks, readings and names go to the node; a timer calls Follow, which brings the node up
 * to date and then redraws the dock from the engine's state. FFrozen, FMessageSeen and FRefused
 * decide what the bar and the connection line show.
 */
#include "TTraineeStation.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDockWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdio>

#include "TAidsState.h"
#include "TBoardView.h"
#include "TClassJoinDialog.h"
#include "TDeskWindow.h"
#include "TExercise.h"
#include "TExercisePanel.h"
#include "TExerciseResult.h"
#include "TLanguage.h"
#include "TMainWindow.h"
#include "TNamingMenu.h"
#include "TProgram.h"
#include "TStationNode.h"
#include "TSessionContext.h"
#include "TWorkspace.h"
#include "TWorkspaceMenus.h"
#include "TDockRegistry.h"
#include "Unit1.h"

namespace karvelin {

namespace {

// How often the dock follows the attempt, and the station says what changed
// on the sheet.
constexpr int kFollowMs = 250;

// What the trainee does not do while the instructor sets the work.
const char* const kWorkActions[] = {"actionRestart", "actionOpenExercise", "actionPlayScript", "actionPause",
                                    "actionStep"};

// A command of the window by its name: the workspace's own, or one another
// part put in its menus.
QAction* Command(TWorkspace& workspace, const char* name) {
  // The workspace's own action wins. The menus are searched by object name without entering
  // submenus, and null means that no such action exists.
  if (QAction* a = workspace.Action(name)) return a;
  for (QMenu* menu : {workspace.Menus().File(), workspace.Menus().Simulation()})
    for (QAction* a : menu->actions())
      if (a->objectName() == QLatin1String(name)) return a;
  return nullptr;
}

// `c` with the details `given` over it (those given: not empty).
TClassCredentials Over(TClassCredentials c, const TClassCredentials& given) {
  // The pointers lead into the by-value copy `c`, so the caller's credentials stay untouched. A
  // given port of 0 counts as not given. Password and role remain those of `c`.
  for (auto [field, value] : {std::pair{&c.Host, given.Host}, {&c.Class, given.Class}, {&c.User, given.User},
                              {&c.CaFile, given.CaFile}})
    if (!value.isEmpty()) *field = value;
  if (given.Port > 0) c.Port = given.Port;
  return c;
}

}  // namespace

// selfStudy may be null. The widgets are built first, because the closing ShowConnection and
// ShowExercise calls write into them to show the state outside a class.
TTraineeStation::TTraineeStation(TWorkspace& workspace, QDockWidget* selfStudy)
    : FWorkspace(workspace), FSelfStudy(selfStudy) {
  setObjectName("TraineeStation");
  QMenu* file = workspace.Menus().File();
  // Each insertion goes directly before Quit, which gives the order Join, Leave, separator, Quit.
  QAction* before = workspace.Menus().Quit;
  FJoinAction = new QAction(tr("&Join a class…"), this);
  FJoinAction->setObjectName("actionJoinClass");
  connect(FJoinAction, &QAction::triggered, this, [this] { AskJoin(); });
  FLeaveAction = new QAction(tr("&Leave the class"), this);
  FLeaveAction->setObjectName("actionLeaveClass");
  FLeaveAction->setEnabled(false);
  connect(FLeaveAction, &QAction::triggered, this, &TTraineeStation::Leave);
  file->insertAction(before, FJoinAction);
  file->insertAction(before, FLeaveAction);
  file->insertSeparator(before);

  // The Class dock: the connection, the exercise, the instructor's messages.
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  FConnection = new QLabel;
  FConnection->setObjectName("ClassConnection");
  FConnection->setWordWrap(true);
  // The text includes names and the broker's reason, which must not be taken for markup.
  FConnection->setTextFormat(Qt::PlainText);
  layout->addWidget(FConnection);
  FJoinButton = new QPushButton;
  FJoinButton->setObjectName("ClassJoinButton");
  // One button for both ways; ShowConnection keeps its label in step with FNode.
  connect(FJoinButton, &QPushButton::clicked, this, [this] {
    if (Joined()) Leave();
    else AskJoin();
  });
  layout->addWidget(FJoinButton, 0, Qt::AlignLeft);
  FExercisePanel = new TExercisePanel;
  FExercisePanel->setObjectName("ClassExercisePanel");
  // The instructor ends the attempt and keeps its record.
  FExercisePanel->FinishButton().hide();
  FExercisePanel->ReportButton().hide();
  connect(FExercisePanel, &TExercisePanel::nameRequested, this, &TTraineeStation::AskName);
  layout->addWidget(FExercisePanel, 3);
  auto* said = new QLabel(tr("Messages from the instructor"));
  QFont bold = said->font();
  bold.setBold(true);
  said->setFont(bold);
  layout->addWidget(said);
  FMessages = new QListWidget;
  FMessages->setObjectName("ClassMessages");
  FMessages->setWordWrap(true);
  layout->addWidget(FMessages, 1);
  FDock = new QDockWidget(tr("Class"));
  FDock->setObjectName("ClassDock");
  FDock->setWidget(page);
  workspace.Docks().Add(FDock, Qt::RightDockWidgetArea, false);

  // The instructor's message, above the sheet: seen at once, in nobody's way.
  FBanner = new QDockWidget(&workspace);
  FBanner->setObjectName("ClassMessageBar");
  // The bar cannot be closed, moved or floated, and the empty widget takes the place of its title.
  // Only ShowBanner decides when it is seen.
  FBanner->setFeatures(QDockWidget::NoDockWidgetFeatures);
  FBanner->setTitleBarWidget(new QWidget(FBanner));
  auto* bar = new QFrame;
  bar->setObjectName("ClassMessageFrame");
  bar->setStyleSheet(QStringLiteral("#ClassMessageFrame { background: #fff3b0; border: 1px solid #d8b200; }"
                                    "#ClassMessageFrame QLabel { color: #202020; }"));
  auto* row = new QHBoxLayout(bar);
  auto* lines = new QVBoxLayout;
  FBannerFrozen = new QLabel(tr("The instructor has frozen your station: the sheet does not answer until they resume."));
  FBannerFrozen->setObjectName("ClassFrozenText");
  FBannerFrozen->setWordWrap(true);
  FBannerText = new QLabel;
  FBannerText->setObjectName("ClassMessageText");
  FBannerText->setWordWrap(true);
  FBannerText->setTextFormat(Qt::PlainText);
  QFont big = FBannerText->font();
  // A font set in pixels reports a point size of -1, so its pixel size is scaled instead, in whole
  // numbers: 13 * 115 / 100 gives 14.
  if (big.pointSizeF() > 0) big.setPointSizeF(big.pointSizeF() * 1.15);
  else big.setPixelSize(big.pixelSize() * 115 / 100);
  FBannerText->setFont(big);
  QFont heavy = big;
  heavy.setBold(true);
  FBannerFrozen->setFont(heavy);
  lines->addWidget(FBannerFrozen);
  lines->addWidget(FBannerText);
  row->addLayout(lines, 1);
  FBannerSeen = new QPushButton(tr("OK"));
  FBannerSeen->setObjectName("ClassMessageSeen");
  // Only marks the message as seen. ShowBanner then keeps the bar open if the station is frozen.
  connect(FBannerSeen, &QPushButton::clicked, this, [this] {
    FMessageSeen = true;
    ShowBanner();
  });
  row->addWidget(FBannerSeen, 0, Qt::AlignTop);
  FBanner->setWidget(bar);
  workspace.addDockWidget(Qt::TopDockWidgetArea, FBanner);
  FBanner->hide();
  // The window's arrangement, restored when it opens, may have the bar open
  // from a message of an earlier run: it shows only what this run has to say.
  QTimer::singleShot(0, this, &TTraineeStation::ShowBanner);

  // A window started afresh under the station, other than by the station
  // itself, ends its part in the class.
  connect(&workspace, &TWorkspace::sessionEnding, this, [this] {
    // FRestarting is set while the station itself restarts the program for an exercise; without
    // this test every new exercise would end the stay in the class.
    if (!FNode || FRestarting) return;
    Leave();
    // FRefused carries this reason too, since ShowConnection puts it before all else. Leave has
    // already redrawn the line, so it is drawn again.
    FRefused = tr("You left the class: the window was started afresh.");
    ShowConnection();
  });
  // While a class's exercise runs, what the trainee names (from the meter's
  // panel too: a wire between the leads) goes to it; otherwise to whoever
  // named before (the bench, for the trainee's own exercises).
  FOwnNaming = workspace.Naming();
  // Both handlers decide at the moment of the call, so naming goes back to the former holder when
  // an attempt ends or is frozen, with nothing to register again. The former handlers may be empty
  // and are tested before use.
  workspace.SetNaming({[this] { return ClassNaming() || (FOwnNaming.Open && FOwnNaming.Open()); },
                       [this](const std::string& place) {
                         if (ClassNaming()) NameElement(place);
                         else if (FOwnNaming.Name) FOwnNaming.Name(place);
                       }});
  FFollow = new QTimer(this);
  FFollow->setInterval(kFollowMs);
  connect(FFollow, &QTimer::timeout, this, &TTraineeStation::Follow);
  ShowConnection();
  ShowExercise();
}

// Leave comes first, while the widgets it updates still exist. The naming handlers capture this
// object, so the former ones must be back in place before it is gone.
TTraineeStation::~TTraineeStation() {
  Leave();
  FWorkspace.SetNaming(FOwnNaming);
}

// True only when joined, with an attempt running and the station not frozen.
bool TTraineeStation::ClassNaming() const {
  return FNode && FNode->Engine().Phase() == TStationEngine::TPhase::Running && !FFrozen;
}

// Follow calls this on every tick, so the signal goes out only on a change. FNamingTold is set
// beforehand, so a slot that leads back here finds nothing new.
void TTraineeStation::TellNaming() {
  if (ClassNaming() == FNamingTold) return;
  FNamingTold = ClassNaming();
  if (TSessionContext* context = FWorkspace.Context()) emit context->namingChanged();
}

// With a file that reads, the station joins without a dialog, and details given separately
// override the file's. Otherwise the dialog opens with the same arguments; AskJoin reads the file
// again, so a reading error is shown there. The arguments are captured by value because the timer
// fires after this call has returned.
void TTraineeStation::JoinAtStart(const TClassCredentials& given, const QString& credentialsFile,
                                  const QString& trainee) {
  QString error;
  std::optional<TClassCredentials> c;
  if (!credentialsFile.isEmpty()) c = TClassJoinDialog::ReadFile(credentialsFile, error);
  if (c) {
    if (Join(Over(*c, given), trainee, error)) return;
  }
  // After the window is up, so that the dialog opens over it.
  QTimer::singleShot(0, this, [this, given, credentialsFile, trainee] { AskJoin(given, credentialsFile, trainee); });
}

// Later sources override earlier ones: remembered fields, then the file, then `given`. With 8883
// remembered, a file without a port (0) leaves 8883, and a given port of 1884 replaces it.
void TTraineeStation::AskJoin(const TClassCredentials& given, const QString& credentialsFile, const QString& trainee) {
  TClassJoinDialog dialog(&FWorkspace);
  dialog.Recall();
  if (!credentialsFile.isEmpty()) {
    QString error;
    if (const std::optional<TClassCredentials> c = TClassJoinDialog::ReadFile(credentialsFile, error)) {
      dialog.Fill(*c);
      dialog.SetCredentialsFile(credentialsFile);
    } else {
      dialog.ShowError(error);
    }
  }
  // Filling from `given` alone would blank every text it lacks, the password included, so it is
  // first laid over what the dialog already holds.
  dialog.Fill(Over(dialog.Credentials(), given));
  if (!trainee.isEmpty()) dialog.SetTrainee(trainee);
  dialog.FocusFirstMissing();
  // After a failed join the same dialog opens again with its fields intact. Details are remembered
  // only once a join has succeeded.
  while (dialog.exec() == QDialog::Accepted) {
    QString error;
    if (Join(dialog.Credentials(), dialog.Trainee(), error)) {
      dialog.Remember();
      return;
    }
    if (error.isEmpty()) return;  // the trainee kept their own exercise
    dialog.ShowError(error);
  }
}

// Returns false with an empty error when MayLeave says no, which AskJoin takes as a cancel. The
// details are checked first, so incomplete ones never get as far as that question or cost the
// trainee the present class.
bool TTraineeStation::Join(const TClassCredentials& credentials, const QString& trainee, QString& error) {
  error = TClassJoinDialog::Check(credentials);
  if (!error.isEmpty()) return false;
  if (!FWorkspace.MayLeave()) return false;
  // Does nothing when not joined. A former class must be left before its state is reset below, so
  // that nothing of it shows in the new one.
  Leave();
  FCredentials = credentials;
  FRefused.clear();
  FConnected = false;
  FFrozen = false;
  FShownAttempt.clear();
  FResultShown = false;
  // Makes the window for an exercise by restarting the program. Lend and TDeskWindow come after
  // the restart, because they take the board, form and meter from the session then present.
  auto windows = [this]() -> std::unique_ptr<TStationWindow> {
    FRestarting = true;
    FWorkspace.Program().Restart();
    FRestarting = false;
    Lend();
    return std::make_unique<TDeskWindow>(FWorkspace.Program(), FWorkspace.Context()->Meter);
  };
  // Looked up on each call and not kept, since the driver wanted is that of the present window.
  auto driver = [this]() -> TRealTimeDriver& { return FWorkspace.Program().Driver(); };
  // Without a trainee's name the station's own stands in, such as "station-07".
  const QString name = trainee.isEmpty() ? credentials.User : trainee;
  FNode = std::make_unique<TStationNode>(credentials, name.toStdString(), windows, driver);
  if (!FOutboxFolder.isEmpty()) FNode->KeepResultsIn(FOutboxFolder);
  FNode->OnLog = [](const QString& text) { std::fprintf(stderr, "karvelin: class: %s\n", qPrintable(text)); };
  // Reaching the broker clears an old refusal, which would otherwise keep hiding the connected
  // state.
  FNode->OnConnection = [this](bool up) {
    FConnected = up;
    if (up) FRefused.clear();
    ShowConnection();
  };
  // Leave destroys FNode, and with it the callback running here, so it waits for the event loop.
  // The reason is set and drawn once more after Leave.
  FNode->OnRefused = [this](const QString& why) {
    FRefused = tr("The class's broker refused this station (%1). Check the station's name and password.").arg(why);
    // Not from inside the link's own call.
    QTimer::singleShot(0, this, [this] {
      const QString refused = FRefused;
      Leave();
      FRefused = refused;
      ShowConnection();
    });
  };
  FNode->OnMessage = [this](const QString& text) { ShowMessage(text); };
  // Whether the station is frozen is asked of the engine and not inferred from the command, so a
  // repeated freeze changes nothing and a new exercise brings the right state with it.
  FNode->OnCommand = [this](const TClassMessage& command) {
    if (command.Kind() == "exercise") ShowExercise();
    if (command.Kind() == "freeze" || command.Kind() == "resume" || command.Kind() == "exercise")
      SetFrozen(FNode->Engine().Frozen());
    Follow();
  };
  // The callbacks are set before this call so that what happens during it reaches them. On failure
  // FNode must become null again, or the station would count as joined.
  if (!FNode->Start(error)) {
    FNode.reset();
    error = tr("Cannot join the class: %1").arg(error);
    ShowConnection();
    return false;
  }
  // Done only after a successful start, so a failed join does not take the trainee's own actions
  // away.
  SetWorkActions(false);
  // The self-study exercise dock has nothing to say in a class.
  if (FSelfStudy) FSelfStudy->hide();
  FDock->show();
  FDock->raise();
  FFollow->start();
  ShowConnection();
  ShowExercise();
  return true;
}

// Does nothing when not joined, so callers need not ask. The sheet is unfrozen while the node
// still exists, because SetFrozen may run Follow. The node says goodbye before it is destroyed,
// and the redraws come after that so that they find FNode null. An unread message leaves the bar
// but stays in the list.
void TTraineeStation::Leave() {
  if (!FNode) return;
  FFollow->stop();
  SetFrozen(false);
  WithholdAids(nullptr);
  FNode->Leave();
  FNode.reset();
  FConnected = false;
  SetWorkActions(true);
  FMessageSeen = true;
  ShowBanner();
  ShowConnection();
  ShowExercise();
}

// The frozen line has no button of its own: with the station frozen and the message seen, the bar
// shows that line alone, without OK, until the station is resumed.
void TTraineeStation::ShowBanner() {
  FBannerFrozen->setVisible(FFrozen);
  FBannerText->setVisible(!FMessageSeen);
  FBannerSeen->setVisible(!FMessageSeen);
  FBanner->setVisible(FFrozen || !FMessageSeen);
}

// Runs once for each window made, after the restart. The event filter brings right clicks on the
// board to eventFilter.
void TTraineeStation::Lend() {
  TBoardView& board = FWorkspace.Program().MainWindow().Board();
  board.installEventFilter(this);
  // Clicks on the sheet are the trainee's actions, and the console's copy
  // of the sheet clicks there too.
  connect(&board, &TBoardView::clicked, this, [this](TPoint p) {
    // This connection can outlast the stay in the class; without a node the click is ignored.
    if (!FNode) return;
    TForm1& form = FWorkspace.Program().Form1();
    // The click is relative to im_ch, while ControlAtPos takes form coordinates. With im_ch at
    // (10, 20), a click at (5, 7) becomes (15, 27). Where no control is found, im_ch itself counts
    // as clicked.
    const TRect area = form.im_ch->BoundsRect();
    const TControl* c = form.ControlAtPos({p.X + area.Left, p.Y + area.Top});
    FNode->Engine().Clicked(c ? c->Name() : form.im_ch->Name());
  });
  // The readings taken with the meter on the sheet are marked in the class's
  // exercise, as in self-study (the meter's tool is withheld where the
  // exercise allows no meter).
  connect(FWorkspace.Context(), &TSessionContext::measured, this, [this](int black, int red) {
    if (!FNode) return;
    std::string why;
    // Only a reading that was accepted refreshes the panel at once; the reason for a refusal is
    // not shown.
    if (FNode->Measured(black, red, why)) Follow();
  });
}

void TTraineeStation::SetWorkActions(bool enabled) {
  // Names without an action are skipped. actionStep stays disabled even when the others are given
  // back; the string_view makes the comparison one of text, not of pointers.
  for (const char* name : kWorkActions)
    if (QAction* a = Command(FWorkspace, name)) a->setEnabled(enabled && std::string_view(name) != "actionStep");
  FJoinAction->setEnabled(enabled);
  FLeaveAction->setEnabled(!enabled);
}

void TTraineeStation::ShowConnection() {
  const QString where = QStringLiteral("%1:%2").arg(FCredentials.Host).arg(FCredentials.Port);
  QString text;
  QString colour = QStringLiteral("#202020");
  // The order matters: a stated reason comes before the joined state, so it stays readable after
  // the node is gone. FConnected means something only while there is a node.
  if (!FRefused.isEmpty()) {
    text = FRefused;
    colour = QStringLiteral("#b00000");
  } else if (!FNode) {
    text = tr("Not in a class. Join one to take the instructor's exercises.");
  } else if (FConnected) {
    text = tr("In class %1 as %2 (broker %3).").arg(FCredentials.Class, FCredentials.User, where);
    colour = QStringLiteral("#006020");
  } else {
    text = tr("Reaching the class's broker at %1… Your work goes on; results wait until it is reached.").arg(where);
    colour = QStringLiteral("#905000");
  }
  // Added in every joined state, since results can still be waiting for the broker's
  // acknowledgement while connected.
  if (FNode && FNode->Owed() > 0) text += ' ' + tr("Results waiting to be sent: %1.").arg(FNode->Owed());
  FConnection->setText(text);
  FConnection->setStyleSheet(QStringLiteral("color: %1").arg(colour));
  FJoinButton->setText(FNode ? tr("Leave the class") : tr("Join a class…"));
}

// The list keeps every message, the bar only the latest, so a second one replaces an unread first.
// The alert asks for attention when the window is not the active one.
void TTraineeStation::ShowMessage(const QString& text) {
  const QString time = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm"));
  FMessages->addItem(QStringLiteral("%1  %2").arg(time, text));
  FMessages->scrollToBottom();
  FBannerText->setText(tr("Message from the instructor (%1): %2").arg(time, text));
  FMessageSeen = false;
  ShowBanner();
  FWorkspace.statusBar()->showMessage(tr("A message from the instructor."), 5000);
  QApplication::alert(&FWorkspace);
}

// Empty once the message is marked as seen, and also while the main window itself is not shown, as
// isVisible needs visible parents.
QString TTraineeStation::ShownMessage() const {
  return FBanner->isVisible() && !FMessageSeen ? FBannerText->text() : QString();
}

// FFrozen changes before ShowBanner and Follow run, because both read it. An unchanged state
// returns early and leaves the docks alone.
void TTraineeStation::SetFrozen(bool frozen) {
  if (frozen == FFrozen) return;
  FFrozen = frozen;
  // The sheet and the panels around it take no input; the class's own dock
  // and message bar do.
  if (QWidget* sheet = FWorkspace.centralWidget()) sheet->setEnabled(!frozen);
  for (QDockWidget* dock : FWorkspace.Docks().Placed())
    if (dock != FDock) dock->setEnabled(!frozen);
  ShowBanner();
  Follow();
}

void TTraineeStation::ShowExercise() {
  const TExercise* exercise = FNode ? FNode->Engine().Exercise() : nullptr;
  FExercisePanel->SetExercise(exercise, TLanguage::Current());
  if (!exercise) {
    FExercisePanel->NameButton().setEnabled(false);
    FExercisePanel->Status().setText(FNode ? tr("Waiting for the instructor's exercise.") : QString());
  }
  // Must be set before Follow is called below: Follow comes back here whenever the engine's
  // attempt differs from this one, and the two would call each other without end. Clearing
  // FResultShown lets the new attempt show its result.
  FShownAttempt = FNode ? FNode->Engine().AttemptId() : std::string();
  FResultShown = false;
  WithholdAids(exercise);
  if (exercise)
    FWorkspace.setWindowTitle(QString::fromStdString(exercise->Title(TLanguage::Current().toStdString())));
  else
    FWorkspace.setWindowTitle(QStringLiteral("Karvelin"));
  Follow();
}

// Naming is told before the test for a node, so that leaving the class is announced too.
void TTraineeStation::Follow() {
  TellNaming();
  if (!FNode) return;
  // The station says what changed on the sheet since.
  FNode->Sync();
  const TStationEngine& engine = FNode->Engine();
  // Compared after Sync, which may have changed the engine's state. ShowExercise ends with a
  // Follow of its own, so this one stops here.
  if (engine.AttemptId() != FShownAttempt) return ShowExercise();
  ShowConnection();
  using TPhase = TStationEngine::TPhase;
  if (engine.Phase() == TPhase::Running) {
    // The frozen notice is written after the progress so that it is the status that remains.
    if (const std::optional<TExerciseResult> r = engine.Progress()) FExercisePanel->ShowProgress(*r);
    if (FFrozen)
      FExercisePanel->Status().setText(tr("Frozen by the instructor: wait until they resume."));
    FExercisePanel->NameButton().setEnabled(!FFrozen);
  } else if ((engine.Phase() == TPhase::Solved || engine.Phase() == TPhase::Ended) && !FResultShown) {
    // Shown once for each attempt. Otherwise every tick would renew the ten-second status message
    // and it would never go away.
    FResultShown = true;
    if (const std::optional<TExerciseResult> r = engine.LastResult()) {
      FExercisePanel->ShowResult(*r);
      // The notice goes in front of the text ShowResult has just set. An attempt that was solved
      // before it ended keeps its own text.
      if (engine.Phase() == TPhase::Ended && !r->Solved)
        FExercisePanel->Status().setText(tr("The instructor ended the exercise.") + ' ' +
                                         FExercisePanel->Status().text());
      FWorkspace.statusBar()->showMessage(TExercisePanel::ResultText(*r), 10000);
    }
    FExercisePanel->NameButton().setEnabled(false);
  }
}

void TTraineeStation::AskName() {
  // Asked again here because the button is only as current as the last Follow, which can be a tick
  // old.
  if (!FNode || FNode->Engine().Phase() != TStationEngine::TPhase::Running || FFrozen) return;
  if (const std::optional<std::string> element = TNamingMenu::Ask(&FWorkspace, FWorkspace.Program().Form1()))
    NameElement(*element);
}

// Sends the same kind of line as any other trainee action: element "R5" becomes "name R5". A
// refusal shows in the status bar for five seconds, and Follow updates the panel without waiting
// for the timer.
void TTraineeStation::NameElement(const std::string& element) {
  if (!FNode) return;
  std::string why;
  if (!FNode->Act("name " + element, why)) FWorkspace.statusBar()->showMessage(QString::fromStdString(why), 5000);
  Follow();
}

// The aids the exercise does not allow, the meter among them, are off and
// cannot be turned on; given back as they were when the class's next
// exercise, or leaving the class, allows them again.
void TTraineeStation::WithholdAids(const TExercise* exercise) {
  using TAid = TAidsState::TAid;
  // Starts with nothing withheld, so a null exercise gives every aid back. An exercise that
  // forbids only "tips" sets just that entry. Withhold is therefore called in both cases.
  std::array<bool, TAidsState::Count> held{};
  if (exercise) {
    for (const auto& [name, aid] : {std::pair{"paths", TAid::Paths}, std::pair{"marks", TAid::Marks},
                                    std::pair{"details", TAid::Details}, std::pair{"tips", TAid::Tips}})
      held[std::size_t(aid)] = !exercise->AidAllowed(name);
    held[std::size_t(TAid::Meter)] = !exercise->MeterAllowed();
  }
  FWorkspace.Aids().Withhold(held);
}

bool TTraineeStation::eventFilter(QObject* watched, QEvent* event) {
  // The filter stays on the board after the class is left, and then lets everything through.
  if (!FNode) return QObject::eventFilter(watched, event);
  // A right click names the element under it as faulty.
  const TForm1& form = FWorkspace.Program().Form1();
  // The type test must come first, as it is what makes the cast valid. Only elements with at least
  // one kind of fault can be named. The event is swallowed only if the menu took it; otherwise the
  // board handles it as usual.
  if (event->type() == QEvent::ContextMenu && ClassNaming() &&
      TNamingMenu::Offer(
          *static_cast<QContextMenuEvent*>(event), form,
          [&form](const std::string& element) { return !form.Circuit().FaultKinds(element).empty(); },
          [this](const std::string& element) { NameElement(element); }))
    return true;
  return QObject::eventFilter(watched, event);
}

}  // namespace karvelin
