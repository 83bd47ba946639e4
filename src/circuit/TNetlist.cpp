/*
 * Reads a line-based text into a netlist of nodes, aliases, supplies, branches and wires, and
 * answers lookups on it by name. Parse goes over the text once for nodes and designations and sets
 * the other lines aside, then resolves the aliases, and last the lines that refer to nodes. From
 * there on, supplies, branches and wires hold indexes into FNodes, so the order of FNodes must not
 * change. Sheet gives the shared built-in netlist, and Problems checks what the syntax alone does
 * not refuse.
 */
#include "TNetlist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "KarvelinAssets.h"

namespace karvelin {

namespace {

// Raised by the helpers with a message that has no line number; Parse catches this type alone and
// puts the line in front.
struct TBad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words are views into `line`, so they last only as long as the text behind it. A carriage
// return counts as a blank, which lets text with CRLF line ends read the same.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < line.size();) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    // Blanks at the end of a line leave an empty word here, which is dropped.
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

double Number(std::string_view text) {
  double v = 0;
  // from_chars does not depend on the locale and skips no blanks. The number must take up the
  // whole text, so "12k" is refused, and isfinite refuses "inf" and "nan", which from_chars
  // accepts.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    throw TBad("'" + std::string(text) + "' is not a number");
  return v;
}

TNetPoint Point(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) throw TBad("'" + std::string(text) + "' is not X,Y");
  // Only the first comma splits, so in "1,2,3" the second part is "2,3" and Number refuses it.
  return {Number(text.substr(0, comma)), Number(text.substr(comma + 1))};
}

// A '-' joins two node names into a wire's name and a '=' splits an attribute, so a node's name
// may hold neither.
bool ValidName(std::string_view name) {
  return !name.empty() && name.find('-') == std::string_view::npos && name.find('=') == std::string_view::npos;
}

TNetBranchKind Kind(std::string_view word) {
  static const std::pair<const char*, TNetBranchKind> kKinds[] = {
      {"front", TNetBranchKind::Front},         {"back", TNetBranchKind::Back},
      {"coil", TNetBranchKind::Coil},           {"winding", TNetBranchKind::Winding},
      {"armature", TNetBranchKind::Armature},   {"lamp", TNetBranchKind::Lamp},
      {"resistor", TNetBranchKind::Resistor},   {"diode", TNetBranchKind::Diode},
      {"capacitor", TNetBranchKind::Capacitor}, {"switch", TNetBranchKind::Switch},
      {"autoswitch", TNetBranchKind::AutoSwitch}};
  for (const auto& [name, kind] : kKinds)
    if (word == name) return kind;
  throw TBad("no branch kind '" + std::string(word) + "'");
}

// A line as read, its node names resolved once every node is known.
struct TPending {
  // Kept so that an error found after the first pass still names the line it came from.
  int Line;
  // Views into the text given to Parse, good only while that call runs; what the netlist keeps is
  // copied into strings.
  std::vector<std::string_view> Words;
};

}  // namespace

// The first attribute of that key wins. A missing key and an empty value both give an empty view,
// so a caller cannot tell them apart.
std::string_view TNetBranch::Attribute(std::string_view key) const {
  for (const auto& [k, v] : Attributes)
    if (k == key) return v;
  return {};
}

// Without an "ohms" value, or with an empty one, the answer is 0. Parse calls this once for each
// branch, so a value that is no number is refused there and not at a later reading.
double TNetBranch::Ohms() const {
  const std::string_view v = Attribute("ohms");
  return v.empty() ? 0.0 : Number(v);
}

