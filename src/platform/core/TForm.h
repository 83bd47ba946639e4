#pragma once
#include <string>

#include "TChangeFanOut.h"
#include "TWinControl.h"

namespace karvelin {

class TScheduler;

// A top-level window's model: the root of its components, holding the
// scheduler its timers run on and the subscriptions to the changes of its
// components' observable properties.
class TForm : public TWinControl {
 public:
  TForm(TComponent* owner, TScheduler* scheduler);

  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string_view c) { FCaption = c; }

  // Every change below this window, to any number of observers.
  TChangeFanOut& Changes() { return FChanges; }

 private:
  std::string FCaption;
  TChangeFanOut FChanges;
};

}  // namespace karvelin
