/*
 * Turns a netlist into an electrical network and answers what a DC voltmeter would show between
 * two of its nodes. The constructor builds the network, with wires and contacts as joins that can
 * be opened and loads as resistors. Solve first runs Apply, which sets what is open and closed
 * from the window's contacts and check boxes and lays the faults over it, and then the solver.
 * Carrying finds the loads with current in a solution, and Openings lists single faults in the
 * form Apply understands, so that a search can try them one by one.
 */
#include "TMeter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Kont.h"
#include "TCheckBox.h"
#include "TCircuit.h"
#include "TNetlist.h"

namespace karvelin {

namespace {

// A load carries current when this much flows through it (amperes).
constexpr double kCarrying = 1e-3;

// Plain resistors are left out: they carry current too, but do not count as loads in Carrying.
bool IsLoad(TNetBranchKind kind) {
  return kind == TNetBranchKind::Coil || kind == TNetBranchKind::Winding || kind == TNetBranchKind::Armature ||
         kind == TNetBranchKind::Lamp;
}

constexpr std::string_view kWirePrefix = "WIRE:";

}  // namespace

TMeter::TMeter(const TNetlist& netlist, const TFind& find, const TCircuit* circuit)
    : FNetlist(netlist), FCircuit(circuit) {
  // Nodes go in first and in netlist order, because the joins, resistors and sources below address
  // them by their netlist index.
  for (const TNetNode& n : netlist.Nodes()) FNetwork.AddNode(n.Name);
  for (const TNetWire& w : netlist.Wires()) FWireJoin.push_back(FNetwork.AddJoin(w.A, w.B));
  // A missing contact, or a component of another type, stops the construction here, so Apply can
  // use the pointers without a test.
  auto contact = [&](std::string_view name) {
    const auto* k = dynamic_cast<const TKont*>(find(name));
    if (!k) throw std::logic_error("the netlist names a contact " + std::string(name) + " the window does not have");
    return k;
  };
  // Both tables run parallel to the netlist's branches; -1 marks a branch that has no join or no
  // resistor. Diodes and capacitors have neither, so no fault can open them.
  FBranchJoin.assign(netlist.Branches().size(), -1);
  FBranchResistor.assign(netlist.Branches().size(), -1);
  for (std::size_t i = 0; i < netlist.Branches().size(); ++i) {
    const TNetBranch& b = netlist.Branches()[i];
    switch (b.Kind) {
      case TNetBranchKind::Front:
      case TNetBranchKind::Back: {
        const int join = FBranchJoin[i] = FNetwork.AddJoin(b.A, b.B);
        FSources.push_back({join, b.Kind == TNetBranchKind::Front ? TFrom::Front : TFrom::Back, contact(b.Element)});
        break;
      }
      case TNetBranchKind::AutoSwitch: {
        // A point machine's contact pair follows the motor's own contact:
        // its front side is the minus end position.
        const int join = FBranchJoin[i] = FNetwork.AddJoin(b.A, b.B);
        const std::string motor(b.Attribute("motor"));
        FSources.push_back({join, b.Attribute("closed") == "minus" ? TFrom::Front : TFrom::Back,
                            contact(motor + "_PK1")});
        break;
      }
      case TNetBranchKind::Switch: {
        const int join = FBranchJoin[i] = FNetwork.AddJoin(b.A, b.B);
        const std::string_view closed = b.Attribute("closed");
        if (closed == "always") {
          // Has neither a contact nor a box; Apply leaves its join closed without looking at
          // either.
          FSources.push_back({join, TFrom::Always});
          break;
        }
        const auto* box = dynamic_cast<const TCheckBox*>(find(b.Element));
        if (!box) throw std::logic_error("the netlist names a switch " + b.Element + " the window does not have");
        FSources.push_back({join, closed == "off" ? TFrom::Unchecked : TFrom::Checked, nullptr, box});
        break;
      }
      case TNetBranchKind::Coil:
      case TNetBranchKind::Winding:
      case TNetBranchKind::Armature:
      case TNetBranchKind::Lamp:
      case TNetBranchKind::Resistor:
        // A branch without a positive resistance goes in as 1 ohm, since Carrying divides by the
        // resistance.
        FBranchResistor[i] = FNetwork.AddResistor(b.A, b.B, b.Ohms() > 0 ? b.Ohms() : 1.0);
        break;
      case TNetBranchKind::Diode:
        FNetwork.AddDiode(b.A, b.B);
        break;
      case TNetBranchKind::Capacitor:
        break;  // no direct current
    }
  }
  // A DC voltmeter reads nothing of an alternating supply: to it the supply
  // is its winding, a conductor.
  for (const TNetSupply& s : netlist.Supplies()) FNetwork.AddSource(s.Plus, s.Minus, s.Alternating ? 0.0 : s.Volts);
}

TMeter::~TMeter() = default;

const TNetlist& TMeter::SheetNetlist() { return TNetlist::Sheet(); }

// Gives the node nearest to a click, or -1 when nothing lies within the radius; a distance equal
// to the radius still counts. A click on a wire is given to the end that is nearer along its
// route.
int TMeter::NearestPoint(double x, double y, double radius) const {
  int best = -1;
  double bestDistance = radius;
  auto consider = [&](int node, double distance) {
    if (distance <= bestDistance) {
      bestDistance = distance;
      best = node;
    }
  };
  // Pixels are addressed by their top-left corner; a click is measured from their centres.
  for (std::size_t n = 0; n < FNetlist.Nodes().size(); ++n)
    for (const TNetPoint& p : FNetlist.Nodes()[n].Pixels) consider(int(n), std::hypot(p.X + 0.5 - x, p.Y + 0.5 - y));
  // A node drawn under the click wins over the wire it ends: the wire counts a pixel further off.
  constexpr double kWireBehind = 1.0;
  for (const TNetWire& w : FNetlist.Wires()) {
    // Starts beyond reach, so a wire whose route has fewer than two points is never chosen.
    double length = 0, along = 0, nearest = radius + kWireBehind + 1;
    for (std::size_t i = 1; i < w.Route.size(); ++i) {
      const double ax = w.Route[i - 1].X + 0.5, ay = w.Route[i - 1].Y + 0.5;
      const double bx = w.Route[i].X + 0.5, by = w.Route[i].Y + 0.5;
      const double dx = bx - ax, dy = by - ay, piece = std::hypot(dx, dy);
      // The foot of the perpendicular as a fraction of this piece, held to 0..1 so that it stays
      // on the piece. A piece of no length would divide by zero and takes its start instead.
      const double t = piece > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / (piece * piece), 0.0, 1.0) : 0.0;
      const double d = std::hypot(ax + t * dx - x, ay + t * dy - y);
      if (d < nearest) {
        nearest = d;
        along = length + t * piece;
      }
      length += piece;
    }
    // On a route 40 long, a foot at 12 gives 24 <= 40 and so end A, and one at 25 gives end B. As
    // for the extra pixel, a node 2.5 away beats a wire 2 away, which counts as 3.
    consider(along * 2 <= length ? w.A : w.B, nearest + kWireBehind);
  }
  return best;
}

