#pragma once
#include <string>

#include "TWinControl.h"

namespace karvelin {

class TScheduler;

// A top-level window's model: the root of its components, holding the
// scheduler its timers run on and, optionally, an observer of changes.
class TForm : public TWinControl {
 public:
  TForm(TComponent* owner, TScheduler* scheduler);

  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string_view c) { FCaption = c; }

  using TComponent::SetChangeObserver;

 private:
  std::string FCaption;
};

}  // namespace karvelin
