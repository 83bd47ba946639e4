#include "TWorkspace.h"

#include "TBoardAids.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

#include "TChangeNotifier.h"
#include "TCircuitExplainer.h"
#include "TEventPanel.h"
#include "THelpWindow.h"
#include "TElementDetailsPanel.h"
#include "TLampPanel.h"
#include "TMeterPanel.h"
#include "TLanguage.h"
#include "TMainWindow.h"
#include "TOperatorPanel.h"
#include "TPaintedIcon.h"
#include "TProgram.h"
#include "TSimulationTime.h"
#include "TViewer3DPanel.h"
#include "Unit1.h"

namespace karvelin {

namespace {

constexpr const char* cStateKey = "workspace/state";
constexpr const char* cGeometryKey = "workspace/geometry";
constexpr int cClockInterval = 100;  // ms between readings of the status bar's clock

}  // namespace

TWorkspace::TWorkspace(TProgram& program, QWidget* parent) : QMainWindow(parent), FProgram(program) {
  setObjectName("Workspace");
  setWindowTitle(QStringLiteral("Karvelin"));
  setDockOptions(AnimatedDocks | AllowTabbedDocks | AllowNestedDocks);
  FNotifier = new TChangeNotifier(this);
  connect(FNotifier, &TChangeNotifier::changed, this, [this] {
    UpdateStatus();
    UpdateTimeActions();
  });

  BuildMenus();

  FStatusText = new QLabel;
  FStatusText->setObjectName("StatusText");
  FStatusText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  FStatusText->setMinimumWidth(1);
  FClockText = new QLabel;
  FClockText->setObjectName("ClockText");
  statusBar()->addWidget(FStatusText, 1);
  FZoomText = new QLabel;
  FZoomText->setObjectName("ZoomText");
  statusBar()->addPermanentWidget(FZoomText);
  statusBar()->addPermanentWidget(FClockText);
  statusBar()->setSizeGripEnabled(true);
  // The clock goes on at rest too, when nothing else changes on the sheet.
  auto* clock = new QTimer(this);
  clock->setInterval(cClockInterval);
  connect(clock, &QTimer::timeout, this, &TWorkspace::ShowClock);
  clock->start();

  // The sheet's place stays between sessions: were it taken away, the docks
  // would take its room and leave the next session's sheet a strip.
  FSheetPlace = new QWidget;
  FSheetPlace->setObjectName("SheetPlace");
  FSheetPlace->setMinimumSize(MinSheet);
  auto* place = new QVBoxLayout(FSheetPlace);
  place->setContentsMargins(0, 0, 0, 0);
  setCentralWidget(FSheetPlace);

  BuildDocks();
}

TWorkspace::~TWorkspace() = default;

QAction* TWorkspace::MakeAction(const char* objectName, const QString& text, const QKeySequence& key,
                                std::function<void()> run) {
  auto* action = new QAction(text, this);
  action->setObjectName(objectName);
  if (!key.isEmpty()) action->setShortcut(key);
  // The shortcut is shown in the menu and in the toolbar's tip.
  // The menu's mnemonic marks ("Zoom &in") are no part of the tip's words.
  if (!key.isEmpty()) {
    QString words = text;
    words.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    action->setToolTip(words + " (" + key.toString(QKeySequence::NativeText) + ")");
  }
  connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
  return action;
}

QAction* TWorkspace::Action(const char* objectName) const { return findChild<QAction*>(objectName); }

void TWorkspace::BuildMenus() {
  QStyle* s = style();
  FFileMenu = menuBar()->addMenu(tr("&File"));
  FViewMenu = menuBar()->addMenu(tr("&View"));
  FSimulationMenu = menuBar()->addMenu(tr("&Simulation"));
  FInstructorMenu = menuBar()->addMenu(tr("&Instructor"));
  FInstructorMenu->menuAction()->setVisible(false);
  FHelpMenu = menuBar()->addMenu(tr("&Help"));
  FToolBar = addToolBar(tr("Toolbar"));
  FToolBar->setObjectName("ToolBar");
  FToolBar->setIconSize(QSize(16, 16));
  FToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

  QAction* save = MakeAction("actionSaveEvents", tr("&Save the event log as CSV…"), QKeySequence::Save, [this] {
    if (auto* events = findChild<TEventPanel*>()) events->SaveAs();
  });
  FFileMenu->addAction(save);
  FFileMenu->addSeparator();
  QAction* quit = MakeAction("actionQuit", tr("&Quit"), QKeySequence::Quit, [this] { close(); });
  quit->setMenuRole(QAction::QuitRole);
  FFileMenu->addAction(quit);

  // Time.
  QAction* pause = MakeAction("actionPause", tr("&Pause"), QKeySequence(Qt::Key_F5), [this] {
    FTime->TogglePause();
    UpdateTimeActions();
  });
  pause->setIcon(s->standardIcon(QStyle::SP_MediaPause));
  QAction* step = MakeAction("actionStep", tr("S&tep"), QKeySequence(Qt::Key_F6), [this] {
    FTime->Step();
    UpdateTimeActions();
  });
  step->setIcon(s->standardIcon(QStyle::SP_MediaSkipForward));
  step->setToolTip(tr("Step: run to the next event and pause again") + " (F6)");
  QAction* restart = MakeAction("actionRestart", tr("&Restart"), QKeySequence(Qt::CTRL | Qt::Key_R),
                                [this] {
                                  if (MayLeave()) FProgram.Restart();
                                });
  restart->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
  restart->setToolTip(tr("Restart: back to the start-up state") + " (Ctrl+R)");
  FSimulationMenu->addAction(pause);
  FSimulationMenu->addAction(step);
  FSimulationMenu->addAction(restart);
  FSimulationMenu->addSeparator();
  const char* presetNames[] = {"actionSpeed02", "actionSpeed1", "actionSpeed2", "actionSpeed5"};
  const QString presetTexts[] = {tr("Speed 0.2×"), tr("Speed 1×"), tr("Speed 2×"), tr("Speed 5×")};
  for (int i = 0; i < 4; ++i) {
    const int position = TSimulationTime::Presets[i];
    QAction* a = MakeAction(presetNames[i], presetTexts[i], QKeySequence(Qt::CTRL | (Qt::Key_1 + i)),
                            [this, position] { FTime->SetPosition(position); });
    FSimulationMenu->addAction(a);
  }
  FToolBar->addAction(pause);
  FToolBar->addAction(step);
  FToolBar->addAction(restart);
  FToolBar->addSeparator();

  // View: zoom of the form, then the docks.
  auto onForm = [this](void (TMainWindow::*zoom)()) { return [this, zoom] { (FProgram.MainWindow().*zoom)(); }; };
  QAction* zoomIn = MakeAction("actionZoomIn", tr("Zoom &in"), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                               onForm(&TMainWindow::ZoomIn));
  // Ctrl + "+" too, where "+" is typed with Shift.
  zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
  QAction* zoomOut = MakeAction("actionZoomOut", tr("Zoom &out"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
                                onForm(&TMainWindow::ZoomOut));
  QAction* zoom100 = MakeAction("actionZoom100", tr("&100 %"), QKeySequence(Qt::CTRL | Qt::Key_0),
                                onForm(&TMainWindow::ResetZoom));
  QAction* zoomFit = MakeAction("actionZoomFit", tr("&Fit to window"), QKeySequence(), onForm(&TMainWindow::FitToWindow));
  for (QAction* a : {zoomIn, zoomOut, zoom100, zoomFit}) {
    FViewMenu->addAction(a);
    FToolBar->addAction(a);
  }
  FToolBar->addSeparator();
  // The zoom is kept over a restart, as the aids are.
  connect(this, &TWorkspace::sessionStarted, this, [this] {
    TMainWindow& window = FProgram.MainWindow();
    window.OnZoomChanged = [this](double zoom) {
      FZoom = zoom;
      ShowZoom();
    };
    window.SetZoom(FZoom);
    ShowZoom();
  });

  // The board's aids: off at start, so the classic board is what the trainee
  // sees until one is turned on; a restart keeps what is turned on.
  FViewMenu->addSection(tr("Aids"));
  QAction* paths = MakeAction("actionCurrentPaths", tr("Current &paths"), QKeySequence(Qt::CTRL | Qt::Key_P), [] {});
  QAction* marks = MakeAction("actionRelayMarks", tr("&Mark the selected relay's contacts"),
                              QKeySequence(Qt::CTRL | Qt::Key_M), [] {});
  for (QAction* a : {paths, marks}) {
    a->setCheckable(true);
    FViewMenu->addAction(a);
    FToolBar->addAction(a);
  }
  auto applyAids = [this, paths, marks] {
    TBoardAids& aids = FProgram.MainWindow().Aids();
    aids.SetCurrentPaths(paths->isChecked());
    aids.SetRelayMarks(marks->isChecked());
  };
  connect(paths, &QAction::toggled, this, applyAids);
  connect(marks, &QAction::toggled, this, applyAids);
  connect(this, &TWorkspace::sessionStarted, this, applyAids);
  // The voltmeter: while on, clicks on the sheet put its leads down.
  QAction* meter = MakeAction("actionMeter", tr("&Meter"), QKeySequence(Qt::Key_F9), [] {});
  meter->setCheckable(true);
  // A meter's face: its case, the scale's arc and the needle.
  meter->setIcon(QIcon(new TPaintedIcon([](QPainter& p, const QColor& c) {
    p.setPen(QPen(c, 1.3));
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 2, 2);
    p.drawArc(QRectF(3.5, 5, 9, 9), 30 * 16, 120 * 16);
    p.setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 11.5), QPointF(10.5, 6));
  })));
  meter->setToolTip(tr("Meter: click a terminal or wire for the black lead, another for the red (F9)"));
  FViewMenu->addAction(meter);
  FToolBar->addAction(meter);
  BuildLanguageMenu();
  FDockSection = FViewMenu->addSection(tr("Panels"));
  FViewMenu->addAction(MakeAction("actionResetLayout", tr("&Reset layout"), QKeySequence(),
                                  [this] { ResetArrangement(); }));

  QAction* guide = MakeAction("actionGuide", tr("&Guide"), QKeySequence::HelpContents, [this] { ShowGuide(); });
  guide->setIcon(s->standardIcon(QStyle::SP_DialogHelpButton));
  QAction* about = MakeAction("actionAbout", tr("&About Karvelin"), QKeySequence(), [this] { ShowAbout(); });
  about->setMenuRole(QAction::AboutRole);
  FHelpMenu->addAction(guide);
  FHelpMenu->addAction(about);
}

