// Takes the README's picture of a measurement, under a (virtual) X display:
// at rest in plus with ПК's front contact to its repeater open, the meter's
// black lead on М and the red lead on ПК 12, the reading by the leads and in
// the Meter readings dock after three readings of a halving search.
//
//   karvelin-meter-shot OUT.png
#include <QApplication>
#include <QDockWidget>
#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "RunUntil.h"
#include "TMainWindow.h"
#include "TMeterPanel.h"
#include "TProgram.h"
#include "TWorkspace.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  karvelin::TProgram program;
  program.Show();
  karvelin::TForm1& f = program.Form1();
  karvelin::TWorkspace& space = program.Workspace();
  space.setGeometry(0, 0, 1600, 900);
  RunUntil([&] { return f.L_G->FrameIndex() == 1; }, 10000);
  program.Driver().Sync();
  f.Circuit().SetFault("PK_K1", karvelin::TFaultKind::FrontOpen);
  for (auto* b : {f.chb_SP, f.chb_sp2, f.chb_z, f.chb_z2}) b->SetChecked(true);
  RunUntil([&] { return f.L_R->FrameIndex() != 0; }, 10000);
  space.Action("actionMeter")->setChecked(true);
  auto* meter = space.findChild<karvelin::TMeterPanel*>();
  if (!meter) return 1;
  // Clicks on the sheet: the black lead on стр18's М terminal, the red along
  // the repeater's feed (ПК стр20 4, ПК 11, ПК 12).
  const std::pair<double, double> reds[] = {{274, 544}, {254, 874}, {310, 874}};
  for (const auto& [x, y] : reds) {
    meter->PutLeadAt(200.5, 850.5);
    meter->PutLeadAt(x + 0.5, y + 0.5);
  }
  karvelin::TMainWindow& w = program.MainWindow();
  w.SetZoom(1.5);
  QApplication::processEvents();
  // The lower left of the sheet: ПК стр18's contacts and the repeater ПК стр20.
  w.verticalScrollBar()->setValue(w.verticalScrollBar()->maximum());
  w.horizontalScrollBar()->setValue(int(120 * 1.5));
  auto* dock = space.findChild<QDockWidget*>("MeterDock");
  space.resizeDocks({dock}, {430}, Qt::Horizontal);
  RunUntil([] { return false; }, 600);
  const bool ok = space.grab().save(QString::fromLocal8Bit(argv[1]));
  std::printf("%s %s\n", ok ? "wrote" : "could not write", argv[1]);
  return ok ? 0 : 1;
}
