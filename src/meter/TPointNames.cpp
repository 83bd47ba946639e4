/*
 * Turns netlist names into the text shown to a reader, working from the one built-in sheet netlist
 * and keeping no state of its own. Element names are tried as a designation, then as a picture,
 * then as a contact, and come back unchanged when all three fail. Pictures and contacts are found
 * by scanning the branches, so the order of the numbers in a result follows the netlist's branch
 * order.
 */
#include "TPointNames.h"

#include "TMeter.h"
#include "TNetlist.h"

namespace karvelin {

namespace {

// An auto-switch pair by its posts as the sheet numbers them: "41-42".
std::string Pair(const TNetlist& net, const TNetBranch& b) {
  const auto post = [&](int node) {
    const std::string shown = TPointNames::OnSheet(net.Nodes()[std::size_t(node)].Name);
    // Without a blank, rfind gives npos and npos + 1 wraps to 0, so the whole name is kept.
    return shown.substr(shown.rfind(' ') + 1);
  };
  return post(b.A) + '-' + post(b.B);
}

// A picture by the branches it draws: an auto-switch's pairs by their
// machine and posts, anything else by its element's designation (two
// elements of one group, such as the point switch's positions, by the group's).
std::string OfPicture(std::string_view picture) {
  const TNetlist& net = TMeter::SheetNetlist();
  std::string owner, parts, group;
  int elements = 0;
  const auto add = [&parts](const std::string& part) {
    // The separators around both sides make this a whole-item match: "41-4" is not taken for
    // present because "41-42" is.
    if ((", " + parts + ", ").find(", " + part + ", ") == std::string::npos) parts += (parts.empty() ? "" : ", ") + part;
  };
  for (const TNetBranch& b : net.Branches()) {
    if (b.Attribute("drawn") != picture) continue;
    if (b.Kind == TNetBranchKind::AutoSwitch) {
      owner = TPointNames::Designation(b.Attribute("motor"));
      add(Pair(net, b));
    } else {
      const std::size_t before = parts.size();
      add(TPointNames::Designation(b.Element));
      // Counts only designations that were new to the list, so several branches of one element
      // count once.
      if (parts.size() != before) ++elements;
      group = b.Element.substr(0, b.Element.find('_'));
    }
  }
  if (!owner.empty()) return owner + ' ' + parts;
  if (elements > 1 && !net.Designation(group).empty()) return std::string(net.Designation(group));
  return parts;
}

}  // namespace

TPointNames::TAutoSwitchPairs TPointNames::AutoSwitchPairs(std::string_view picture) {
  const TNetlist& net = TMeter::SheetNetlist();
  TAutoSwitchPairs pairs;
  for (const TNetBranch& b : net.Branches()) {
    if (b.Kind != TNetBranchKind::AutoSwitch || b.Attribute("drawn") != picture) continue;
    pairs.Motor = b.Attribute("motor");
    // Anything but "plus" lands in Minus, a missing attribute included.
    std::string& side = b.Attribute("closed") == "plus" ? pairs.Plus : pairs.Minus;
    side += (side.empty() ? "" : ", ") + Pair(net, b);
  }
  return pairs;
}

std::string TPointNames::Designation(std::string_view element) {
  const std::string_view shown = TMeter::SheetNetlist().Designation(element);
  return std::string(shown.empty() ? element : shown);
}

std::string TPointNames::OfElement(std::string_view element) {
  std::string shown = Designation(element);
  // A result equal to the name itself means the sheet gives no designation, so the search goes on.
  if (shown != element) return shown;
  if (std::string picture = OfPicture(element); !picture.empty()) return picture;
  const TNetlist& net = TMeter::SheetNetlist();
  // The dot keeps an element from claiming the nodes of another whose name merely begins with its
  // own.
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
      // A spring shared by two contacts is listed once: pairs 21-22 and 21-23 give "21-22-23".
      if (('-' + springs + '-').find('-' + spring + '-') == std::string::npos)
        springs += (springs.empty() ? "" : "-") + spring;
    }
  }
  return relay.empty() ? shown : relay + ' ' + springs;
}

std::string TPointNames::OfPlace(std::string_view place, std::string_view junction) {
  constexpr std::string_view kWire = "WIRE:";
  const TNetlist& net = TMeter::SheetNetlist();
  const auto end = [&](std::string_view node) {
    std::string shown = OnSheet(node);
    return shown.empty() ? std::string(junction) : shown;
  };
  // A place that is neither a wire nor a known node is returned as given; an unknown wire loses
  // its prefix.
  if (!place.starts_with(kWire)) return net.NodeIndex(place) < 0 ? std::string(place) : end(place);
  const std::string_view name = place.substr(kWire.size());
  const int wire = net.WireIndex(name);
  if (wire < 0) return std::string(name);
  const TNetWire& w = net.Wires()[std::size_t(wire)];
  return end(net.Nodes()[std::size_t(w.A)].Name) + " – " + end(net.Nodes()[std::size_t(w.B)].Name);
}

std::string TPointNames::OnSheet(std::string_view node) { return TMeter::SheetNetlist().ShownName(node); }

}  // namespace karvelin