void TWorkspace::BuildLanguageMenu() {
  QMenu* menu = FViewMenu->addMenu(tr("&Language"));
  menu->setObjectName("menuLanguage");
  auto* group = new QActionGroup(menu);
  const QString chosen = TLanguage::Chosen();
  auto add = [&](const QString& code, const QString& text) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QStringLiteral("actionLanguage_") + (code.isEmpty() ? QStringLiteral("system") : code));
    a->setCheckable(true);
    a->setChecked(code == chosen);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, code] {
      TLanguage::Choose(code);
      statusBar()->showMessage(tr("The language changes at the next start."), 5000);
    });
  };
  add(QString(), tr("As the system"));
  for (const QString& code : TLanguage::Available()) {
    // Each language by its own name ("American English" is more than meant).
    QString name = code == QLatin1String("en") ? QStringLiteral("English") : QLocale(code).nativeLanguageName();
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    add(code, name.isEmpty() ? code : name);
  }
}

QMenu* TWorkspace::InstructorMenu() const {
  FInstructorMenu->menuAction()->setVisible(true);
  return FInstructorMenu;
}

QAction* TWorkspace::AddDock(QDockWidget* dock, Qt::DockWidgetArea area, bool onToolBar) {
  dock->setParent(this);
  addDockWidget(area, dock);
  dock->hide();
  QAction* toggle = dock->toggleViewAction();
  // Shown by then, with its content made.
  connect(toggle, &QAction::triggered, dock, [this, dock](bool on) {
    if (on) GiveRoom(dock);
  });
  FViewMenu->addAction(toggle);
  if (onToolBar) FToolBar->addAction(toggle);
  return toggle;
}

