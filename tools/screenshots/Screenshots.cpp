// Takes the README's screenshots of the real window, under a (virtual) X
// display: the window as it opens once the circuit has settled, and its top
// right corner (3D view, speed control) with the machine in mid-throw; then
// the workspace at 1920 x 1080 with its docks open in mid-throw and the form
// fitted to the room between them, the element details and the status bar.
//
//   karvelin-screenshots OUT_DIR
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <functional>

#include <QDockWidget>
#include <QStatusBar>

#include "TElementDetailsPanel.h"
#include "RunUntil.h"
#include "TMainWindow.h"
#include "TProgram.h"
#include "TWorkspace.h"
#include "Unit1.h"

namespace {
bool Save(QWidget& w, const QString& file) {
  const bool ok = w.grab().save(file);
  std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(file));
  return ok;
}
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  karvelin::TProgram program;
  program.Show();
  karvelin::TForm1& f = program.Form1();
  karvelin::TMainWindow& w = program.MainWindow();
  RunUntil([&] { return f.L_G->FrameIndex() == 1; }, 10000);
  program.Driver().Sync();
  for (auto* b : {f.chb_SP, f.chb_sp2, f.chb_z, f.chb_z2}) b->SetChecked(true);
  RunUntil([] { return false; }, 1200);
  bool ok = Save(w, out.filePath("window.png"));

  program.Driver().Sync();
  f.rg_sk->SetItemIndex(2);  // "-"
  RunUntil([&] { return f.Dvigatel->Bsost() && f.Dvigatel->PolarAngle() >= 1; }, 15000);
  w.verticalScrollBar()->setValue(0);
  w.horizontalScrollBar()->setValue(w.horizontalScrollBar()->maximum());
  QApplication::processEvents();
  ok = Save(w, out.filePath("window-top-right-mid-throw.png")) && ok;

  // The workspace with its docks, a throw back to plus under way, НПС in the element details.
  karvelin::TWorkspace& space = program.Workspace();
  space.setGeometry(0, 0, 1920, 1080);
  for (const char* name : {"OperatorDock", "LampDock", "EventDock", "ElementDetailsDock", "Viewer3DDock"})
    space.findChild<QDockWidget*>(name)->show();
  RunUntil([&] { return f.L_Y->FrameIndex() == 2; }, 20000);
  program.Driver().Sync();
  f.rg_sk->SetItemIndex(0);  // "+"
  f.PKClick(f.NPS);
  space.findChild<karvelin::TElementDetailsPanel*>()->Select(f.NPS);
  RunUntil([&] { return f.Dvigatel->Bsost() && f.Dvigatel->PolarAngle() <= 0; }, 15000);
  // The whole form in sight between the docks, as "fit to window" shows it.
  w.FitToWindow();
  QApplication::processEvents();
  ok = Save(space, out.filePath("workspace.png")) && ok;
  ok = Save(*space.findChild<QDockWidget*>("ElementDetailsDock"), out.filePath("element-details.png")) && ok;
  ok = Save(*space.statusBar(), out.filePath("status-bar.png")) && ok;
  return ok ? 0 : 1;
}
