// The voltmeter on the sheet's netlist: every node of the drawing a point
// the leads can touch, the circuit as it stands (each contact as its relay
// holds it, the operator's switches, the point machines' contact pairs, the
// faults set) turned into a DC network and solved whenever a reading is
// asked for.
//
// Faults are named as scripts write them: "SP_K1 front-open", "NPS
// coil-open", "L_G burnt-out", "WIRE:A-B broken" (a wire segment by its end
// nodes), "NODE loose" (a terminal: the wires lose it). Only the faults that
// change conduction matter here; the others (a stuck armature, an obstructed
// motor) show in the elements' states.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TNetwork.h"
#include "TNodalSolution.h"
#include "TNodalSolver.h"

namespace karvelin {

class TCheckBox;
class TCircuit;
class TComponent;
class TKont;
class TNetlist;

class TMeter {
 public:
  using TFind = std::function<TComponent*(std::string_view)>;
  using TFaults = std::vector<std::pair<std::string, std::string>>;

  // Binds the netlist to the window's elements (found by `find`); throws
  // std::logic_error when the netlist names an element the window lacks.
  // With a circuit, the faults in force are the circuit's.
  TMeter(const TNetlist& netlist, const TFind& find, const TCircuit* circuit = nullptr);
  ~TMeter();
  TMeter(const TMeter&) = delete;
  // The netlist built into the program, read once; throws std::logic_error
  // should it not read.
  static const TNetlist& SheetNetlist();
  TMeter& operator=(const TMeter&) = delete;

  // ---- points ----
  int PointCount() const { return FNetwork.NodeCount(); }
  // A node by its netlist name or alias; -1 when none.
  int Point(std::string_view name) const;
  const std::string& PointName(int point) const { return FNetwork.NodeName(point); }
  const TNetlist& Netlist() const { return FNetlist; }
  // The point a lead put down at (x, y) on the sheet (its pixels) touches:
  // the nearest node drawn within `radius`, or, on a wire, the wire's end
  // nearer along it (a wire has one potential from end to end); -1 when
  // nothing is that near.
  int NearestPoint(double x, double y, double radius) const;
  // Where a point is drawn: the centre of its pixel nearest to (x, y) (a
  // pole is drawn at every terminal of it).
  std::pair<double, double> PointPlace(int point, double x = 0, double y = 0) const;

  // ---- the circuit as it stands ----
  // The faults in force (those it does not know are passed over): the
  // circuit's, or those set here when there is no circuit.
  void SetFaults(const TFaults& faults) { FFaults = faults; }
  TFaults Faults() const;
  // Solves the circuit as it stands now and reads between two points, the
  // red lead's potential against the black lead's.
  TReading Read(int black, int red);
  // The solution as it stands now, every node at once.
  const TNodalSolution& Solve() { return Solve(Faults()); }
  // The circuit as it stands with other faults in place of the real ones.
  const TNodalSolution& Solve(const TFaults& faults);
  // The loads (coils, windings, lamps) that carry current in a solution,
  // one flag per netlist branch.
  std::vector<std::uint8_t> Carrying(const TNodalSolution& solution) const;
  // Every fault that opens one place of the circuit: each wire segment
  // broken, each terminal loose, each contact side open, each coil open,
  // each lamp burnt out.
  TFaults Openings() const;

  const TNetwork& Network() const { return FNetwork; }

 private:
  enum class TFrom : std::uint8_t { Always, Front, Back, Checked, Unchecked };
  struct TJoinSource {
    int Join;
    TFrom From;
    const TKont* Contact = nullptr;
    const TCheckBox* Box = nullptr;
  };
  void Apply(const TFaults& faults);
  void OpenElement(std::string_view element, std::string_view kind);

  const TNetlist& FNetlist;
  const TCircuit* FCircuit;
  TNetwork FNetwork;
  TNodalSolver FSolver;
  std::vector<TJoinSource> FSources;  // joins that follow an element
  std::vector<int> FWireJoin;         // per wire segment
  std::vector<int> FBranchJoin;       // per branch: its join, or -1
  std::vector<int> FBranchResistor;   // per branch: its resistor, or -1
  TFaults FFaults;
};

}  // namespace karvelin
