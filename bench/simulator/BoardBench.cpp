// Recomposing the board: the dirty areas of one relay step (the relay and its
// contacts) against the whole board. The ratio is reported as a counter.
#include <benchmark/benchmark.h>

#include "TBoard.h"
#include "TScenarioRunner.h"

using namespace karvelin;

namespace {

void BM_RecomposeOneRelayStep(benchmark::State& state) {
  TScenarioRunner runner;
  TForm1& f = runner.Form();
  TBoard& board = runner.Board();
  board.Update();
  for (auto _ : state) {
    // What a step of NPS asks for: the relay and its four contacts.
    f.NPS->Invalidate();
    for (TKont* k : {f.NPS_K1, f.NPS_K2, f.NPS_K3, f.NPS_K4}) k->Invalidate();
    benchmark::DoNotOptimize(board.Update().size());
  }
}
BENCHMARK(BM_RecomposeOneRelayStep);

void BM_RecomposeWholeBoard(benchmark::State& state) {
  TScenarioRunner runner;
  TBoard& board = runner.Board();
  for (auto _ : state) {
    board.InvalidateAll();
    benchmark::DoNotOptimize(board.Update().size());
  }
}
BENCHMARK(BM_RecomposeWholeBoard);

}  // namespace
