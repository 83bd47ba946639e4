// Repainting the board zoomed: what one relay step (the relay and its four
// contacts) costs on the screen at 100 %, 200 % and 300 %, as the frame
// that shows it repaints the parts it dirtied, and the whole board at 100 %
// and 200 %, paint event and blit included; and what a change
// of zoom costs (the sheet drawn from its
// source for the new size, the board composed whole). Runs on any Qt
// platform; `QT_QPA_PLATFORM=offscreen build/bin/bench_zoom`.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "TBoardView.h"
#include "TBuiltInResources.h"
#include "TMainWindow.h"
#include "TRealTimeDriver.h"
#include "TScheduler.h"
#include "Unit1.h"

using namespace karvelin;

namespace {

struct TWindow {
  TScheduler scheduler;
  TRealTimeDriver driver{scheduler};  // never started
  TForm1 form{nullptr, scheduler, TBuiltInResources::Load()};
  TMainWindow window{form, driver};
  TWindow() {
    window.show();
    QCoreApplication::processEvents();
  }
};

void BM_RepaintOneRelayStep(benchmark::State& state) {
  TWindow w;
  w.window.SetZoom(state.range(0) / 100.0);
  TForm1& f = w.form;
  TBoardView& view = w.window.Board();
  view.repaint();
  for (auto _ : state) {
    f.NPS->Invalidate();
    for (TKont* k : {f.NPS_K1, f.NPS_K2, f.NPS_K3, f.NPS_K4}) k->Invalidate();
    // Recomposes the dirty areas and shows them, as the next frame does.
    view.RepaintPending();
  }
}
BENCHMARK(BM_RepaintOneRelayStep)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

// The whole board recomposed and shown at the zoom (the sheet already drawn
// for that size), as after turning an aid on or off.
void BM_RepaintWholeBoard(benchmark::State& state) {
  TWindow w;
  w.window.SetZoom(state.range(0) / 100.0);
  TBoardView& view = w.window.Board();
  view.repaint();
  for (auto _ : state) {
    w.form.im_ch->Invalidate();  // the sheet covers the board
    view.repaint();
  }
}
BENCHMARK(BM_RepaintWholeBoard)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_ChangeZoom(benchmark::State& state) {
  TWindow w;
  const double zoom = state.range(0) / 100.0;
  for (auto _ : state) {
    w.window.SetZoom(zoom);
    w.window.Board().repaint();
    state.PauseTiming();
    w.window.SetZoom(1.0);
    w.window.Board().repaint();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChangeZoom)->Arg(50)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
