/*
 * Rebuilds a station's circuit by playing its commands through a script player on a headless
 * runner. Loading a whole log replaces runner and player together; a single command first brings
 * the clock to its time, then runs at once. Text is parsed before the circuit is touched, so a
 * refused log or command leaves it as it was.
 */
#include "TStationMirror.h"

#include "TScenarioScript.h"

namespace karvelin {

TStationMirror::TStationMirror() : FRunner(std::make_unique<TScenarioRunner>()) {
  FPlayer = std::make_unique<TScriptPlayer>(FRunner->Scheduler(), FRunner->Form(), FRunner->Catalog(),
                                            FRunner->Board(), FSink);
}

TStationMirror::~TStationMirror() = default;

bool TStationMirror::Load(std::string_view history, std::string& why) {
  auto runner = std::make_unique<TScenarioRunner>();
  TScenarioScript script;
  if (!script.Parse(history, runner->Catalog())) {
    why = script.Error() ? script.Error()->Message : "the history does not read";
    return false;
  }
  // The player was built on the old runner's scheduler, form and board, so it goes before they do.
  FPlayer.reset();
  FRunner = std::move(runner);
  FPlayer = std::make_unique<TScriptPlayer>(FRunner->Scheduler(), FRunner->Form(), FRunner->Catalog(),
                                            FRunner->Board(), FSink);
  FPlayer->Start(std::move(script));
  FPlayer->RunToEnd();
  FSink.str({});
  return true;
}

bool TStationMirror::Apply(std::int64_t t, std::string_view command, std::string& why) {
  TScenarioScript script;
  if (command.find('\n') != std::string_view::npos || !script.Parse(command, FRunner->Catalog())) {
    why = script.Error() ? script.Error()->Message : "one command a line";
    return false;
  }
  AdvanceTo(t);
  FPlayer->RunNow(script);
  FSink.str({});
  return true;
}

void TStationMirror::AdvanceTo(std::int64_t t) {
  // The clock never runs back: standing at 500, it plays an action stamped 480 at 500.
  if (t > FRunner->Scheduler().Now()) FRunner->Scheduler().AdvanceTo(t);
  FSink.str({});
}

}  // namespace karvelin
