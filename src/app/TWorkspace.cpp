#include "TWorkspace.h"

#include "TBoardAids.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

#include "TChangeNotifier.h"
#include "TDockRegistry.h"
#include "TMeter.h"
#include "TSessionContext.h"
#include "TWorkspaceMenus.h"
#include "TCircuitWords.h"
#include "TEventPanel.h"
#include "THelpWindow.h"
#include "TElementDetailsPanel.h"
#include "TLampPanel.h"
#include "TMeterPanel.h"
#include "TMainWindow.h"
#include "TOperatorPanel.h"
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

  FMenus = new TWorkspaceMenus(*this);
  FDocks = new TDockRegistry(*this, *FMenus->View(), *FMenus->ToolBar());
  BuildActions();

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
  FAidsTold = FAids.Subscribe([this] { ApplyAids(); });
  ApplyAids();
}

TWorkspace::~TWorkspace() {
  // The commands and the docks go with the window, after the models they
  // set: from here on they set nothing.
  for (QAction* a : findChildren<QAction*>()) disconnect(a, nullptr, this, nullptr);
  disconnect(FDetailsDock, nullptr, this, nullptr);
}

QAction* TWorkspace::Action(const char* objectName) const { return findChild<QAction*>(objectName); }

void TWorkspace::BuildActions() {
  TWorkspaceMenus& m = *FMenus;
  connect(m.SaveEvents, &QAction::triggered, this, [this] {
    if (auto* events = FEventDock ? qobject_cast<TEventPanel*>(FEventDock->widget()) : nullptr) events->SaveAs();
  });
  connect(m.Quit, &QAction::triggered, this, &QWidget::close);
  connect(m.Pause, &QAction::triggered, this, [this] {
    if (FTime) FTime->TogglePause();
    UpdateTimeActions();
  });
  connect(m.Step, &QAction::triggered, this, [this] {
    if (FTime) FTime->Step();
    UpdateTimeActions();
  });
  connect(m.Restart, &QAction::triggered, this, [this] {
    if (MayLeave()) FProgram.Restart();
  });
  for (std::size_t i = 0; i < m.Speeds.size(); ++i) {
    const int position = TSimulationTime::Presets[i];
    connect(m.Speeds[i], &QAction::triggered, this, [this, position] {
      if (FTime) FTime->SetPosition(position);
    });
  }
  auto onForm = [this](QAction* a, void (TMainWindow::*zoom)()) {
    connect(a, &QAction::triggered, this, [this, zoom] { (FProgram.MainWindow().*zoom)(); });
  };
  onForm(m.ZoomIn, &TMainWindow::ZoomIn);
  onForm(m.ZoomOut, &TMainWindow::ZoomOut);
  onForm(m.Zoom100, &TMainWindow::ResetZoom);
  onForm(m.ZoomFit, &TMainWindow::FitToWindow);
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
  // The aids' commands set the aids' model, which sets them back (a withheld
  // aid stays off, its command disabled).
  for (auto [action, aid] : {std::pair{m.Paths, TAidsState::TAid::Paths}, std::pair{m.Marks, TAidsState::TAid::Marks},
                             std::pair{m.Meter, TAidsState::TAid::Meter}})
    connect(action, &QAction::toggled, this, [this, aid](bool on) { FAids.Set(aid, on); });
  connect(m.ResetLayout, &QAction::triggered, this, &TWorkspace::ResetArrangement);
  connect(m.Guide, &QAction::triggered, this, &TWorkspace::ShowGuide);
  connect(m.About, &QAction::triggered, this, &TWorkspace::ShowAbout);
  connect(&m, &TWorkspaceMenus::languageChosen, this,
          [this] { statusBar()->showMessage(tr("The language changes at the next start."), 5000); });
}

void TWorkspace::BuildDocks() {
  using TMade = TDockRegistry::TMade;
  TDockRegistry& docks = *FDocks;
  docks.AddForSessions(tr("Operator panel"), "OperatorDock",
                       [](TSessionContext& c) { return new TOperatorPanel(c); }, Qt::LeftDockWidgetArea);
  // The lamps tell how long the last throw took, so they watch from the start.
  docks.AddForSessions(tr("Lamps"), "LampDock", [](TSessionContext& c) { return new TLampPanel(c); },
                       Qt::LeftDockWidgetArea, true, TMade::AtOnce);
  docks.AddForSessions(tr("3D view"), "Viewer3DDock", [](TSessionContext& c) { return new TViewer3DPanel(c); },
                       Qt::RightDockWidgetArea);
  // The event log keeps the session from its start; the element details
  // open on a double click on the sheet.
  FEventDock = docks.AddForSessions(tr("Events"), "EventDock", [](TSessionContext& c) { return new TEventPanel(c); },
                                    Qt::BottomDockWidgetArea, true, TMade::AtOnce);
  FDetailsDock = docks.AddForSessions(
      tr("Element details"), "ElementDetailsDock",
      [this](TSessionContext& c) {
        auto* details = new TElementDetailsPanel(c);
        connect(details, &TElementDetailsPanel::activated, FDetailsDock, [this] {
          FDetailsDock->show();
          FDetailsDock->raise();
        });
        return details;
      },
      Qt::RightDockWidgetArea, true, TMade::AtOnce);
  // Open or closed, the details follow the aids: withheld, they stay closed
  // however they are asked for (a double click on the sheet opens them
  // otherwise).
  QAction* details = FDetailsDock->toggleViewAction();
  connect(details, &QAction::toggled, this, [this](bool on) { FAids.Set(TAidsState::TAid::Details, on); });
  connect(FDetailsDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible && FAids.Withheld(TAidsState::TAid::Details)) FDetailsDock->hide();
  });
  // The meter answers clicks on the sheet while its tool is on, open or not.
  FMeterDock = docks.AddForSessions(tr("Meter readings"), "MeterDock",
                                    [](TSessionContext& c) { return new TMeterPanel(c); }, Qt::RightDockWidgetArea,
                                    false, TMade::AtOnce);
  connect(FMenus->Meter, &QAction::toggled, FMeterDock, [this](bool on) {
    if (!on) return;
    FMeterDock->show();
    FMeterDock->raise();
  });
}