QDockWidget* TWorkspace::AddSessionDock(const QString& title, const QString& objectName,
                                        std::function<QWidget*()> make, Qt::DockWidgetArea area,
                                        bool onToolBar, TMade made) {
  auto* dock = new QDockWidget(title, this);
  dock->setObjectName(objectName);
  AddDock(dock, area, onToolBar);
  FillForSessions(dock, std::move(make), made);
  return dock;
}

void TWorkspace::FillForSessions(QDockWidget* dock, std::function<QWidget*()> make, TMade made) {
  if (made == TMade::WhenShown) {
    // Shown (opened, or its tab chosen) in a session that has no content for it yet.
    connect(dock, &QDockWidget::visibilityChanged, this, [this, dock, make](bool visible) {
      if (visible && FInSession && !dock->widget()) dock->setWidget(make());
    });
  }
  // A dock added while a session runs gets its content as if it had been
  // there when the session began.
  if (FInSession && (made == TMade::AtOnce || dock->isVisible())) dock->setWidget(make());
  FSessionDocks.push_back({dock, std::move(make), made});
}

void TWorkspace::BuildDocks() {
  AddSessionDock(tr("Operator panel"), "OperatorDock", [this] { return new TOperatorPanel(*this); },
                 Qt::LeftDockWidgetArea);
  // The lamps tell how long the last throw took, so they watch from the start.
  AddSessionDock(tr("Lamps"), "LampDock", [this] { return new TLampPanel(*this); }, Qt::LeftDockWidgetArea, true,
                 TMade::AtOnce);
  AddSessionDock(tr("3D view"), "Viewer3DDock", [this] { return new TViewer3DPanel(*this); },
                 Qt::RightDockWidgetArea);
  // The event log keeps the session from its start; the element details
  // open on a double click on the sheet.
  AddSessionDock(tr("Events"), "EventDock", [this] { return new TEventPanel(*this); },
                 Qt::BottomDockWidgetArea, true, TMade::AtOnce);
  AddSessionDock(tr("Element details"), "ElementDetailsDock", [this] { return new TElementDetailsPanel(*this); },
                 Qt::RightDockWidgetArea, true, TMade::AtOnce);
  // The meter answers clicks on the sheet while its tool is on, open or not.
  QDockWidget* meter = AddSessionDock(tr("Meter readings"), "MeterDock", [this] { return new TMeterPanel(*this); },
                                      Qt::RightDockWidgetArea, false, TMade::AtOnce);
  connect(Action("actionMeter"), &QAction::toggled, meter, [meter](bool on) {
    if (!on) return;
    meter->show();
    meter->raise();
  });
}

