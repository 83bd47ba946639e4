#pragma once
#include <algorithm>
#include <vector>

#include "TChangeObserver.h"

namespace karvelin {

// Hands every change of the main window's model to several observers in the
// order they were added: the sheet's widgets first, then the workspace's
// panels, each seeing the same one action.
class TChangeFanOut : public TChangeObserver {
 public:
  void Add(TChangeObserver* observer) {
    if (observer && std::find(FObservers.begin(), FObservers.end(), observer) == FObservers.end())
      FObservers.push_back(observer);
  }
  void Remove(TChangeObserver* observer) { std::erase(FObservers, observer); }
  void Clear() { FObservers.clear(); }

  void Changed(const TComponent& component, std::string_view property, const TPropValue& value) override {
    // An observer may add or remove others while it is told: go by index.
    for (std::size_t i = 0; i < FObservers.size(); ++i) FObservers[i]->Changed(component, property, value);
  }

 private:
  std::vector<TChangeObserver*> FObservers;
};

}  // namespace karvelin