void TWorkspace::ApplyAids() {
  using TAid = TAidsState::TAid;
  for (auto [action, aid] : {std::pair{FMenus->Paths, TAid::Paths}, std::pair{FMenus->Marks, TAid::Marks},
                             std::pair{FMenus->Meter, TAid::Meter}, std::pair{FDetailsDock->toggleViewAction(), TAid::Details}}) {
    const QSignalBlocker quiet(action);
    action->setEnabled(!FAids.Withheld(aid));
    action->setChecked(FAids.On(aid));
  }
  // The details dock opens and closes with its aid (closed while withheld,
  // open again when given back if it was).
  if (FDetailsDock->isHidden() == FAids.On(TAid::Details)) FDetailsDock->setVisible(FAids.On(TAid::Details));
  if (FAids.Withheld(TAid::Tips)) QToolTip::hideText();
  if (FInSession) {
    TBoardAids& aids = FProgram.MainWindow().Aids();
    aids.SetCurrentPaths(FAids.On(TAid::Paths));
    aids.SetRelayMarks(FAids.On(TAid::Marks));
  }
}

void TWorkspace::BeginSession() {
  TForm1& form = FProgram.Form1();
  // The sheet's own widgets subscribed first, with the window: they show the
  // state every panel then reads.
  FNotifierTold = form.Changes().Subscribe(*FNotifier);
  FTime = std::make_unique<TSimulationTime>(form, FProgram.Scheduler(), FProgram.Driver());
  FMeter = std::make_unique<TMeter>(
      TMeter::SheetNetlist(), [&form](std::string_view name) { return form.FindComponent(name); }, &form.Circuit());
  FContext = std::make_unique<TSessionContext>(form, FProgram.Scheduler(), FProgram.Driver(), *FTime,
                                               FProgram.MainWindow(), FProgram.PointMachine(), FAids, FSelection,
                                               *FMeter, FElementCommands, FNaming, *this);
  connect(this, &TWorkspace::modelsLoaded, FContext.get(), &TSessionContext::modelsLoaded);
  // An element of the session before is no element of this one.
  FSelection.Select({});
  FSheetPlace->layout()->addWidget(&FProgram.MainWindow());
  FInSession = true;
  FDocks->BeginSession(*FContext);
  ApplyAids();
  emit sessionStarted();
  UpdateStatus();
  UpdateTimeActions();
}

void TWorkspace::EndSession() {
  emit sessionEnding();
  FInSession = false;
  FDocks->EndSession();
  FContext.reset();
  FMeter.reset();
  FTime.reset();
  // The window belongs to the program, not to Qt's parent chain.
  FProgram.MainWindow().setParent(nullptr);
  FNotifierTold.Reset();
}

void TWorkspace::ShowGuide() {
  if (!FGuide) {
    QList<QAction*> actions;
    for (QMenu* menu : FMenus->Menus())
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
  const QString status = QString::fromStdString(TCircuitWords::Explainer(FProgram.Form1().Circuit()).Status());
  if (status != FStatusText->text()) {
    FStatusText->setText(status);
    // Cut off by a narrow window, the sentence is still there to read whole.
    FStatusText->setToolTip(status);
  }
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
  if (FTime) FMenus->ShowPaused(FTime->Paused());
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
  const int chrome = menuBar()->sizeHint().height() + FMenus->ToolBar()->sizeHint().height() +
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
    PlaceFrame(ClassicPlacement());
  }
  if (const QByteArray state = settings.value(cStateKey).toByteArray(); !state.isEmpty()) restoreState(state);
  KeepOnScreen();
  show();
  // The panels of the docks open are made as they are shown, and may widen
  // the window once more.
  QTimer::singleShot(0, this, [this] { KeepOnScreen(); });
  // The keyboard's focus is drawn from the first moment, not only once Tab
  // has been pressed.
  setAttribute(Qt::WA_KeyboardFocusChange);
  // The focus starts on the first control of the sheet, which is in sight.
  if (QWidget* first = FProgram.MainWindow().FirstControl()) first->setFocus();
  FOpened = Arrangement();
  FStateTaken = true;
}

void TWorkspace::KeepOnScreen() {
  if (isMaximized() || isFullScreen()) return;
  // The docks put back may widen the window to hold them; Qt, restoring a
  // geometry kept from a larger screen or one of another scale, keeps only
  // its title bar in sight. The window is brought whole onto its screen.
  if (layout()) layout()->activate();
  QScreen* screen = QGuiApplication::screenAt(QWidget::geometry().center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect frame(pos(), size().grownBy(ClassicFrame));
  const QRect placed = Placement(frame.size(), frame.topLeft(), screen->availableGeometry());
  if (placed != frame) PlaceFrame(placed);
}

void TWorkspace::PlaceFrame(const QRect& frame) {
  resize(frame.size().shrunkBy(ClassicFrame));
  move(frame.topLeft());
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
  PlaceFrame(ClassicPlacement());
  // The next start is a fresh one too, until the trainee arranges again.
  QSettings settings;
  settings.remove(cGeometryKey);
  settings.remove(cStateKey);
  FOpened = Arrangement();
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