void TWorkspace::BeginSession() {
  TForm1& form = FProgram.Form1();
  // The sheet's own widgets subscribed first, with the window: they show the
  // state every panel then reads.
  FNotifierTold = form.Changes().Subscribe(*FNotifier);
  FTime = std::make_unique<TSimulationTime>(form, FProgram.Scheduler(), FProgram.Driver());
  FSheetPlace->layout()->addWidget(&FProgram.MainWindow());
  FInSession = true;
  for (const TSessionDock& d : FSessionDocks)
    if (d.Made == TMade::AtOnce || d.Dock->isVisible()) d.Dock->setWidget(d.Make());
  // A double click on an element opens the element details; a row of the event
  // log shows its element there.
  if (auto* details = findChild<TElementDetailsPanel*>()) {
    auto* dock = findChild<QDockWidget*>("ElementDetailsDock");
    connect(details, &TElementDetailsPanel::activated, dock, [dock] {
      dock->show();
      dock->raise();
    });
    if (auto* events = findChild<TEventPanel*>())
      connect(events, &TEventPanel::elementChosen, details, &TElementDetailsPanel::Select);
  }
  emit sessionStarted();
  UpdateStatus();
  UpdateTimeActions();
}

void TWorkspace::EndSession() {
  emit sessionEnding();
  FInSession = false;
  for (const TSessionDock& d : FSessionDocks) delete d.Dock->widget();
  FTime.reset();
  // The window belongs to the program, not to Qt's parent chain.
  FProgram.MainWindow().setParent(nullptr);
  FNotifierTold.Reset();
}

