#pragma once
#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QKeySequence;
class QMainWindow;
class QMenu;
class QToolBar;

namespace karvelin {

// The workspace's commands: its menus, its toolbar and one QAction per
// command, shared by menu, toolbar and shortcut. Only what a command is
// called, where it sits and its key are here; what it does is connected by
// the workspace, and the instructor's bench adds its own commands to these
// menus. The Instructor menu stays hidden until something is put in it.
class TWorkspaceMenus : public QObject {
  Q_OBJECT
 public:
  explicit TWorkspaceMenus(QMainWindow& window);

  QMenu* File() const { return FFile; }
  QMenu* View() const { return FView; }
  QMenu* Simulation() const { return FSimulation; }
  // Shown from the first call on.
  QMenu* Instructor() const;
  QMenu* Help() const { return FHelp; }
  QToolBar* ToolBar() const { return FToolBar; }
  // Every menu, in the menu bar's order.
  std::array<QMenu*, 5> Menus() const { return {FFile, FView, FSimulation, FInstructor, FHelp}; }

  QAction* SaveEvents = nullptr;
  QAction* Quit = nullptr;
  QAction* Pause = nullptr;
  QAction* Step = nullptr;
  QAction* Restart = nullptr;
  // Speed 0.2×, 1×, 2×, 5×.
  std::array<QAction*, 4> Speeds{};
  QAction* ZoomIn = nullptr;
  QAction* ZoomOut = nullptr;
  QAction* Zoom100 = nullptr;
  QAction* ZoomFit = nullptr;
  QAction* Paths = nullptr;
  QAction* Marks = nullptr;
  QAction* Meter = nullptr;
  QAction* ResetLayout = nullptr;
  QAction* Guide = nullptr;
  QAction* About = nullptr;

  // Where the docks' toggles go in the View menu: after this.
  QAction* DockSection() const { return FDockSection; }
  // The pause command as the clock stands: Pause, or Resume when paused;
  // Step only while paused.
  void ShowPaused(bool paused);

 signals:
  // A language was chosen in View → Language; it takes effect at the next start.
  void languageChosen();

 private:
  QAction* Make(const char* objectName, const QString& text, const QKeySequence& key);
  void BuildLanguageMenu();

  QMainWindow& FWindow;
  QMenu* FFile = nullptr;
  QMenu* FView = nullptr;
  QMenu* FSimulation = nullptr;
  QMenu* FInstructor = nullptr;
  QMenu* FHelp = nullptr;
  QToolBar* FToolBar = nullptr;
  QAction* FDockSection = nullptr;
};

}  // namespace karvelin
