/*
 * Adds docks to the main window and ties the content of some of them to the running session.
 * Placing a dock gives it a side and hides it; Add() also puts its toggle in the View menu and, if
 * asked, on the toolbar. FSessionDocks keeps the makers, and FContext points to the session in
 * progress or is null between sessions. Content is made in BeginSession(), on showing an empty
 * dock, or on adding a dock mid-session, and EndSession() deletes it.
 */
#include "TDockRegistry.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace karvelin {

TDockRegistry::TDockRegistry(QMainWindow& window, QMenu& viewMenu, QToolBar& toolBar)
    : QObject(&window), FWindow(window), FViewMenu(viewMenu), FToolBar(toolBar) {
  setObjectName("DockRegistry");
}

QDockWidget* TDockRegistry::Place(QDockWidget* dock, Qt::DockWidgetArea area) {
  dock->setParent(&FWindow);
  FWindow.addDockWidget(area, dock);
  FPlaced.push_back(dock);
  dock->hide();
  return dock;
}

QDockWidget* TDockRegistry::Place(const QString& title, const QString& objectName, Qt::DockWidgetArea area) {
  auto* dock = new QDockWidget(title, &FWindow);
  dock->setObjectName(objectName);
  return Place(dock, area);
}

QAction* TDockRegistry::Add(QDockWidget* dock, Qt::DockWidgetArea area, bool onToolBar) {
  Place(dock, area);
  QAction* toggle = dock->toggleViewAction();
  // Shown by then, with its content made.
  connect(toggle, &QAction::triggered, dock, [this, dock](bool on) {
    // Only triggering the action gets here; showing the dock from code leaves its size alone.
    if (on) GiveRoom(dock);
  });
  FViewMenu.addAction(toggle);
  if (onToolBar) FToolBar.addAction(toggle);
  return toggle;
}

QDockWidget* TDockRegistry::AddForSessions(const QString& title, const QString& objectName, TMake make,
                                           Qt::DockWidgetArea area, bool onToolBar, TMade made) {
  QDockWidget* dock = Place(title, objectName, area);
  Add(dock, area, onToolBar);
  FillForSessions(dock, std::move(make), made);
  return dock;
}

QDockWidget* TDockRegistry::AddUnlistedForSessions(const QString& title, const QString& objectName, TMake make,
                                                   Qt::DockWidgetArea area) {
  QDockWidget* dock = Place(title, objectName, area);
  FillForSessions(dock, std::move(make), TMade::WhenShown);
  return dock;
}

void TDockRegistry::FillForSessions(QDockWidget* dock, TMake make, TMade made) {
  if (made == TMade::WhenShown) {
    // Shown (opened, or its tab chosen) in a session that has no content for it yet.
    connect(dock, &QDockWidget::visibilityChanged, this, [this, dock, make](bool visible) {
      // The lambda has its own copy of make, as the original is moved into FSessionDocks below.
      // The widget() test keeps a dock that is hidden and shown again from getting new content.
      if (visible && FContext && !dock->widget()) dock->setWidget(make(*FContext));
    });
  }
  // A dock added while a session runs gets its content as if it had been
  // there when the session began.
  if (FContext && (made == TMade::AtOnce || dock->isVisible())) dock->setWidget(make(*FContext));
  FSessionDocks.push_back({dock, std::move(make), made});
}

void TDockRegistry::BeginSession(TSessionContext& context) {
  FContext = &context;
  // setWidget() does not delete a former widget, so EndSession() has to come between two sessions.
  for (const TSessionDock& d : FSessionDocks)
    if (d.Made == TMade::AtOnce || d.Dock->isVisible()) d.Dock->setWidget(d.Make(context));
}

void TDockRegistry::EndSession() {
  // Deleting the widget leaves widget() null, so a showing in the next session makes content
  // again. A dock never filled gives null, which delete accepts.
  for (const TSessionDock& d : FSessionDocks) delete d.Dock->widget();
  FContext = nullptr;
}

void TDockRegistry::GiveRoom(QDockWidget* dock) {
  if (!dock->isVisible() || dock->isFloating() || !dock->widget()) return;
  const QSize wanted = dock->sizeHint();
  const Qt::DockWidgetArea area = FWindow.dockWidgetArea(dock);
  // A bottom dock 200 wide whose hint is 320 is resized to 320; one already 400 wide is left
  // alone.
  if ((area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) && dock->width() < wanted.width())
    FWindow.resizeDocks({dock}, {wanted.width()}, Qt::Horizontal);
  else if ((area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) && dock->height() < wanted.height())
    FWindow.resizeDocks({dock}, {wanted.height()}, Qt::Vertical);
}

}  // namespace karvelin
