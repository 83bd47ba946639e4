/*
 * Fills a main window's menu bar and toolbar with commands and keeps pointers to those that others
 * connect or update. The constructor works from left to right through the menus, so the order of
 * its calls is the order on screen. Make creates a command with its name, key and tip; the same
 * object then goes into a menu and, for time, zoom and aids, into the toolbar too, so one change
 * of text or state shows in both. Only the language entries act by themselves: they store the
 * choice, then emit languageChosen.
 */
#include "TWorkspaceMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QToolBar>

#include "TLanguage.h"
#include "TPaintedIcon.h"
#include "TSimulationTime.h"

namespace karvelin {

TWorkspaceMenus::TWorkspaceMenus(QMainWindow& window) : QObject(&window), FWindow(window) {
  setObjectName("WorkspaceMenus");
  QStyle* s = window.style();
  QMenuBar* bar = window.menuBar();
  FFile = bar->addMenu(tr("&File"));
  FView = bar->addMenu(tr("&View"));
  FSimulation = bar->addMenu(tr("&Simulation"));
  FInstructor = bar->addMenu(tr("&Instructor"));
  // A menu's title in the bar is its menuAction, so hiding that hides the whole menu until
  // Instructor() is called.
  FInstructor->menuAction()->setVisible(false);
  FHelp = bar->addMenu(tr("&Help"));
  FToolBar = window.addToolBar(tr("Toolbar"));
  // QMainWindow's saveState and restoreState recognise a toolbar by its object name, so changing
  // it loses the place saved for it.
  FToolBar->setObjectName("ToolBar");
  FToolBar->setIconSize(QSize(16, 16));
  FToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

  SaveEvents = Make("actionSaveEvents", tr("&Save the event log as CSV…"), QKeySequence::Save);
  FFile->addAction(SaveEvents);
  FFile->addSeparator();
  Quit = Make("actionQuit", tr("&Quit"), QKeySequence::Quit);
  // The role, not the translated text, tells Qt on macOS to move the entry to the application
  // menu.
  Quit->setMenuRole(QAction::QuitRole);
  FFile->addAction(Quit);

  // Time.
  Pause = Make("actionPause", tr("&Pause"), QKeySequence(Qt::Key_F5));
  Pause->setIcon(s->standardIcon(QStyle::SP_MediaPause));
  Step = Make("actionStep", tr("S&tep"), QKeySequence(Qt::Key_F6));
  Step->setIcon(s->standardIcon(QStyle::SP_MediaSkipForward));
  // Replaces the tip from Make. The key is spelled out here, so it must change together with the
  // one passed to Make.
  Step->setToolTip(tr("Step: run to the next event and pause again") + " (F6)");
  Restart = Make("actionRestart", tr("&Restart"), QKeySequence(Qt::CTRL | Qt::Key_R));
  Restart->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
  Restart->setToolTip(tr("Restart: back to the start-up state") + " (Ctrl+R)");
  for (QAction* a : {Pause, Step, Restart}) {
    FSimulation->addAction(a);
    FToolBar->addAction(a);
  }
  FSimulation->addSeparator();
  FToolBar->addSeparator();
  const char* speedNames[] = {"actionSpeed02", "actionSpeed1", "actionSpeed2", "actionSpeed5"};
  // The index ties name, preset and key together: i = 0 gives actionSpeed02, Presets[0] and
  // Ctrl+1; i = 3 gives actionSpeed5, Presets[3] and Ctrl+4.
  for (std::size_t i = 0; i < Speeds.size(); ++i) {
    // The factor written as the operator panel writes it.
    Speeds[i] = Make(speedNames[i], tr("Speed %1").arg(TSimulationTime::FactorText(TSimulationTime::Presets[i])),
                     QKeySequence(Qt::CTRL | (Qt::Key_1 + int(i))));
    FSimulation->addAction(Speeds[i]);
  }

  // View: zoom of the form, then the aids, the language and the docks.
  ZoomIn = Make("actionZoomIn", tr("Zoom &in"), QKeySequence(Qt::CTRL | Qt::Key_Equal));
  // Ctrl + "+" too, where "+" is typed with Shift.
  ZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
  ZoomOut = Make("actionZoomOut", tr("Zoom &out"), QKeySequence(Qt::CTRL | Qt::Key_Minus));
  Zoom100 = Make("actionZoom100", tr("&100 %"), QKeySequence(Qt::CTRL | Qt::Key_0));
  ZoomFit = Make("actionZoomFit", tr("&Fit to window"), QKeySequence());
  for (QAction* a : {ZoomIn, ZoomOut, Zoom100, ZoomFit}) {
    FView->addAction(a);
    FToolBar->addAction(a);
  }
  FToolBar->addSeparator();

  FView->addSection(tr("Aids"));
  Paths = Make("actionCurrentPaths", tr("Current &paths"), QKeySequence(Qt::CTRL | Qt::Key_P));
  Marks = Make("actionRelayMarks", tr("&Mark the selected relay's contacts"), QKeySequence(Qt::CTRL | Qt::Key_M));
  // The voltmeter: while on, clicks on the sheet put its leads down.
  Meter = Make("actionMeter", tr("&Meter"), QKeySequence(Qt::Key_F9));
  // A meter's face: its case, the scale's arc and the needle.
  Meter->setIcon(QIcon(new TPaintedIcon([](QPainter& p, const QColor& c) {
    p.setPen(QPen(c, 1.3));
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 2, 2);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: the arc runs
    // from 30 to 150 degrees, evenly about the top.
    p.drawArc(QRectF(3.5, 5, 9, 9), 30 * 16, 120 * 16);
    p.setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 11.5), QPointF(10.5, 6));
  })));
  Meter->setToolTip(tr("Meter: click a terminal or wire for the black lead, another for the red (F9)"));
  for (QAction* a : {Paths, Marks, Meter}) {
    a->setCheckable(true);
    FView->addAction(a);
    FToolBar->addAction(a);
  }
  BuildLanguageMenu();
  FDockSection = FView->addSection(tr("Panels"));
  ResetLayout = Make("actionResetLayout", tr("&Reset layout"), QKeySequence());
  FView->addAction(ResetLayout);

  Guide = Make("actionGuide", tr("&Guide"), QKeySequence::HelpContents);
  Guide->setIcon(s->standardIcon(QStyle::SP_DialogHelpButton));
  About = Make("actionAbout", tr("&About Karvelin"), QKeySequence());
  About->setMenuRole(QAction::AboutRole);
  FHelp->addAction(Guide);
  FHelp->addAction(About);
}

