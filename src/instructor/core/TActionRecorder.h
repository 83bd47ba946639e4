#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "TChangeObserver.h"

namespace karvelin {

class TComponent;
class TForm1;
class TScheduler;

// Records what the operator does, with its virtual time, as scenario
// commands: the operator's controls are watched as a change observer (the
// boxes, groups and slider the window shows; the hidden boxes follow the
// groups and are left out), clicks on the sheet, namings and the meter's
// readings are told.
// Script() is a script for karvelin-sim that does the same again.
class TActionRecorder : public TChangeObserver {
 public:
  struct TAction {
    std::int64_t Time;
    std::string Command;
  };

  TActionRecorder(const TForm1& form, const TScheduler& clock);

  // Forgets the actions; the script starts now.
  void Restart();
  void Click(std::string_view element) { Add("click " + std::string(element)); }
  void Name(std::string_view element) { Add("name " + std::string(element)); }
  // A reading taken with the meter, its leads on two points of the netlist.
  void Measure(std::string_view black, std::string_view red) {
    Add("measure " + std::string(black) + ' ' + std::string(red));
  }

  void Changed(const TComponent& component, std::string_view property, const TPropValue& value) override;

  const std::vector<TAction>& Actions() const { return FActions; }
  // Told of every action as it is recorded.
  std::function<void(const TAction&)> OnAction;
  // The actions as a script: a wait before each for the time since the one
  // before, and a last wait up to now.
  std::string Script() const;

 private:
  void Add(std::string command);

  const TForm1& FForm;
  const TScheduler& FClock;
  std::vector<const TComponent*> FWatched;
  std::vector<TAction> FActions;
  std::int64_t FStart = 0;
};

}  // namespace karvelin