// Gives the centre of the node's pixel closest to the given spot, or (0, 0) for a node without
// pixels. The point must be a valid index, so a -1 from NearestPoint has to be caught before.
std::pair<double, double> TMeter::PointPlace(int point, double x, double y) const {
  std::pair<double, double> place{0, 0};
  double best = -1;
  for (const TNetPoint& p : FNetlist.Nodes()[std::size_t(point)].Pixels) {
    const double d = std::hypot(p.X + 0.5 - x, p.Y + 0.5 - y);
    if (best < 0 || d < best) {
      best = d;
      place = {p.X + 0.5, p.Y + 0.5};
    }
  }
  return place;
}

TMeter::TFaults TMeter::Faults() const {
  // With a circuit its faults are the ones in force, and FFaults is used only without one.
  if (!FCircuit) return FFaults;
  TFaults faults;
  for (const auto& [element, kind] : FCircuit->Faults()) faults.emplace_back(element, TCircuit::FaultName(kind));
  return faults;
}

int TMeter::Point(std::string_view name) const { return FNetlist.NodeIndex(name); }

TReading TMeter::Read(int black, int red) { return Solve().Reading(black, red); }

// Solves for the given faults alone, whether or not they are the ones in force. Trials can follow
// one another, because Apply first undoes what the last one opened.
const TNodalSolution& TMeter::Solve(const TFaults& faults) {
  Apply(faults);
  return FSolver.Solve(FNetwork);
}

// The order matters: contacts take their real state, wires and resistors are closed again, and
// only then do the faults change single joins. Faults laid on first would be overwritten.
void TMeter::Apply(const TFaults& faults) {
  for (const TJoinSource& s : FSources) {
    bool closed = true;
    switch (s.From) {
      case TFrom::Always: break;
      case TFrom::Front: closed = s.Contact->zf(); break;
      case TFrom::Back: closed = s.Contact->zt(); break;
      case TFrom::Checked: closed = s.Box->Checked(); break;
      case TFrom::Unchecked: closed = !s.Box->Checked(); break;
    }
    FNetwork.SetClosed(s.Join, closed);
  }
  for (int join : FWireJoin) FNetwork.SetClosed(join, true);
  for (int r : FBranchResistor)
    if (r >= 0) FNetwork.SetResistorClosed(r, true);
  for (const auto& [place, kind] : faults) {
    // The prefix tells a wire's name from that of a node or an element; a name the netlist does
    // not know changes nothing.
    if (place.starts_with(kWirePrefix)) {
      const int wire = FNetlist.WireIndex(std::string_view(place).substr(kWirePrefix.size()));
      if (wire >= 0 && kind == "broken") FNetwork.SetClosed(FWireJoin[std::size_t(wire)], false);
    } else if (kind == "loose") {
      // A loose terminal cuts every wire that ends at the node, while the elements connected there
      // stay joined to each other.
      const int node = FNetlist.NodeIndex(place);
      for (std::size_t w = 0; w < FNetlist.Wires().size(); ++w)
        if (node >= 0 && (FNetlist.Wires()[w].A == node || FNetlist.Wires()[w].B == node))
          FNetwork.SetClosed(FWireJoin[w], false);
    } else {
      OpenElement(place, kind);
    }
  }
}

