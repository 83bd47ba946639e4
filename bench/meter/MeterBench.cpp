// The voltmeter: one reading (the whole circuit turned into its network and
// solved, then read) at rest and in mid-throw, and what the live meter costs
// the desktop program: the leads stay down and the reading is taken again
// once per frame (60 a second) in which the circuit changed, at rest and
// through a throw, counted as CPU time per second of the circuit's time.
#include <benchmark/benchmark.h>

#include <ctime>
#include <sstream>

#include "TChangeObserver.h"
#include "TMeter.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"

using namespace karvelin;

namespace {

const char* const kReady = "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\n";

void Play(TScenarioRunner& runner, const std::string& text) {
  TScenarioScript script;
  if (!script.Parse(text, runner.Catalog())) std::abort();
  std::ostringstream log;
  runner.Run(script, log);
}

void BM_OneReading(benchmark::State& state, const std::string& before) {
  TScenarioRunner runner;
  Play(runner, before);
  TMeter& meter = runner.Meter();
  const int black = meter.Point("М"), red = meter.Point("NPS.1");
  for (auto _ : state) benchmark::DoNotOptimize(meter.Read(black, red).Value);
}
BENCHMARK_CAPTURE(BM_OneReading, AtRest, std::string(kReady))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneReading, MidThrow, std::string(kReady) + "select rg_sk 2\nwait 2500\n")
    ->Unit(benchmark::kMicrosecond);

// CPU time of this thread: the machine may be shared.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct TDirty : TChangeObserver {
  bool Seen = false;
  void Changed(const TComponent&, std::string_view, const TPropValue&) override { Seen = true; }
};

// The live meter over `seconds` of the circuit's time from `before`: frames
// of 16 ms; in each frame that saw a change, one reading. The counter
// `cpu_per_s` is the meter's time per second of the circuit's time.
void BM_LiveMeter(benchmark::State& state, const std::string& before, const std::string& during) {
  for (auto _ : state) {
    state.PauseTiming();
    TScenarioRunner runner;
    Play(runner, before);
    TMeter& meter = runner.Meter();
    const int black = meter.Point("М"), red = meter.Point("NPS.1");
    TDirty dirty;
    TScenarioHooks hooks;
    hooks.Observers.push_back(&dirty);
    TScenarioScript script;
    script.Parse(during, runner.Catalog());
    std::ostringstream log;
    runner.Run(script, log, hooks);  // the command, at the frame's start
    const std::int64_t seconds = 10;
    double spent = 0;
    long readings = 0;
    TScenarioScript frame;
    frame.Parse("wait 16\n", runner.Catalog());
    for (std::int64_t t = 0; t < seconds * 1000; t += 16) {
      runner.Run(frame, log, hooks);
      log.str({});
      if (!dirty.Seen) continue;
      dirty.Seen = false;
      const double start = ThreadSeconds();
      benchmark::DoNotOptimize(meter.Read(black, red).Value);
      spent += ThreadSeconds() - start;
      ++readings;
    }
    state.ResumeTiming();
    state.counters["readings_per_s"] = double(readings) / double(seconds);
    state.counters["cpu_ms_per_s"] = spent * 1000 / double(seconds);
  }
}
BENCHMARK_CAPTURE(BM_LiveMeter, AtRest, std::string(kReady), std::string("wait 0\n"))
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LiveMeter, ThrowToMinus, std::string(kReady), std::string("select rg_sk 2\n"))
    ->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