// Whatever the netlist held before is dropped first. On failure it is left empty, with the reason
// in `error`; on success `error` is not touched.
bool TNetlist::Parse(std::string_view text, std::string& error) {
  *this = TNetlist();
  std::vector<TPending> later;
  int number = 0;
  try {
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find('\n', at);
      // The last line may lack its newline; `at` then passes the end of the text and the loop
      // stops.
      if (end == std::string_view::npos) end = text.size();
      const std::string_view line = text.substr(at, end - at);
      at = end + 1;
      // Counted before blank and '#' lines are skipped, so the number matches the line in the
      // text.
      ++number;
      std::vector<std::string_view> w = Words(line);
      if (w.empty() || w[0].front() == '#') continue;
      if (w[0] == "node") {
        if (w.size() < 2 || !ValidName(w[1])) throw TBad("a node needs a name without '-' or '='");
        if (NodeIndex(w[1]) >= 0) throw TBad("the node " + std::string(w[1]) + " twice");
        TNetNode node{std::string(w[1]), {}};
        for (std::size_t i = 2; i < w.size(); ++i) node.Pixels.push_back(Point(w[i]));
        FNodes.push_back(std::move(node));
      } else if (w[0] == "designation") {
        if (w.size() < 3) throw TBad("designation ELEMENT TEXT");
        // An empty answer can stand for "none yet" because a stored designation has at least one
        // word.
        if (!Designation(w[1]).empty()) throw TBad("two designations of " + std::string(w[1]));
        std::string shown(w[2]);
        // The words are joined by single spaces, so a run of blanks in the text shrinks to one.
        for (std::size_t i = 3; i < w.size(); ++i) (shown += ' ') += w[i];
        FDesignations.emplace_back(std::string(w[1]), std::move(shown));
      } else if (w[0] == "alias" || w[0] == "supply" || w[0] == "branch" || w[0] == "wire") {
        // These lines name nodes that may be declared further down, so they wait until every node
        // is known.
        later.push_back({number, std::move(w)});
      } else {
        throw TBad("unknown line '" + std::string(w[0]) + "'");
      }
    }
    // Resolves aliases too, as NodeIndex looks through both lists.
    auto node = [this](std::string_view name) {
      const int n = NodeIndex(name);
      if (n < 0) throw TBad("no node " + std::string(name));
      return n;
    };
    // Aliases come before the other waiting lines, so a wire may use an alias declared below it.
    // Among themselves they go in order: "alias X A" then "alias Y X" gives Y the index of A,
    // while the reverse order fails because X is not yet known.
    for (const TPending& p : later) {
      number = p.Line;
      const auto& w = p.Words;
      if (w[0] == "alias") {
        if (w.size() != 3 || !ValidName(w[1])) throw TBad("alias ALIAS NODE");
        if (NodeIndex(w[1]) >= 0) throw TBad("the node " + std::string(w[1]) + " twice");
        FAliases.emplace_back(std::string(w[1]), node(w[2]));
      }
    }
    for (const TPending& p : later) {
      number = p.Line;
      const auto& w = p.Words;
      if (w[0] == "supply") {
        if (w.size() != 6 || (w[5] != "dc" && w[5] != "ac")) throw TBad("supply NAME PLUS MINUS VOLTS dc|ac");
        FSupplies.push_back({std::string(w[1]), node(w[2]), node(w[3]), Number(w[4]), w[5] == "ac"});
      } else if (w[0] == "branch") {
        if (w.size() < 5) throw TBad("branch KIND ELEMENT A B [KEY=VALUE...]");
        // The braces evaluate from left to right, so of several bad words the leftmost is the one
        // reported.
        TNetBranch b{Kind(w[1]), std::string(w[2]), node(w[3]), node(w[4]), {}};
        for (std::size_t i = 5; i < w.size(); ++i) {
          const std::size_t eq = w[i].find('=');
          // The first '=' splits, so "a=b=c" gives the key "a" and the value "b=c". An empty value
          // is allowed, an empty key is not.
          if (eq == std::string_view::npos || eq == 0) throw TBad("'" + std::string(w[i]) + "' is not KEY=VALUE");
          b.Attributes.emplace_back(std::string(w[i].substr(0, eq)), std::string(w[i].substr(eq + 1)));
        }
        b.Ohms();  // a resistance that is not a number is refused here
        FBranches.push_back(std::move(b));
      } else if (w[0] == "wire") {
        // Five words are the least, which makes a route of at least two points.
        if (w.size() < 5) throw TBad("wire A B X,Y X,Y...");
        TNetWire wire{node(w[1]), node(w[2]), {}};
        for (std::size_t i = 3; i < w.size(); ++i) wire.Route.push_back(Point(w[i]));
        FWires.push_back(std::move(wire));
      }
    }
  } catch (const TBad& bad) {
    // `number` is the line being worked on in whichever loop threw.
    error = "line " + std::to_string(number) + ": " + bad.what();
    *this = TNetlist();
    return false;
  }
  return true;
}

// Parsed at the first call and shared afterwards; the language makes this initialisation run once
// even when threads meet here. A built-in text that does not read throws logic_error, and the next
// call would try again.
const TNetlist& TNetlist::Sheet() {
  static const TNetlist sheet = [] {
    TNetlist netlist;
    std::string error;
    if (!netlist.Parse(assets::CircuitNetlist(), error))
      throw std::logic_error("the built-in netlist does not read: " + error);
    return netlist;
  }();
  return sheet;
}

