#pragma once
#include <functional>
#include <string>

#include "TObserverList.h"
#include "TSubscription.h"

namespace karvelin {

// The element the trainee has chosen on the sheet (a click, Enter, a row of
// the event log), by its name, or none. The element details show it and the
// bench names it; both hear when it changes.
class TSelection {
 public:
  const std::string& Element() const { return FElement; }
  void Select(std::string element) {
    if (element == FElement) return;
    FElement = std::move(element);
    FTold.ForEach([](const std::function<void()>& told) { told(); });
  }
  [[nodiscard]] TSubscription Subscribe(std::function<void()> told) { return FTold.Subscribe(std::move(told)); }

 private:
  std::string FElement;
  TObserverList<std::function<void()>> FTold;
};

}  // namespace karvelin
