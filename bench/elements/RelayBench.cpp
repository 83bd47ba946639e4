// How many armature steps, each with its contacts told, the core runs per
// second, and how many allocations a step makes (it should make none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Kont.h"
#include "ReleSE.h"
#include "TForm.h"
#include "AllocationCounter.h"
#include "TScheduler.h"
#include "TTimer.h"


using namespace karvelin;

namespace {

// A relay with a chain of neutral contacts on a form whose host counts the
// redraw requests; its stop handler commands the opposite state at once, so
// the armature picks up and drops for ever, one step every 54 ms.
struct Bench {
  explicit Bench(int contacts) {
    invalidated = form.Invalidated().Subscribe([this](const TRect&) { ++redraws; });
    rel = new TRel(&form);
    rel->SetName("R");
    rel->SetParent(&form);
    TKont* prev = nullptr;
    for (int i = 1; i <= contacts; ++i) {
      auto* k = new TKont(&form);
      k->SetName("R_K" + std::to_string(i));
      k->SetParent(&form);
      k->SetBounds(140 * i, 0, 140, 90);
      k->SetDegrees(NeutralTravel);
      k->SetFirst(rel);
      if (prev)
        prev->SetNext(k);
      else
        rel->SetNext(k);
      prev = k;
    }
    rel->SetK_NeutralCount(std::uint8_t(contacts));
    rel->OnAnimStepNeutral = [this](TComponent*) { ++steps; };
    rel->OnStopAnim = [](TComponent* sender) {
      auto* r = static_cast<TRel*>(sender);
      r->SetBsost(!r->Bsost());
    };
    rel->SetBsost(true);
  }

  TScheduler sched;
  TForm form{nullptr, &sched};
  TRel* rel = nullptr;
  long steps = 0;
  long redraws = 0;
  TSubscription invalidated;
};

void BM_RelaySteps(benchmark::State& state) {
  const int contacts = int(state.range(0));
  Bench b(contacts);
  const std::int64_t cycle = 2 * 13 * b.rel->NeutralStepTime();  // a pick-up and a drop
  b.sched.AdvanceBy(cycle);  // warm up
  const long stepsBefore = b.steps;
  const long allocsBefore = karvelin::test::Allocations();
  for (auto _ : state) b.sched.AdvanceBy(cycle);
  const long steps = b.steps - stepsBefore;
  const long allocs = karvelin::test::Allocations() - allocsBefore;
  if (steps != 26 * long(state.iterations())) state.SkipWithError("the armature did not step as expected");
  state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
  state.counters["allocs/step"] = double(allocs) / double(steps);
  state.counters["redraws/step"] = double(b.redraws) / double(b.steps);
}
// 4 is the case asked about; 1 and 8 show what a contact costs.
BENCHMARK(BM_RelaySteps)->Arg(1)->Arg(4)->Arg(8);

}  // namespace
