// Solves a TNetwork by nodal analysis: the nodes joined by closed joins are
// one node; each resistor and conducting diode stamps its conductance, each
// supply adds its current as an unknown and its voltage as an equation
// (modified nodal analysis). A diode is solved by trying its states: off
// until the voltage across it would drive current forward, on until its
// current would flow backward. The sparse system is solved with Eigen.
//
// The solver keeps its work space from one solve to the next, so that a
// reading of a changed circuit allocates little.
#pragma once
#include <vector>

#include "TNodalSolution.h"

namespace karvelin {

class TNetwork;

class TNodalSolver {
 public:
  TNodalSolver();
  ~TNodalSolver();
  TNodalSolver(const TNodalSolver&) = delete;
  TNodalSolver& operator=(const TNodalSolver&) = delete;

  const TNodalSolution& Solve(const TNetwork& network);
  const TNodalSolution& Solution() const { return FSolution; }

 private:
  struct TWork;
  // One solve with the diodes' states as they are; false when a diode's
  // state contradicts the result (it is changed for the next try).
  bool SolveOnce(const TNetwork& network);

  TNodalSolution FSolution;
  std::vector<int> FGroup;  // per node: its node once the joins are merged
  int FGroups = 0;
  TWork* FWork;
};

}  // namespace karvelin
