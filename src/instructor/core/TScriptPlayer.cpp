/*
 * Walks a parsed script along the scheduler's clock. A command other than a wait runs as soon as
 * the position reaches it, while a wait holds the position until its time has come. FNext is the
 * next step and FCursor the time of the last ended wait, or of Start, so due times add up from the
 * script itself and not from the caller's advances.
 */
#include "TScriptPlayer.h"

#include "TScenarioCommand.h"
#include "TScenarioContext.h"
#include "TScheduler.h"

namespace karvelin {

TScriptPlayer::TScriptPlayer(TScheduler& scheduler, TForm1& form, const TElementCatalog& catalog, TBoard& board,
                             std::ostream& out)
    : FScheduler(scheduler), FForm(form), FCatalog(catalog), FBoard(board), FOut(out) {}

void TScriptPlayer::Start(TScenarioScript script) {
  FScript = std::move(script);
  FNext = 0;
  FCursor = FScheduler.Now();
  FPlaying = !FScript.Steps().empty();
  RunDueCommands();
}

void TScriptPlayer::Stop() { FPlaying = false; }

std::optional<std::int64_t> TScriptPlayer::NextDue() const {
  if (!FPlaying) return std::nullopt;
  const TScenarioStep& s = FScript.Steps()[FNext];
  return s.Command->Name == "wait" ? FCursor + s.Number : FCursor;
}

void TScriptPlayer::RunDueCommands() {
  TScenarioContext context{FScheduler, FForm,   FCatalog, FOut, FBoard,
                           FOnName,    nullptr, FMeter,   FOnMeasure ? &FOnMeasure : nullptr};
  while (FPlaying && FScript.Steps()[FNext].Command->Name != "wait") {
    const TScenarioStep& s = FScript.Steps()[FNext++];
    s.Command->Run(s, context);
    FPlaying = FNext < FScript.Steps().size();
  }
}

void TScriptPlayer::RunNow(const TScenarioScript& script) {
  TScenarioContext context{FScheduler, FForm,   FCatalog, FOut, FBoard,
                           FOnName,    nullptr, FMeter,   FOnMeasure ? &FOnMeasure : nullptr};
  for (const TScenarioStep& s : script.Steps())
    if (s.Command->Name != "wait") s.Command->Run(s, context);
}

// With waits of 100 and 200 started at 0, AdvanceTo(250) runs the commands after the first wait at
// 100 and leaves the second due at 300.
void TScriptPlayer::AdvanceTo(std::int64_t t) {
  while (FPlaying) {
    const std::int64_t due = *NextDue();
    if (due > t) break;
    FScheduler.AdvanceTo(due);
    FCursor = due;
    // RunDueCommands stops only at a wait or the end, so the step passed here is a wait.
    ++FNext;  // the wait is over
    FPlaying = FNext < FScript.Steps().size();
    RunDueCommands();
  }
  FScheduler.AdvanceTo(t);
}

void TScriptPlayer::Step() {
  if (FPlaying) AdvanceTo(*NextDue());
}

}  // namespace karvelin
