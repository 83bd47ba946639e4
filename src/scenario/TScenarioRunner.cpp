#include "TScenarioRunner.h"

#include <algorithm>

#include "TEventLog.h"
#include "THeadlessResources.h"
#include "TScenarioCommand.h"
#include "TScenarioContext.h"
#include "TScenarioScript.h"

namespace karvelin {

TScenarioRunner::TScenarioRunner(TForm1Options options)
    : TScenarioRunner(THeadlessResources::Build(), std::move(options)) {}

TScenarioRunner::TScenarioRunner(TForm1Resources resources, TForm1Options options)
    : FForm(std::make_unique<TForm1>(nullptr, FScheduler, std::move(resources), std::move(options))),
      FCatalog(std::make_unique<TElementCatalog>(*FForm)) {
  // The label is measured and drawn with the same font as on the screen.
  FForm->Label1->SetTextRenderer(&FText);
  FBoard = std::make_unique<TBoard>(*FForm, FForm->im_ch->BoundsRect());
  FBoard->SetTextRenderer(&FText);
  FAids = std::make_unique<TBoardAids>(*FForm, *FBoard);
  FMeter = std::make_unique<TMeter>(
      TMeter::SheetNetlist(), [this](std::string_view name) { return FForm->FindComponent(name); }, &FForm->Circuit());
}

TScenarioRunner::~TScenarioRunner() {
  FMeter.reset();
  FAids.reset();
  FBoard.reset();
  FForm->Label1->SetTextRenderer(nullptr);
}

void TScenarioRunner::Run(const TScenarioScript& script, std::ostream& out, const TScenarioHooks& hooks) {
  out << TEventLog::Header << '\n';
  // Attached only now: the state the window was built in gives no rows.
  TEventLog log(out, *FForm, FScheduler);
  std::vector<TSubscription> told;
  told.reserve(hooks.Observers.size() + 1);
  told.push_back(FForm->Changes().Subscribe(log));
  for (TChangeObserver* o : hooks.Observers) told.push_back(FForm->Changes().Subscribe(*o));
  TScenarioContext context{FScheduler, *FForm,      *FCatalog,     out,
                           *FBoard,     hooks.OnName, FAids.get(), FMeter.get(),
                           hooks.OnMeasure ? &hooks.OnMeasure : nullptr};
  const TScenarioBounds& bounds = hooks.Bounds;
  for (const TScenarioStep& step : script.Steps()) {
    if (hooks.BeforeStep) hooks.BeforeStep(step);
    if (step.Command->Name == "wait")
      Wait(step, bounds);
    else
      step.Command->Run(step, context);
    if (bounds.Stop)
      if (std::string why = bounds.Stop(); !why.empty()) throw TScenarioError{step.Line, std::move(why)};
    if (hooks.AfterStep && !hooks.AfterStep(step)) break;
  }
}

// A wait runs a minute of virtual time at a time, so that a bound stops a
// long one on its way; the clock runs the same ticks however it is cut.
void TScenarioRunner::Wait(const TScenarioStep& step, const TScenarioBounds& bounds) {
  constexpr std::int64_t kSlice = 60'000;
  std::int64_t left = step.Number;
  do {
    const std::int64_t slice = std::min(left, kSlice);
    if (FScheduler.Now() > bounds.UntilMs - slice) {
      FScheduler.AdvanceTo(bounds.UntilMs);
      throw TScenarioError{step.Line, bounds.TimeReached};
    }
    FScheduler.AdvanceBy(slice);
    left -= slice;
    if (left > 0 && bounds.Stop)
      if (std::string why = bounds.Stop(); !why.empty()) throw TScenarioError{step.Line, std::move(why)};
  } while (left > 0);
}

}  // namespace karvelin
