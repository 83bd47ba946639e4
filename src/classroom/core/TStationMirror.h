#pragma once
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "TScenarioRunner.h"
#include "TScriptPlayer.h"

namespace karvelin {

// A station's circuit rebuilt from its log on the console's side: the same
// window model, played the same commands at the same virtual times, is in the
// same state (the circuit is deterministic on the virtual clock). It follows
// the station's actions and clock as they arrive; nothing it shows can be
// changed from here.
class TStationMirror {
 public:
  TStationMirror();
  ~TStationMirror();

  // Starts again from the station's whole log (a script from time 0);
  // false when it does not read.
  bool Load(std::string_view history, std::string& why);
  // One change of the station at virtual time t (not before the last).
  bool Apply(std::int64_t t, std::string_view command, std::string& why);
  // The station's clock stands at t.
  void AdvanceTo(std::int64_t t);

  TScenarioRunner& Runner() { return *FRunner; }
  std::int64_t Now() const { return FRunner->Scheduler().Now(); }

 private:
  std::unique_ptr<TScenarioRunner> FRunner;
  std::unique_ptr<TScriptPlayer> FPlayer;
  std::ostringstream FSink;
};

}  // namespace karvelin