std::string_view TNetlist::Designation(std::string_view element) const {
  for (const auto& [name, shown] : FDesignations)
    if (name == element) return shown;
  return {};
}

// Turns a node's name into the text for display: "PPS_PK2.11" loses the contact part and becomes
// the designation of PPS, or "PPS" itself when there is none, followed by " 11". An empty name, or
// one starting with '@', gives an empty text.
std::string TNetlist::ShownName(std::string_view node) const {
  if (node.empty() || node.front() == '@') return {};
  const std::size_t dot = node.rfind('.');
  if (dot == std::string_view::npos) return std::string(node);  // a pole or a line terminal
  std::string_view element = node.substr(0, dot);
  const std::string_view terminal = node.substr(dot + 1);
  // "_K" and "_PK" are looked for separately, since "_PK2" does not contain "_K".
  if (const std::size_t k = element.find("_K"); k != std::string_view::npos) element = element.substr(0, k);
  else if (const std::size_t pk = element.find("_PK"); pk != std::string_view::npos) element = element.substr(0, pk);
  const std::string_view shown = Designation(element);
  return std::string(shown.empty() ? element : shown) + ' ' + std::string(terminal);
}

// Searches the nodes, then the aliases, and gives -1 for an unknown name. Parse relies on that -1
// both to refuse duplicates and to report missing nodes.
int TNetlist::NodeIndex(std::string_view name) const {
  for (std::size_t i = 0; i < FNodes.size(); ++i)
    if (FNodes[i].Name == name) return int(i);
  for (const auto& [alias, n] : FAliases)
    if (alias == name) return n;
  return -1;
}

// Direction does not matter, and either end may be given by an alias. When two wires join the same
// nodes, the first is found.
int TNetlist::WireIndex(std::string_view a, std::string_view b) const {
  const int na = NodeIndex(a), nb = NodeIndex(b);
  if (na < 0 || nb < 0) return -1;
  for (std::size_t i = 0; i < FWires.size(); ++i)
    if ((FWires[i].A == na && FWires[i].B == nb) || (FWires[i].A == nb && FWires[i].B == na)) return int(i);
  return -1;
}

int TNetlist::WireIndex(std::string_view name) const {
  // Splitting at the first '-' is unambiguous because Parse lets no node or alias contain one.
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return -1;
  return WireIndex(name.substr(0, dash), name.substr(dash + 1));
}

// Uses the nodes' own names in the order the wire was written, even if the text gave an alias.
// `wire` must be a valid index, as it is not checked.
std::string TNetlist::WireName(int wire) const {
  const TNetWire& w = FWires[std::size_t(wire)];
  return FNodes[std::size_t(w.A)].Name + "-" + FNodes[std::size_t(w.B)].Name;
}

// Gives indexes into FBranches in the order of the text; an element without branches gives an
// empty list.
std::vector<int> TNetlist::BranchesOf(std::string_view element) const {
  std::vector<int> out;
  for (std::size_t i = 0; i < FBranches.size(); ++i)
    if (FBranches[i].Element == element) out.push_back(int(i));
  return out;
}

// Gathers every finding instead of stopping at the first; an empty list means that none of these
// checks found anything.
std::vector<std::string> TNetlist::Problems() const {
  std::vector<std::string> problems;
  std::vector<char> wired(FNodes.size(), 0);
  for (std::size_t i = 0; i < FWires.size(); ++i) {
    const TNetWire& w = FWires[i];
    // Only wires mark a node, so one used by a branch or a supply alone is still reported below.
    wired[std::size_t(w.A)] = wired[std::size_t(w.B)] = 1;
    if (w.A == w.B) problems.push_back("the wire " + WireName(int(i)) + " returns to its node");
    // Comparing with earlier wires only reports each pair once, in either direction: three wires
    // between the same nodes give 0 + 1 + 2 = 3 messages.
    for (std::size_t j = 0; j < i; ++j)
      if ((FWires[j].A == w.A && FWires[j].B == w.B) || (FWires[j].A == w.B && FWires[j].B == w.A))
        problems.push_back("two wires " + WireName(int(i)));
  }
  for (std::size_t n = 0; n < FNodes.size(); ++n)
    if (!wired[n]) problems.push_back("the node " + FNodes[n].Name + " is on no wire");
  return problems;
}

}  // namespace karvelin