// With an empty key, neither shortcut nor tip is set, and Qt derives the tip from the text.
QAction* TWorkspaceMenus::Make(const char* objectName, const QString& text, const QKeySequence& key) {
  // Owned by the window, so that its shortcut works wherever the focus is.
  auto* action = new QAction(text, &FWindow);
  action->setObjectName(objectName);
  if (!key.isEmpty()) {
    action->setShortcut(key);
    // The shortcut is shown in the menu and in the toolbar's tip. The menu's
    // mnemonic marks ("Zoom &in") are no part of the tip's words.
    QString words = text;
    // Drops the marker and keeps the character after it: "S&tep" becomes "Step", and "&&" would
    // leave one "&".
    words.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    action->setToolTip(words + " (" + key.toString(QKeySequence::NativeText) + ")");
  }
  return action;
}

void TWorkspaceMenus::BuildLanguageMenu() {
  QMenu* menu = FView->addMenu(tr("&Language"));
  menu->setObjectName("menuLanguage");
  // An action group is exclusive by default, so checking one language unchecks the previous one.
  auto* group = new QActionGroup(menu);
  const QString chosen = TLanguage::Chosen();
  auto add = [&](const QString& code, const QString& text) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QStringLiteral("actionLanguage_") + (code.isEmpty() ? QStringLiteral("system") : code));
    a->setCheckable(true);
    // setChecked doesn't emit triggered, so marking the current choice here stores nothing.
    a->setChecked(code == chosen);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, code] {
      // Stored before the signal, so that a listener already finds the new choice.
      TLanguage::Choose(code);
      emit languageChosen();
    });
  };
  // The empty code stands for the system's language and gets the object name
  // actionLanguage_system.
  add(QString(), tr("As the system"));
  for (const QString& code : TLanguage::Available()) {
    // Each language by its own name ("American English" is more than meant).
    QString name = code == QLatin1String("en") ? QStringLiteral("English") : QLocale(code).nativeLanguageName();
    // Some languages write their own name in lower case; an empty name has no first letter to
    // raise.
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    add(code, name.isEmpty() ? code : name);
  }
}

// Even a caller that only wants to look at the menu reveals it; Menus() returns it without that
// effect.
QMenu* TWorkspaceMenus::Instructor() const {
  FInstructor->menuAction()->setVisible(true);
  return FInstructor;
}

// Make gave Pause a fixed tip, which setText leaves alone, so the tip is rewritten too: paused
// gives "Resume (F5)". Disabling Step also turns off its F6 shortcut.
void TWorkspaceMenus::ShowPaused(bool paused) {
  Pause->setText(paused ? tr("&Resume") : tr("&Pause"));
  Pause->setIcon(FWindow.style()->standardIcon(paused ? QStyle::SP_MediaPlay : QStyle::SP_MediaPause));
  Pause->setToolTip((paused ? tr("Resume") : tr("Pause")) + " (F5)");
  Step->setEnabled(paused);
}

}  // namespace karvelin
