// How much faster than real time the circuit runs with nobody watching: a
// full throw to minus and back, 16 s of simulated time per iteration, on the
// virtual clock. The counter `x_real_time` is simulated time over wall time.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "TCircuitExplainer.h"
#include "TEventLog.h"
#include "THeadlessResources.h"
#include "TScenarioRunner.h"
#include "TScheduler.h"
#include "Unit1.h"

using namespace karvelin;

namespace {

constexpr std::int64_t kLegMs = 8000;  // command to lamp, either way, with margin

// Throws to minus and back from rest in plus; false if the point did not
// come back to rest in plus.
bool ThrowAndBack(TForm1& form, TScheduler& scheduler) {
  form.rg_sk->SetItemIndex(2);
  scheduler.AdvanceBy(kLegMs);
  if (form.L_Y->FrameIndex() != 2) return false;
  form.rg_sk->SetItemIndex(0);
  scheduler.AdvanceBy(kLegMs);
  return form.L_G->FrameIndex() == 1;
}

void SettleInPlus(TForm1& form, TScheduler& scheduler) {
  for (TCheckBox* b : {form.chb_SP, form.chb_sp2, form.chb_z, form.chb_z2}) b->SetChecked(true);
  scheduler.AdvanceBy(4000);
}

void Report(benchmark::State& state) {
  state.counters["x_real_time"] = benchmark::Counter(
      double(state.iterations()) * 2 * kLegMs / 1000.0, benchmark::Counter::kIsRate);
}

void BM_ThrowAndBack(benchmark::State& state) {
  TScheduler scheduler;
  TForm1 form(nullptr, scheduler, THeadlessResources::Blank());
  SettleInPlus(form, scheduler);
  for (auto _ : state)
    if (!ThrowAndBack(form, scheduler)) state.SkipWithError("the throw did not complete");
  Report(state);
}
BENCHMARK(BM_ThrowAndBack)->UseRealTime()->Unit(benchmark::kMicrosecond);

// One pass of the evaluation at rest in plus: what every tick of Timer1 costs.
void BM_Pass(benchmark::State& state) {
  TScheduler scheduler;
  TForm1 form(nullptr, scheduler, THeadlessResources::Blank());
  SettleInPlus(form, scheduler);
  for (auto _ : state) form.Check();
}
BENCHMARK(BM_Pass)->Unit(benchmark::kNanosecond);

// Every relay, motor and lamp explained once, and the status line, in
// mid-throw (the motors running): what a details panel showing everything at
// once would pay per pass.
void BM_ExplainEverything(benchmark::State& state) {
  TScheduler scheduler;
  TForm1 form(nullptr, scheduler, THeadlessResources::Blank());
  SettleInPlus(form, scheduler);
  form.rg_sk->SetItemIndex(2);
  scheduler.AdvanceBy(3000);
  if (!form.Dvigatel->Bsost()) state.SkipWithError("the motors do not run");
  const TCircuitExplainer words(form.Circuit());
  for (auto _ : state) {
    for (int f = 0; f < form.Circuit().FeedCount(); ++f) benchmark::DoNotOptimize(words.Explain(f));
    benchmark::DoNotOptimize(words.Status());
  }
}
BENCHMARK(BM_ExplainEverything)->Unit(benchmark::kMicrosecond);

// As karvelin-sim runs it: the built-in pictures when there are any, and
// every change written to the event log (here into a sink).
void BM_ThrowAndBackLogged(benchmark::State& state) {
  struct TSink : std::streambuf {
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  } sink;
  std::ostream out(&sink);
  TScenarioRunner runner;
  TEventLog log(out, runner.Form(), runner.Scheduler());
  TSubscription logged = runner.Form().Changes().Subscribe(log);
  SettleInPlus(runner.Form(), runner.Scheduler());
  for (auto _ : state)
    if (!ThrowAndBack(runner.Form(), runner.Scheduler())) state.SkipWithError("the throw did not complete");
  logged.Reset();
  Report(state);
}
BENCHMARK(BM_ThrowAndBackLogged)->UseRealTime()->Unit(benchmark::kMicrosecond);

// As karvelin-sim runs a script that turned `paths on` and takes no
// snapshot: the aid is told of every pass, but judges the wires only when a
// board update asks for them.
void BM_ThrowAndBackWithPaths(benchmark::State& state) {
  TScenarioRunner runner;
  runner.Aids().SetCurrentPaths(true);
  SettleInPlus(runner.Form(), runner.Scheduler());
  for (auto _ : state)
    if (!ThrowAndBack(runner.Form(), runner.Scheduler())) state.SkipWithError("the throw did not complete");
  Report(state);
}
BENCHMARK(BM_ThrowAndBackWithPaths)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Building the window: what every run of karvelin-sim pays before its script.
void BM_BuildWindow(benchmark::State& state) {
  for (auto _ : state) {
    TScheduler scheduler;
    TForm1 form(nullptr, scheduler, THeadlessResources::Build());
    benchmark::DoNotOptimize(&form);
  }
}
BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
