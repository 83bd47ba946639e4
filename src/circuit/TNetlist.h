// The circuit sheet as a netlist: the nodes the drawing has (coil terminals,
// contact springs, poles, line terminals, junctions), the wire segments
// between them with their drawn routes, every element's branches (contact
// sides, coils, windings, lamps, resistors, diodes, capacitors, switches, the
// point machines' auto-switch pairs) and the supplies. The sheet's generator
// writes it beside the sheet; docs/netlist.md describes the text.
//
// Indices are plain ints into the vectors, fixed once parsed.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace karvelin {

struct TNetPoint {
  double X = 0, Y = 0;
  bool operator==(const TNetPoint&) const = default;
};

struct TNetNode {
  std::string Name;
  std::vector<TNetPoint> Pixels;  // where the drawing has it (a pole: every terminal)
};

enum class TNetBranchKind : std::uint8_t {
  Front,       // a relay contact's front side (a polar contact: the minus side)
  Back,        // its back side
  Coil,        // a relay's winding
  Winding,     // a motor's field winding, a transformer's winding
  Armature,    // a motor's armature
  Lamp,
  Resistor,
  Diode,       // conducts from A (anode) to B (cathode)
  Capacitor,
  Switch,      // an operator's contact, or one always closed (БК)
  AutoSwitch,  // a point machine's contact pair, closed in one end position
};

struct TNetBranch {
  TNetBranchKind Kind = TNetBranchKind::Resistor;
  std::string Element;  // the layout's element (a contact, relay, lamp) or the part's own name
  int A = -1, B = -1;   // nodes
  std::vector<std::pair<std::string, std::string>> Attributes;
  // The attribute's value, or "" when the branch has none.
  std::string_view Attribute(std::string_view key) const;
  // ohms=, 0 when none.
  double Ohms() const;
};

struct TNetWire {
  int A = -1, B = -1;            // nodes, in the route's order
  std::vector<TNetPoint> Route;  // the drawn polyline, from A to B
};

struct TNetSupply {
  std::string Name;
  int Plus = -1, Minus = -1;  // nodes
  double Volts = 0;
  bool Alternating = false;
};

class TNetlist {
 public:
  // False, with the line number and what is wrong in `error`, for a
  // malformed text; the netlist is then empty.
  bool Parse(std::string_view text, std::string& error);
  // The netlist built into the program, read once; throws std::logic_error
  // should it not read.
  static const TNetlist& Sheet();

  const std::vector<TNetNode>& Nodes() const { return FNodes; }
  const std::vector<TNetBranch>& Branches() const { return FBranches; }
  const std::vector<TNetWire>& Wires() const { return FWires; }
  const std::vector<TNetSupply>& Supplies() const { return FSupplies; }

  // How the sheet names an element ("PK" -> "ПК стр18"); empty when the
  // netlist gives it no designation.
  std::string_view Designation(std::string_view element) const;
  // A node as the sheet names it: a relay's terminal or contact spring as
  // "НПС 1", "ППС 121", "СП 8-22СП 12" (a contact is its relay's); a point
  // machine's post as "СП-6 стр18 41"; a pole or line terminal as drawn
  // ("П", "Л1"). A junction of wires has no name on the sheet: empty.
  std::string ShownName(std::string_view node) const;

  // A node by its name or an alias of it; -1 when none.
  int NodeIndex(std::string_view name) const;
  // The wire segment between two nodes (either order), as "A-B" or by the
  // nodes' names; -1 when none.
  int WireIndex(std::string_view a, std::string_view b) const;
  int WireIndex(std::string_view name) const;
  // "A-B", the segment's name in scripts.
  std::string WireName(int wire) const;
  // The branches of an element, in the file's order.
  std::vector<int> BranchesOf(std::string_view element) const;

  // What a sound netlist must hold beyond its syntax: every node on a wire,
  // no two segments between the same nodes, no segment from a node to itself.
  // One line per problem; empty when sound.
  std::vector<std::string> Problems() const;

 private:
  std::vector<TNetNode> FNodes;
  std::vector<std::pair<std::string, int>> FAliases;
  std::vector<TNetBranch> FBranches;
  std::vector<TNetWire> FWires;
  std::vector<TNetSupply> FSupplies;
  std::vector<std::pair<std::string, std::string>> FDesignations;
};

}  // namespace karvelin
