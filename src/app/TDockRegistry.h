#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;
class QToolBar;

namespace karvelin {

class TSessionContext;

// The one way a dock is added to the workspace: closed, on its side, with
// its toggle in the View menu (after `section`) and, if asked, on the
// toolbar. A dock whose content follows the main window's model has that
// content made by a maker for each session (start-up, restart) and dropped
// before the model goes. Most such content is made when its dock is first
// shown in the session, so closed docks cost start-up nothing; content that
// must follow the session from its start (a log) or answer the sheet while
// closed is made at once.
class TDockRegistry : public QObject {
  Q_OBJECT
 public:
  using TMake = std::function<QWidget*(TSessionContext&)>;
  enum class TMade { WhenShown, AtOnce };

  TDockRegistry(QMainWindow& window, QMenu& viewMenu, QToolBar& toolBar);

  // Adds a dock its owner made and filled; returns its toggle.
  QAction* Add(QDockWidget* dock, Qt::DockWidgetArea area = Qt::RightDockWidgetArea, bool onToolBar = true);
  // Adds a dock whose content `make` builds for each session.
  QDockWidget* AddForSessions(const QString& title, const QString& objectName, TMake make,
                              Qt::DockWidgetArea area = Qt::RightDockWidgetArea, bool onToolBar = true,
                              TMade made = TMade::WhenShown);
  // As AddForSessions, for a dock without a toggle of its own in the View
  // menu (its owner puts the toggle where it belongs).
  QDockWidget* AddUnlistedForSessions(const QString& title, const QString& objectName, TMake make,
                                      Qt::DockWidgetArea area);

  // Session life, called by the workspace.
  void BeginSession(TSessionContext& context);
  void EndSession();
  // Every dock placed in the window, in the order placed.
  const std::vector<QDockWidget*>& Placed() const { return FPlaced; }

 private:
  // Closed, on its side.
  QDockWidget* Place(QDockWidget* dock, Qt::DockWidgetArea area);
  QDockWidget* Place(const QString& title, const QString& objectName, Qt::DockWidgetArea area);
  void FillForSessions(QDockWidget* dock, TMake make, TMade made);
  // Gives a dock opened by the trainee at least the room its content asks
  // for along its area (a dock beside another opens at its least otherwise).
  void GiveRoom(QDockWidget* dock);

  QMainWindow& FWindow;
  QMenu& FViewMenu;
  QToolBar& FToolBar;
  struct TSessionDock {
    QDockWidget* Dock;
    TMake Make;
    TMade Made;
  };
  std::vector<TSessionDock> FSessionDocks;
  TSessionContext* FContext = nullptr;
  std::vector<QDockWidget*> FPlaced;
};

}  // namespace karvelin
