#pragma once
#include <string_view>
#include <vector>

namespace karvelin {

class TComponent;
class TForm1;

// What an element of the main window is, as far as a script is concerned.
enum class TElementKind {
  Relay,
  Contact,
  Lamp,
  Indicator,       // the twelve pictures of the point machines' contacts
  Picture,         // the point switch, its lamp contacts and the button
  CircuitPicture,  // im_ch, the bare picture under everything
  CheckBox,
  RadioGroup,
  TrackBar,
  Label,
  Timer,  // the window's own timers, not the relays'
};

struct TElement {
  std::string_view Name;
  TElementKind Kind;
  TComponent* Component;
};

// The elements of a main window by name and kind, in the order a state dump
// lists them: relays, contacts, lamps, indicator pictures, the other
// pictures, check boxes, radio groups, the track bar, the label, the timers.
class TElementCatalog {
 public:
  explicit TElementCatalog(const TForm1& form);

  const std::vector<TElement>& Elements() const { return FElements; }
  // The window the elements belong to.
  const TForm1& Form() const { return *FForm; }
  // The element with exactly this name, or null.
  const TElement* Find(std::string_view name) const;
  // The element whose name differs from this one only in letter case, or null.
  const TElement* FindIgnoringCase(std::string_view name) const;

  // "relay", "contact", "lamp", ... for messages.
  static std::string_view KindName(TElementKind kind);

 private:
  const TForm1* FForm;
  std::vector<TElement> FElements;
};

}  // namespace karvelin
