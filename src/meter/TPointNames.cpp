#include "TPointNames.h"

#include "TMeter.h"
#include "TNetlist.h"

namespace karvelin {

std::string TPointNames::Designation(std::string_view element) {
  const std::string_view shown = TMeter::SheetNetlist().Designation(element);
  return std::string(shown.empty() ? element : shown);
}

std::string TPointNames::OfElement(std::string_view element) {
  std::string shown = Designation(element);
  if (shown != element) return shown;
  const TNetlist& net = TMeter::SheetNetlist();
  const std::string own = std::string(element) + '.';
  std::string relay, springs;
  for (const TNetBranch& b : net.Branches()) {
    if (b.Element != element || (b.Kind != TNetBranchKind::Front && b.Kind != TNetBranchKind::Back)) continue;
    for (int node : {b.A, b.B}) {
      // Only the contact's own springs: a node it shares with another
      // contact is named after that one.
      if (node < 0 || !net.Nodes()[std::size_t(node)].Name.starts_with(own)) continue;
      // "НПС 61": the relay's designation, then the spring's number.
      const std::string point = OnSheet(net.Nodes()[std::size_t(node)].Name);
      const std::size_t blank = point.rfind(' ');
      if (blank == std::string::npos) continue;
      const std::string spring = point.substr(blank + 1);
      relay = point.substr(0, blank);
      if (('-' + springs + '-').find('-' + spring + '-') == std::string::npos)
        springs += (springs.empty() ? "" : "-") + spring;
    }
  }
  return relay.empty() ? shown : relay + ' ' + springs;
}

std::string TPointNames::OfPlace(std::string_view place) {
  constexpr std::string_view kWire = "WIRE:";
  if (!place.starts_with(kWire)) {
    std::string shown = OnSheet(place);
    return shown.empty() ? std::string(place) : shown;
  }
  const TNetlist& net = TMeter::SheetNetlist();
  const std::string_view name = place.substr(kWire.size());
  const int wire = net.WireIndex(name);
  if (wire < 0) return std::string(name);
  const TNetWire& w = net.Wires()[std::size_t(wire)];
  const std::string a = OnSheet(net.Nodes()[std::size_t(w.A)].Name);
  const std::string b = OnSheet(net.Nodes()[std::size_t(w.B)].Name);
  if (a.empty() && b.empty()) return std::string(name);
  if (a.empty() || b.empty()) return a + b;
  return a + " – " + b;
}

std::string TPointNames::OnSheet(std::string_view node) { return TMeter::SheetNetlist().ShownName(node); }

}  // namespace karvelin
