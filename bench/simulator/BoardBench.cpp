// Recomposing the board: the dirty areas of one relay step (the relay and its
// contacts) against the whole board, with the current paths aid off (the
// classic board) and on in mid-throw (the live wires painted red).
#include <benchmark/benchmark.h>

#include "TBoard.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"

#include <sstream>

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

// The board in mid-throw to minus with the current paths on: NPS, PPS and R
// up, the motors running, the line and the motors' wires live.
void MidThrowWithPaths(TScenarioRunner& runner) {
  TScenarioScript script;
  script.Parse("set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\n"
               "select rg_sk 2\nwait 3150\npaths on\n",
               runner.Catalog());
  std::ostringstream log;
  runner.Run(script, log);
  runner.Board().Update();
}

void BM_RecomposeOneRelayStepWithPaths(benchmark::State& state) {
  TScenarioRunner runner;
  MidThrowWithPaths(runner);
  TForm1& f = runner.Form();
  TBoard& board = runner.Board();
  for (auto _ : state) {
    f.NPS->Invalidate();
    for (TKont* k : {f.NPS_K1, f.NPS_K2, f.NPS_K3, f.NPS_K4}) k->Invalidate();
    benchmark::DoNotOptimize(board.Update().size());
  }
}
BENCHMARK(BM_RecomposeOneRelayStepWithPaths);

void BM_RecomposeWholeBoardWithPaths(benchmark::State& state) {
  TScenarioRunner runner;
  MidThrowWithPaths(runner);
  TBoard& board = runner.Board();
  for (auto _ : state) {
    board.InvalidateAll();
    benchmark::DoNotOptimize(board.Update().size());
  }
}
BENCHMARK(BM_RecomposeWholeBoardWithPaths);

}  // namespace