void TWorkspace::ShowGuide() {
  if (!FGuide) {
    QList<QAction*> actions;
    for (QMenu* menu : {FFileMenu, FViewMenu, FSimulationMenu, FInstructorMenu, FHelpMenu})
      for (QAction* a : menu->actions())
        if (!a->isSeparator() && !actions.contains(a)) actions << a;
    FGuide = new THelpWindow(actions, this);
  }
  FGuide->show();
  FGuide->raise();
  FGuide->activateWindow();
}

void TWorkspace::ShowAbout() {
  QMessageBox::about(
      this, tr("About Karvelin"),
      "<h3>Karvelin " QT_STRINGIFY(KARVELIN_VERSION) "</h3><p>" +
          tr("A training simulator of the relay control circuit of a paired point.") + "</p><p>" +
          tr("Libraries used and their licences:") +
          "</p><ul>"
          "<li>Qt " QT_VERSION_STR " — GNU LGPL v3</li>"
          "<li>Open Asset Import Library (assimp) — BSD 3-Clause</li>"
          "<li>GIFLIB — MIT</li>"
          "<li>libpng — PNG Reference Library License v2</li>"
          "<li>zlib — zlib License</li>"
          "<li>FreeType — FreeType License (FTL)</li>"
          "<li>Mesa (OpenGL) — MIT</li>"
          "<li>DejaVu fonts — Bitstream Vera / DejaVu licence</li>"
          "</ul><p>" +
          tr("The XPM and 3DS readers and the text and scene layers are the program's own.") + "</p>");
}

void TWorkspace::UpdateStatus() {
  const TCircuitExplainer words(FProgram.Form1().Circuit(), [](const char* source, const char* disambiguation) {
    return QCoreApplication::translate("Circuit", source, disambiguation).toStdString();
  });
  FStatusText->setText(QString::fromStdString(words.Status()));
  ShowClock();
}

void TWorkspace::ShowClock() {
  // The circuit's time, as the event log tells it.
  if (FInSession) FClockText->setText(TEventPanel::TimeText(FProgram.Form1().CircuitTime()));
}

void TWorkspace::ShowZoom() {
  FZoomText->setText(tr("Zoom %1 %").arg(std::lround(FZoom * 100)));
}

void TWorkspace::UpdateTimeActions() {
  if (!FTime) return;
  const bool paused = FTime->Paused();
  QAction* pause = Action("actionPause");
  pause->setText(paused ? tr("&Resume") : tr("&Pause"));
  pause->setIcon(style()->standardIcon(paused ? QStyle::SP_MediaPlay : QStyle::SP_MediaPause));
  pause->setToolTip((paused ? tr("Resume") : tr("Pause")) + " (F5)");
  Action("actionStep")->setEnabled(paused);
}

