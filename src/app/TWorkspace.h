#pragma once
#include <QByteArray>
#include <QMainWindow>
#include <QMargins>
#include <functional>
#include <memory>

#include "TAidsState.h"
#include "TSelection.h"
#include "TSessionContext.h"
#include "TSubscription.h"


class QActionGroup;
class QLabel;
class QSettings;

namespace karvelin {

class TChangeNotifier;
class TDockRegistry;
class TMeter;
class TProgram;
class TSessionContext;
class TSimulationTime;
class TWorkspaceMenus;

// The desktop program's window around the classic form: a menu bar, a small
// toolbar and a status bar around the form (the central widget, unchanged in
// size, place and behaviour), and docks around it, each closed at start.
// The commands are in TWorkspaceMenus; every dock is added through
// TDockRegistry; what the aids are and what is selected are kept here, over
// restarts, in Qt-free models that menus, docks and the bench share.
//
// For each session (start-up, restart) the workspace makes a TSessionContext
// with what panels work with, and drops it after their content is gone.
//
// The docks' arrangement is kept in QSettings, which is written only when
// the trainee changed it (or chose a language): nothing else is ever written.
class TWorkspace : public QMainWindow {
  Q_OBJECT
 public:
  // The classic window's outer frame on its desktop: title bar and borders.
  static constexpr QMargins ClassicFrame{8, 30, 8, 8};

  explicit TWorkspace(TProgram& program, QWidget* parent = nullptr);
  ~TWorkspace() override;

  TProgram& Program() const { return FProgram; }

  TWorkspaceMenus& Menus() const { return *FMenus; }
  TDockRegistry& Docks() const { return *FDocks; }
  TAidsState& Aids() { return FAids; }
  TSelection& Selection() { return FSelection; }
  // The running session's context; null between sessions.
  TSessionContext* Context() const { return FContext.get(); }
  // A command that acts on the selected element, offered with its details.
  void AddElementCommand(QAction* command) { FElementCommands << command; }
  // Who names the faults the trainee finds (the instructor's bench); the
  // panels that can name one (the meter names a wire) ask it. Tell the
  // session's context `namingChanged` when what may be named changes.
  void SetNaming(TSessionContext::TNaming naming) { FNaming = std::move(naming); }
  const TSessionContext::TNaming& Naming() const { return FNaming; }
  // A command by its object name, for tests and tools that drive the window
  // as a user would.
  QAction* Action(const char* objectName) const;

  // Session life, called by the program.
  void BeginSession();
  void EndSession();
  bool InSession() const { return FInSession; }
  // Asked before a restart or a quit the user asked for: whether the work
  // they would end may go (the owner of the work asks the user). One check
  // at a time; an empty one lets everything go.
  void SetLeaveCheck(std::function<bool()> check) { FLeaveCheck = std::move(check); }
  bool MayLeave() const { return !FLeaveCheck || FLeaveCheck(); }

  // Restores the docks' arrangement and opens the window inside the screen's
  // available area.
  void ShowPlaced();
  // The frame rectangle for a window whose frame wants `size` at `classic`:
  // there when it fits in `available`, else as large as fits, moved inside.
  static QRect Placement(QSize size, QPoint classic, const QRect& available);
  // Writes the arrangement (the window's geometry and its docks) if it
  // differs from the one the window opened with.
  void SaveArrangement();
  // The docks as a fresh installation has them (all closed, each on its
  // side) and the window at its classic place and size.
  void ResetArrangement();
  // The sheet is never squeezed below this by the docks around it.
  static constexpr QSize MinSheet{320, 240};

 signals:
  void sessionStarted();
  void sessionEnding();
  // The session's 3D models have been read (they come after the first frame).
  void modelsLoaded();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildActions();
  void BuildDocks();
  void ApplyAids();
  void ShowGuide();
  void ShowAbout();
  void UpdateStatus();
  // The form's zoom in the status bar.
  void ShowZoom();
  void ShowClock();
  void UpdateTimeActions();

  TProgram& FProgram;
  TAidsState FAids;
  TSubscription FAidsTold;
  TSelection FSelection;
  QList<QAction*> FElementCommands;
  TSessionContext::TNaming FNaming;
  TWorkspaceMenus* FMenus = nullptr;
  TDockRegistry* FDocks = nullptr;
  std::unique_ptr<TSimulationTime> FTime;
  std::unique_ptr<TMeter> FMeter;
  std::unique_ptr<TSessionContext> FContext;
  TChangeNotifier* FNotifier = nullptr;
  TSubscription FNotifierTold;
  QDockWidget* FEventDock = nullptr;
  QDockWidget* FDetailsDock = nullptr;
  QDockWidget* FMeterDock = nullptr;
  QLabel* FStatusText = nullptr;
  QLabel* FClockText = nullptr;
  QLabel* FZoomText = nullptr;
  double FZoom = 1.0;
  QDialog* FGuide = nullptr;
  bool FInSession = false;
  // The frame rectangle of the classic placement on this screen.
  QRect ClassicPlacement();
  // Moves the window, and makes it smaller where it must, so that it lies
  // whole on its screen.
  void KeepOnScreen();
  // Gives the window that frame rectangle.
  void PlaceFrame(const QRect& frame);
  // What is kept: the window's place and size when it is not maximised, its
  // state, and its docks.
  struct TArrangement {
    QRect Geometry;
    Qt::WindowStates WindowState;
    QByteArray State;
    friend bool operator==(const TArrangement&, const TArrangement&) = default;
  };
  TArrangement Arrangement() const;
  TArrangement FOpened;
  bool FStateTaken = false;
  // The docks' state as a fresh installation has it.
  QByteArray FFreshState;
  std::function<bool()> FLeaveCheck;
  // The central widget, holding each session's sheet.
  QWidget* FSheetPlace = nullptr;
};

}  // namespace karvelin
