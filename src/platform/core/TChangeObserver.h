#pragma once
#include <string_view>
#include <variant>

namespace karvelin {

class TComponent;

// The value of a property that changed: a flag, a number or a text.
using TPropValue = std::variant<bool, long long, std::string_view>;

// Told of every change of an observable property of the components below the
// root it is attached to, in the order the changes happen. Used by the event
// log of the scenario runner; nothing in the circuit depends on it.
class TChangeObserver {
 public:
  virtual ~TChangeObserver() = default;
  virtual void Changed(const TComponent& component, std::string_view property,
                       const TPropValue& value) = 0;
};

}  // namespace karvelin
