// What taking an exercise up costs a headless station, in its process's
// time, with the fresh window made ahead (as a station does while idle): the
// whole command, and its parts (reading the exercise, playing its setup).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "THeadlessResources.h"
#include "TExercise.h"
#include "TScenarioRunner.h"
#include "TScriptPlayer.h"
#include "TStationEngine.h"

using namespace karvelin;

namespace {

std::string Text() {
  std::ifstream in(KARVELIN_EXERCISES "/01-minus-by-control-relays.exercise", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::shared_ptr<const TForm1Resources>& Resources() {
  static const auto r = std::make_shared<const TForm1Resources>(THeadlessResources::Build());
  return r;
}

void BM_TakeUp(benchmark::State& state) {
  TStationEngine engine("station-01", "bench", Resources());
  const TClassMessage command = TClassMessage("exercise").Set("name", "01").SetBody(Text());
  for (auto _ : state) {
    state.PauseTiming();
    engine.PrepareWindow();
    state.ResumeTiming();
    std::string why;
    if (!engine.Command(command, why)) state.SkipWithError(why.c_str());
  }
}
BENCHMARK(BM_TakeUp)->Unit(benchmark::kMillisecond);

void BM_ReadExercise(benchmark::State& state) {
  TScenarioRunner runner(*Resources(), TForm1Options{});
  const std::string text = Text();
  for (auto _ : state) {
    TExercise e;
    benchmark::DoNotOptimize(e.Parse(text, runner.Catalog()));
  }
}
BENCHMARK(BM_ReadExercise)->Unit(benchmark::kMicrosecond);

void BM_PlaySetup(benchmark::State& state) {
  const std::string text = Text();
  for (auto _ : state) {
    state.PauseTiming();
    auto runner = std::make_unique<TScenarioRunner>(*Resources(), TForm1Options{});
    TExercise e;
    e.Parse(text, runner->Catalog());
    std::ostringstream sink;
    TScriptPlayer player(runner->Scheduler(), runner->Form(), runner->Catalog(), runner->Board(), sink);
    state.ResumeTiming();
    player.Start(e.Setup());
    player.RunToEnd();
    state.PauseTiming();
    runner.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlaySetup)->Unit(benchmark::kMillisecond);

// Making the fresh window an exercise starts on (a station does it ahead).
void BM_MakeWindow(benchmark::State& state) {
  for (auto _ : state) {
    auto runner = std::make_unique<TScenarioRunner>(*Resources(), TForm1Options{});
    state.PauseTiming();
    runner.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MakeWindow)->Unit(benchmark::kMillisecond);

// Letting a used window go (the one the last exercise ran on).
void BM_DropWindow(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto runner = std::make_unique<TScenarioRunner>(*Resources(), TForm1Options{});
    state.ResumeTiming();
    runner.reset();
  }
}
BENCHMARK(BM_DropWindow)->Unit(benchmark::kMillisecond);

}  // namespace
