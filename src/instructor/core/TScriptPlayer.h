#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <ostream>

#include "TScenarioScript.h"

namespace karvelin {

class TBoard;
class TElementCatalog;
class TForm1;
class TMeter;
class TScheduler;

// Plays a scenario script in a running window: the clock's owner hands its
// advances to the player, which runs every command at the virtual time the
// script gives it, exactly as karvelin-sim does (a wait of N runs every tick
// due up to N ms on, then the next command), however the advances are cut.
class TScriptPlayer {
 public:
  TScriptPlayer(TScheduler& scheduler, TForm1& form, const TElementCatalog& catalog, TBoard& board,
                std::ostream& out);

  // Starts a script (checked against the same window) from now.
  void Start(TScenarioScript script);
  void Stop();
  bool Playing() const { return FPlaying; }
  bool Done() const { return !FPlaying; }

  // Brings the clock up to t, running the script's commands due on the way.
  void AdvanceTo(std::int64_t t);
  // The time the next command of the script is due, if one is.
  std::optional<std::int64_t> NextDue() const;
  // Runs up to and including the next command that is not a wait.
  void Step();
  // Runs the commands of another script now, besides the one playing (its
  // waits are left out): the instructor's faults and repairs.
  void RunNow(const TScenarioScript& script);
  // Runs the whole script at once.
  void RunToEnd() {
    while (FPlaying) Step();
  }
  // Told of the script's `name` commands.
  void SetOnName(std::function<void(std::string_view)> onName) { FOnName = std::move(onName); }
  // The meter the script's `measure` commands read (none: they stop the
  // script with an error), and who is told of each reading.
  void SetMeter(TMeter* meter, std::function<void(int black, int red)> onMeasure = {}) {
    FMeter = meter;
    FOnMeasure = std::move(onMeasure);
  }
  // Steps run so far, of all.
  std::size_t Position() const { return FNext; }
  std::size_t Length() const { return FScript.Steps().size(); }

 private:
  void RunDueCommands();

  TScheduler& FScheduler;
  TForm1& FForm;
  const TElementCatalog& FCatalog;
  TBoard& FBoard;
  std::ostream& FOut;
  std::function<void(std::string_view)> FOnName;
  TMeter* FMeter = nullptr;
  std::function<void(int, int)> FOnMeasure;
  TScenarioScript FScript;
  std::size_t FNext = 0;
  std::int64_t FCursor = 0;  // the time the last command ran at
  bool FPlaying = false;
};

}  // namespace karvelin
