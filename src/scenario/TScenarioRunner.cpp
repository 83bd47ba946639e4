#include "TScenarioRunner.h"

#include "TChangeFanOut.h"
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
}

TScenarioRunner::~TScenarioRunner() {
  FAids.reset();
  FBoard.reset();
  FForm->Label1->SetTextRenderer(nullptr);
}

void TScenarioRunner::Run(const TScenarioScript& script, std::ostream& out, const TScenarioHooks& hooks) {
  out << TEventLog::Header << '\n';
  // Attached only now: the state the window was built in gives no rows.
  TEventLog log(out, *FForm, FScheduler);
  TChangeFanOut observers;
  observers.Add(&log);
  for (TChangeObserver* o : hooks.Observers) observers.Add(o);
  FForm->SetChangeObserver(&observers);
  struct TDetach {
    TForm1& Form;
    ~TDetach() { Form.SetChangeObserver(nullptr); }
  } detach{*FForm};
  TScenarioContext context{FScheduler, *FForm, *FCatalog, out, *FBoard, hooks.OnName, FAids.get()};
  for (const TScenarioStep& step : script.Steps()) {
    if (hooks.BeforeStep) hooks.BeforeStep(step);
    step.Command->Run(step, context);
    if (hooks.AfterStep && !hooks.AfterStep(step)) break;
  }
}

}  // namespace karvelin
