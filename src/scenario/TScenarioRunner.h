#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "TBoard.h"
#include "TBoardAids.h"
#include "TElementCatalog.h"
#include "TFreeTypeTextRenderer.h"
#include "TMeter.h"
#include "TScheduler.h"
#include "Unit1.h"

namespace karvelin {

class TChangeObserver;
class TScenarioScript;
struct TScenarioStep;

// How far a run may go. The virtual clock may not pass UntilMs; Stop, asked
// after every step and after every simulated minute of a wait, ends the run
// with the reason it gives (an empty text: go on). Either ends the run as a
// step that fails does.
struct TScenarioBounds {
  std::int64_t UntilMs = std::numeric_limits<std::int64_t>::max();
  std::string TimeReached;
  std::function<std::string()> Stop;
};

// What else a run tells, besides the log.
struct TScenarioHooks {
  // Told of every change after the log is.
  std::vector<TChangeObserver*> Observers;
  // A `name` step: the operator names an element as faulty.
  std::function<void(std::string_view element)> OnName;
  // Before every step.
  std::function<void(const TScenarioStep& step)> BeforeStep;
  // After every step; returning false ends the run there.
  std::function<bool(const TScenarioStep& step)> AfterStep;
  TScenarioBounds Bounds;
  // A `measure` step, by the leads' points, after its line is written.
  std::function<void(int black, int red)> OnMeasure;
};

// A main window built as the desktop program builds it, at time 0 of its own
// virtual clock, with nothing evaluated yet; it plays scripts against it.
class TScenarioRunner {
 public:
  explicit TScenarioRunner(TForm1Options options = {});
  TScenarioRunner(TForm1Resources resources, TForm1Options options);
  ~TScenarioRunner();

  TScheduler& Scheduler() { return FScheduler; }
  TForm1& Form() { return *FForm; }
  const TElementCatalog& Catalog() const { return *FCatalog; }
  // The board as the desktop program shows it, in picture coordinates.
  TBoard& Board() { return *FBoard; }
  // The board's teaching aids, all off at start.
  TBoardAids& Aids() { return *FAids; }
  // The voltmeter on the sheet's netlist, following the window's circuit.
  TMeter& Meter() { return *FMeter; }

  // Plays a script checked against this runner's catalog from where the clock
  // stands: the log's header, then a row for every change and the lines of
  // the state commands, all to `out`. A step that cannot be carried out
  // (a snapshot that cannot be written) stops the run by throwing
  // TScenarioError with the step's line; so does a bound of the hooks.
  void Run(const TScenarioScript& script, std::ostream& out, const TScenarioHooks& hooks = {});

 private:
  void Wait(const TScenarioStep& step, const TScenarioBounds& bounds);

  TScheduler FScheduler;
  std::unique_ptr<TForm1> FForm;
  std::unique_ptr<TElementCatalog> FCatalog;
  TFreeTypeTextRenderer FText;
  std::unique_ptr<TBoard> FBoard;
  std::unique_ptr<TBoardAids> FAids;
  std::unique_ptr<TMeter> FMeter;
};

}  // namespace karvelin
