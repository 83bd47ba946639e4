#pragma once
#include <span>
#include <string>
#include <string_view>

#include "TScriptText.h"

namespace karvelin {

class TComponent;
class TElementCatalog;

// A state an exercise asks the trainee to reach: an element and one of the
// words its kind knows. Lamps are `lit` or `dark`; relays `up` or `down`
// (the neutral armature at rest there), `plus` or `minus` (the polar
// armature, for a motor the point), `fed` or `unfed` (the coil); contacts
// `front` or `back` (that side closed); check boxes `on` or `off`.
class TStateGoal {
 public:
  // Checks the words against a window's elements; returns what is wrong, or
  // an empty text.
  TScriptText Parse(std::string_view element, std::string_view state, const TElementCatalog& catalog);

  bool Holds() const;
  const std::string& Element() const { return FElement; }
  const std::string& State() const { return FState; }
  // The words each kind of element knows, for messages and the README.
  static std::span<const std::string_view> Words(std::string_view kind);

 private:
  const TComponent* FComponent = nullptr;
  std::string FElement, FState;
};

}  // namespace karvelin
