/*
 * Builds one flat list of a form's elements and answers lookups by name from it. The constructor
 * does all the work: relays and contacts come from the form's own lists, the remaining components
 * are classified by their dynamic type and then sorted by kind. The list is not refreshed
 * afterwards and holds plain pointers into the form, so the form must outlive the catalog and keep
 * its components.
 */
#include "TElementCatalog.h"

#include <algorithm>
#include <cctype>

#include "Unit1.h"

namespace karvelin {

namespace {

// The size check must come first, since std::equal reads as many characters from b as a has. The
// casts keep negative char values out of std::tolower, where they are undefined.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

TElementCatalog::TElementCatalog(const TForm1& form) : FForm(&form) {
  for (TRel* r : form.Relays()) FElements.push_back({r->Name(), TElementKind::Relay, r});
  for (TKont* k : form.Contacts()) FElements.push_back({k->Name(), TElementKind::Contact, k});
  const std::size_t elementsEnd = FElements.size();
  const auto& indicators = form.Indicators();
  for (int i = 0; i < form.ComponentCount(); ++i) {
    TComponent* c = form.Components(i);
    TElementKind kind;
    // Already listed from Relays() and Contacts() above; without this skip they would appear
    // twice.
    if (dynamic_cast<TRel*>(c) || dynamic_cast<TKont*>(c)) {
      continue;
    } else if (dynamic_cast<TGifAnimator*>(c)) {
      kind = TElementKind::Lamp;
    } else if (auto* image = dynamic_cast<TImage*>(c)) {
      if (image == form.im_ch)
        kind = TElementKind::CircuitPicture;
      else if (std::find(indicators.begin(), indicators.end(), image) != indicators.end())
        kind = TElementKind::Indicator;
      else
        kind = TElementKind::Picture;
    } else if (dynamic_cast<TCheckBox*>(c)) {
      kind = TElementKind::CheckBox;
    } else if (dynamic_cast<TRadioGroup*>(c)) {
      kind = TElementKind::RadioGroup;
    } else if (dynamic_cast<TTrackBar*>(c)) {
      kind = TElementKind::TrackBar;
    } else if (dynamic_cast<TLabel*>(c)) {
      kind = TElementKind::Label;
    } else if (dynamic_cast<TTimer*>(c)) {
      kind = TElementKind::Timer;
    } else {
      continue;  // image lists, the place of the 3D view
    }
    FElements.push_back({c->Name(), kind, c});
  }
  // The rest grouped by kind, each group in the window's own order. The
  // indicators go in the order of their names rather than their stacking.
  auto rest = FElements.begin() + std::ptrdiff_t(elementsEnd);
  // Sorts by the enumerators' declared order, so reordering TElementKind reorders the list:
  // components met as label, lamp, check box come out as lamp, check box, label.
  std::stable_sort(rest, FElements.end(), [](const TElement& a, const TElement& b) {
    return static_cast<int>(a.Kind) < static_cast<int>(b.Kind);
  });
  auto firstIndicator = std::find_if(rest, FElements.end(), [](const TElement& e) {
    return e.Kind == TElementKind::Indicator;
  });
  // Overwrites the sorted indicator entries in place, which relies on the walk above having found
  // as many of them as Indicators() holds.
  for (TImage* image : indicators) *firstIndicator++ = {image->Name(), TElementKind::Indicator, image};
}

const TElement* TElementCatalog::Find(std::string_view name) const {
  for (const TElement& e : FElements)
    if (e.Name == name) return &e;
  return nullptr;
}

const TElement* TElementCatalog::FindIgnoringCase(std::string_view name) const {
  // Among names equal but for case the earliest entry wins, and an exact match counts too.
  for (const TElement& e : FElements)
    if (SameIgnoringCase(e.Name, name)) return &e;
  return nullptr;
}

std::string_view TElementCatalog::KindName(TElementKind kind) {
  switch (kind) {
    case TElementKind::Relay: return "relay";
    case TElementKind::Contact: return "contact";
    case TElementKind::Lamp: return "lamp";
    case TElementKind::Indicator: return "indicator picture";
    case TElementKind::Picture: return "picture";
    case TElementKind::CircuitPicture: return "circuit picture";
    case TElementKind::CheckBox: return "check box";
    case TElementKind::RadioGroup: return "radio group";
    case TElementKind::TrackBar: return "track bar";
    case TElementKind::Label: return "label";
    case TElementKind::Timer: return "timer";
  }
  return "element";
}

}  // namespace karvelin
