// The timing recorder over the busiest hour (BusyHour.h): the changes it
// keeps and the memory they take.
#include <benchmark/benchmark.h>

#include <memory>

#include "BusyHour.h"

namespace {

void BM_RecordBusyHour(benchmark::State& state) {
  std::size_t bytes = 0, changes = 0;
  for (auto _ : state) {
    auto hour = std::make_unique<TBusyHour>();
    bytes = hour->Recorder.MemoryBytes();
    changes = hour->Recorder.TotalChanges();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes_per_hour"] = double(bytes);
  state.counters["changes_per_hour"] = double(changes);
  state.counters["bytes_per_change"] = double(bytes) / double(changes);
}
BENCHMARK(BM_RecordBusyHour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
