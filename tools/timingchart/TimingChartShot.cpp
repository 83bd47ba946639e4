// Draws the README's picture of the timing chart: a throw to minus by the
// point switch, recorded headless, shown in the chart dock's panel with
// cursor A where НПС's coil is fed and cursor B where its armature is up.
//
//   karvelin-timing-shot OUT.png
#include <QApplication>
#include <QFont>
#include <cstdio>
#include <sstream>

#include "TScenarioRunner.h"
#include "TScenarioScript.h"
#include "TTimingChartPanel.h"
#include "TTimingChartView.h"
#include "TTimingRecorder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: karvelin-timing-shot OUT.png\n");
    return 2;
  }
  QApplication app(argc, argv);
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  QApplication::setFont(font);

  karvelin::TScenarioRunner runner;
  karvelin::TTimingRecorder recorder(runner.Form());
  karvelin::TScenarioScript script;
  script.Parse("set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\nselect rg_sk 2\nwait 9000\n",
               runner.Catalog());
  std::ostringstream log;
  karvelin::TScenarioHooks hooks;
  hooks.Observers = {&recorder};
  runner.Run(script, log, hooks);

  karvelin::TTimingChartPanel panel(recorder);
  panel.resize(1000, 470);
  panel.show();
  auto& view = panel.View();
  view.SetFollow(false);
  view.SetView(2600, 9000.0 / (1000 - karvelin::TTimingChartView::NameWidth - 20));
  const auto nps = std::size_t(recorder.Find("NPS neutral"));
  view.SetCursors(3000, view.SnapToEdge(nps, 3700, 50));
  QApplication::processEvents();
  QString error;
  if (!panel.ExportPng(QString::fromLocal8Bit(argv[1]), error) || !panel.grab().save(argv[1])) {
    std::fprintf(stderr, "karvelin-timing-shot: cannot write %s: %s\n", argv[1], qPrintable(error));
    return 1;
  }
  return 0;
}