// A fault of an element: its contact sides held open or shut, its winding or
// filament open, or a line wire broken at the point machines' posts.
void TMeter::OpenElement(std::string_view element, std::string_view kind) {
  // The two line wires are not looked up as elements: each wire with an end at a node whose name
  // ends in the post's suffix is opened, so one fault may cut several.
  if (kind == "broken" && (element == "L1" || element == "L2")) {
    const std::string post = element == "L1" ? ".Л1" : ".Л2";
    for (std::size_t w = 0; w < FNetlist.Wires().size(); ++w) {
      const TNetWire& wire = FNetlist.Wires()[w];
      for (int end : {wire.A, wire.B})
        if (FNetlist.Nodes()[std::size_t(end)].Name.ends_with(post)) FNetwork.SetClosed(FWireJoin[w], false);
    }
    return;
  }
  for (int i : FNetlist.BranchesOf(element)) {
    const TNetBranch& b = FNetlist.Branches()[std::size_t(i)];
    // Front and back branches were given a join in the constructor, so the -1 of other kinds does
    // not reach SetClosed below.
    const int join = FBranchJoin[std::size_t(i)];
    const int resistor = FBranchResistor[std::size_t(i)];
    const bool front = b.Kind == TNetBranchKind::Front, back = b.Kind == TNetBranchKind::Back;
    // A welded side also holds the opposite one open: front-welded closes the front branches and
    // opens the back ones, whatever position the contact reports.
    if ((kind == "front-open" && front) || (kind == "back-open" && back) ||
        (kind == "front-welded" && back) || (kind == "back-welded" && front))
      FNetwork.SetClosed(join, false);
    else if ((kind == "front-welded" && front) || (kind == "back-welded" && back))
      FNetwork.SetClosed(join, true);
    else if (resistor >= 0 && ((kind == "coil-open" && b.Kind == TNetBranchKind::Coil) ||
                               (kind == "burnt-out" && b.Kind == TNetBranchKind::Lamp)))
      FNetwork.SetResistorClosed(resistor, false);
  }
}

// Gives one byte a branch in netlist order, so two results can be compared directly. The open and
// closed resistors are read from the network, so the solution must come from the latest Solve.
std::vector<std::uint8_t> TMeter::Carrying(const TNodalSolution& solution) const {
  std::vector<std::uint8_t> carrying(FNetlist.Branches().size(), 0);
  for (std::size_t i = 0; i < carrying.size(); ++i) {
    const int r = FBranchResistor[i];
    if (r < 0 || !IsLoad(FNetlist.Branches()[i].Kind)) continue;
    const TNetwork::TResistor& load = FNetwork.Resistors()[std::size_t(r)];
    // An open coil or lamp may have the full voltage across it and still carry nothing, so the
    // voltage alone would mislead.
    if (!load.Closed) continue;
    const TReading across = solution.Reading(load.A, load.B);
    // With 100 ohms, 0.5 V makes 5 mA and counts as carrying, while 0.05 V makes 0.5 mA and does
    // not. A reading that is not in volts counts as no current.
    carrying[i] = across.Kind == TReading::Volts && std::abs(across.Value) / load.Ohms > kCarrying;
  }
  return carrying;
}

// Each entry is a place and a kind, spelt as Apply and OpenElement test for them; a new kind must
// be added on both sides.
TMeter::TFaults TMeter::Openings() const {
  TFaults openings;
  for (std::size_t w = 0; w < FNetlist.Wires().size(); ++w)
    openings.emplace_back(std::string(kWirePrefix) + FNetlist.WireName(int(w)), "broken");
  // A loose terminal works by opening wires, so a node without one would give a fault that changes
  // nothing.
  std::vector<std::uint8_t> wired(FNetlist.Nodes().size(), 0);
  for (const TNetWire& w : FNetlist.Wires()) wired[std::size_t(w.A)] = wired[std::size_t(w.B)] = 1;
  for (std::size_t n = 0; n < FNetlist.Nodes().size(); ++n)
    if (wired[n] && !FNetlist.Nodes()[n].Name.starts_with('@')) openings.emplace_back(FNetlist.Nodes()[n].Name, "loose");
  std::string last;
  for (const TNetBranch& b : FNetlist.Branches()) {
    if (b.Kind == TNetBranchKind::Front) openings.emplace_back(b.Element, "front-open");
    if (b.Kind == TNetBranchKind::Back) openings.emplace_back(b.Element, "back-open");
    // OpenElement opens all coil or lamp branches of an element together, so neighbouring branches
    // of one element give a single entry.
    if ((b.Kind == TNetBranchKind::Coil || b.Kind == TNetBranchKind::Lamp) && b.Element != last)
      openings.emplace_back(b.Element, b.Kind == TNetBranchKind::Coil ? "coil-open" : "burnt-out");
    last = b.Element;
  }
  return openings;
}

}  // namespace karvelin
