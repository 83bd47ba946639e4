#pragma once
#include <QByteArray>
#include <QMainWindow>
#include <QMargins>
#include <functional>
#include <memory>

#include "TSubscription.h"


class QActionGroup;
class QLabel;
class QSettings;

namespace karvelin {

class TChangeNotifier;
class TProgram;
class TSimulationTime;

// The desktop program's window around the classic form: a menu bar, a small
// toolbar and a status bar around the form (the central widget, unchanged in
// size, place and behaviour), and docks around it, each closed at start.
// One QAction per command, shared by menu, toolbar and shortcut.
//
// The docks' arrangement is kept in QSettings, which is written only when
// the trainee changed it (or chose a language): nothing else is ever written.
//
// A dock whose content follows the main window's model is built with
// AddSessionDock: its content is made afresh for every session (start-up,
// restart) and dropped before the model goes. Most such content is made when
// its dock is first shown in the session, so closed docks cost start-up
// nothing; content that must follow the session from its start (a log) or
// answer the sheet while closed is made at once.
class TWorkspace : public QMainWindow {
  Q_OBJECT
 public:
  // The classic window's outer frame on its desktop: title bar and borders.
  static constexpr QMargins ClassicFrame{8, 30, 8, 8};

  explicit TWorkspace(TProgram& program, QWidget* parent = nullptr);
  ~TWorkspace() override;

  TProgram& Program() const { return FProgram; }
  TSimulationTime& Time() const { return *FTime; }

  QMenu* FileMenu() const { return FFileMenu; }
  QMenu* ViewMenu() const { return FViewMenu; }
  QMenu* SimulationMenu() const { return FSimulationMenu; }
  // Hidden while empty; shown once something is added through this accessor.
  QMenu* InstructorMenu() const;
  QMenu* HelpMenu() const { return FHelpMenu; }
  QToolBar* ToolBar() const { return FToolBar; }
  QAction* Action(const char* objectName) const;

  // Adds a dock, closed, on the given side, with its toggle (returned) in the
  // View menu and, if asked, on the toolbar.
  QAction* AddDock(QDockWidget* dock, Qt::DockWidgetArea area = Qt::RightDockWidgetArea,
                   bool onToolBar = true);
  enum class TMade { WhenShown, AtOnce };
  // A dock whose content `make` builds for each session, when the dock is
  // first shown in it or at once.
  QDockWidget* AddSessionDock(const QString& title, const QString& objectName, std::function<QWidget*()> make,
                              Qt::DockWidgetArea area = Qt::RightDockWidgetArea, bool onToolBar = true,
                              TMade made = TMade::WhenShown);
  // Gives a dock placed by its owner content made by `make` for each
  // session, as AddSessionDock does.
  void FillForSessions(QDockWidget* dock, std::function<QWidget*()> make, TMade made = TMade::WhenShown);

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
  QAction* MakeAction(const char* objectName, const QString& text, const QKeySequence& key,
                      std::function<void()> run);
  void BuildMenus();
  void BuildLanguageMenu();
  void BuildDocks();
  void ShowGuide();
  void ShowAbout();
  void UpdateStatus();
  // The form's zoom in the status bar.
  void ShowZoom();
  void ShowClock();
  void UpdateTimeActions();

  TProgram& FProgram;
  std::unique_ptr<TSimulationTime> FTime;
  TChangeNotifier* FNotifier = nullptr;
  TSubscription FNotifierTold;
  QMenu* FFileMenu = nullptr;
  QMenu* FViewMenu = nullptr;
  QAction* FDockSection = nullptr;
  QMenu* FSimulationMenu = nullptr;
  QMenu* FInstructorMenu = nullptr;
  QMenu* FHelpMenu = nullptr;
  QToolBar* FToolBar = nullptr;
  QLabel* FStatusText = nullptr;
  QLabel* FClockText = nullptr;
  QLabel* FZoomText = nullptr;
  double FZoom = 1.0;
  QDialog* FGuide = nullptr;
  struct TSessionDock {
    QDockWidget* Dock;
    std::function<QWidget*()> Make;
    TMade Made;
  };
  std::vector<TSessionDock> FSessionDocks;
  bool FInSession = false;
  // Gives a dock opened by the trainee at least the room its content asks
  // for along its area (a dock beside another opens at its least otherwise).
  void GiveRoom(QDockWidget* dock);
  // The frame rectangle of the classic placement on this screen.
  QRect ClassicPlacement();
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
