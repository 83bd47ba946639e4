// The timing recorder over an hour of virtual time at the highest speed
// (track bar 25, five times the normal speed), the point thrown to and fro
// without a break: the changes it keeps and the memory they take.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "TScenarioRunner.h"
#include "TScenarioScript.h"
#include "TTimingRecorder.h"

namespace {

constexpr int kHourMs = 3600 * 1000;
constexpr int kHalfCycleMs = 2000;

// Sections free, locks up, speed 25, then a throw every two seconds.
std::string BusyHour() {
  std::string text = "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nspeed 25\nwait 2000\n";
  for (int t = 2000; t < kHourMs; t += 2 * kHalfCycleMs)
    text += "select rg_sk 2\nwait " + std::to_string(kHalfCycleMs) + "\nselect rg_sk 0\nwait " +
            std::to_string(kHalfCycleMs) + "\n";
  return text;
}

void BM_RecordBusyHour(benchmark::State& state) {
  const std::string text = BusyHour();
  std::size_t bytes = 0, changes = 0;
  for (auto _ : state) {
    karvelin::TScenarioRunner runner;
    karvelin::TTimingRecorder recorder(runner.Form(), runner.Scheduler());
    karvelin::TScenarioScript script;
    script.Parse(text, runner.Catalog());
    std::ostringstream log;
    karvelin::TScenarioHooks hooks;
    hooks.Observers = {&recorder};
    runner.Run(script, log, hooks);
    bytes = recorder.MemoryBytes();
    changes = recorder.TotalChanges();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes_per_hour"] = double(bytes);
  state.counters["changes_per_hour"] = double(changes);
  state.counters["bytes_per_change"] = double(bytes) / double(changes);
}
BENCHMARK(BM_RecordBusyHour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