QRect TWorkspace::Placement(QSize size, QPoint classic, const QRect& available) {
  const QRect wanted(classic, size);
  if (available.contains(wanted)) return wanted;
  const QSize fitted = size.boundedTo(available.size());
  const int x = std::clamp(classic.x(), available.left(), available.right() + 1 - fitted.width());
  const int y = std::clamp(classic.y(), available.top(), available.bottom() + 1 - fitted.height());
  return {QPoint(x, y), fitted};
}

QRect TWorkspace::ClassicPlacement() {
  // The classic client area plus what the workspace adds above and below it.
  ensurePolished();
  const int chrome = menuBar()->sizeHint().height() + FToolBar->sizeHint().height() +
                     statusBar()->sizeHint().height();
  const QSize client(TMainWindow::ClientWidth, TMainWindow::ClientHeight + chrome);
  const QSize frame = client.grownBy(ClassicFrame);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), frame);
  return Placement(frame, {TMainWindow::FrameLeft, TMainWindow::FrameTop}, available);
}

void TWorkspace::ShowPlaced() {
  // Every dock is closed on its side now, as a fresh installation has them.
  FFreshState = saveState();
  // The window's geometry and its docks go together: docks restored into a
  // window of the classic size would leave the sheet a strip between them.
  QSettings settings;
  const QByteArray geometry = settings.value(cGeometryKey).toByteArray();
  if (geometry.isEmpty() || !restoreGeometry(geometry)) {
    const QRect placed = ClassicPlacement();
    resize(placed.size().shrunkBy(ClassicFrame));
    move(placed.topLeft());
  }
  if (const QByteArray state = settings.value(cStateKey).toByteArray(); !state.isEmpty()) restoreState(state);
  show();
  // The keyboard's focus is drawn from the first moment, not only once Tab
  // has been pressed.
  setAttribute(Qt::WA_KeyboardFocusChange);
  // The focus starts on the first control of the sheet, which is in sight.
  if (auto* first = FProgram.MainWindow().Content().findChild<QWidget*>("chb_SP")) first->setFocus();
  FOpened = Arrangement();
  FStateTaken = true;
}

TWorkspace::TArrangement TWorkspace::Arrangement() const {
  return {isMaximized() || isFullScreen() ? QRect() : geometry(), windowState() & ~Qt::WindowActive, saveState()};
}

void TWorkspace::SaveArrangement() {
  if (!FStateTaken) return;
  const TArrangement now = Arrangement();
  if (now == FOpened) return;
  QSettings settings;
  settings.setValue(cGeometryKey, saveGeometry());
  settings.setValue(cStateKey, now.State);
  FOpened = now;
}

void TWorkspace::ResetArrangement() {
  restoreState(FFreshState);
  setWindowState(Qt::WindowNoState);
  const QRect placed = ClassicPlacement();
  resize(placed.size().shrunkBy(ClassicFrame));
  move(placed.topLeft());
  // The next start is a fresh one too, until the trainee arranges again.
  QSettings settings;
  settings.remove(cGeometryKey);
  settings.remove(cStateKey);
  FOpened = Arrangement();
}

void TWorkspace::GiveRoom(QDockWidget* dock) {
  if (!dock->isVisible() || dock->isFloating() || !dock->widget()) return;
  const QSize wanted = dock->sizeHint();
  const Qt::DockWidgetArea area = dockWidgetArea(dock);
  if ((area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) && dock->width() < wanted.width())
    resizeDocks({dock}, {wanted.width()}, Qt::Horizontal);
  else if ((area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) && dock->height() < wanted.height())
    resizeDocks({dock}, {wanted.height()}, Qt::Vertical);
}

void TWorkspace::closeEvent(QCloseEvent* event) {
  if (!MayLeave()) {
    event->ignore();
    return;
  }
  SaveArrangement();
  QMainWindow::closeEvent(event);
}

}  // namespace karvelin
