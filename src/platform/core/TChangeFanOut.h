#pragma once
#include "TChangeObserver.h"
#include "TObserverList.h"

namespace karvelin {

// Passes every change on to any number of observers, in the order they
// subscribed: a window has one, and the widgets, the event log, the panels,
// the timing chart and the recorder of operator actions all want to hear.
// An observer hears for as long as it holds its token.
class TChangeFanOut final : public TChangeObserver {
 public:
  [[nodiscard]] TSubscription Subscribe(TChangeObserver& observer) { return FObservers.Subscribe(&observer); }
  bool Empty() const { return FObservers.Empty(); }

  void Changed(const TComponent& component, std::string_view property, const TPropValue& value) override {
    FObservers.ForEach([&](TChangeObserver* o) { o->Changed(component, property, value); });
  }

 private:
  TObserverList<TChangeObserver*> FObservers;
};

}  // namespace karvelin
