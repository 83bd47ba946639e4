#pragma once
#include <functional>
#include <unordered_map>

#include "TChangeObserver.h"

namespace karvelin {

// Routes the model's changes to the widgets that show them: a control whose
// state the program changed shows the new state.
class TWidgetRefresher : public TChangeObserver {
 public:
  void Bind(const TComponent* model, std::function<void()> refresh) {
    FRefresh[model] = std::move(refresh);
  }
  void Changed(const TComponent& component, std::string_view, const TPropValue&) override {
    if (auto it = FRefresh.find(&component); it != FRefresh.end()) it->second();
  }

 private:
  std::unordered_map<const TComponent*, std::function<void()>> FRefresh;
};

}  // namespace karvelin
