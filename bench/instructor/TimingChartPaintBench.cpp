// Repainting the timing chart (1200 x 400, the thirteen rows it opens with)
// over the busiest hour (BusyHour.h): the whole hour in view, a minute, and
// the last ten seconds as the chart follows the run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "BusyHour.h"
#include "TTimingChartPanel.h"
#include "TTimingChartView.h"

namespace {

TBusyHour& Hour() {
  static TBusyHour hour;
  return hour;
}

void Paint(benchmark::State& state, double spanMs) {
  karvelin::TTimingChartPanel panel(Hour().Recorder);
  auto& view = panel.View();
  view.resize(1200, 400);
  view.SetFollow(false);
  const double width = 1200 - karvelin::TTimingChartView::NameWidth;
  view.SetView(double(Hour().Recorder.Now()) - spanMs, spanMs / width);
  QImage image(view.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    view.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  state.counters["changes_in_recording"] = double(Hour().Recorder.TotalChanges());
}

void BM_PaintWholeHour(benchmark::State& state) { Paint(state, TBusyHour::HourMs); }
void BM_PaintOneMinute(benchmark::State& state) { Paint(state, 60000); }
void BM_PaintTenSeconds(benchmark::State& state) { Paint(state, 10000); }
BENCHMARK(BM_PaintWholeHour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintOneMinute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTenSeconds)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
