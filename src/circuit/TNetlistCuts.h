// Which branches of the drawing a break leaves without a way for current.
// A branch carries current only on a path from one pole of a supply to the
// other; it lies on such a path exactly when it shares a biconnected block of
// the drawing's graph with the supply, the supply taken as one more edge
// between its poles (a cycle through both is the path and the supply). The
// states of contacts and switches do not matter here: a break takes a branch
// off every path it could ever be on, so the circuit reads it open for good.
#pragma once
#include <cstdint>
#include <vector>

namespace karvelin {

class TNetlist;

class TNetlistCuts {
 public:
  explicit TNetlistCuts(const TNetlist& netlist);

  // The branches on a supply's path in the whole drawing and on none once
  // these wire segments and these branches are taken out, in the netlist's
  // order.
  std::vector<int> Cut(const std::vector<int>& brokenWires, const std::vector<int>& openBranches = {}) const;
  // The wire segments that end at a node: all of them lose it when it comes
  // loose.
  std::vector<int> WiresAt(int node) const;

 private:
  // Per branch: whether it lies on a supply's path with these wires gone.
  std::vector<std::uint8_t> OnSupplyPath(const std::vector<std::uint8_t>& wireGone,
                                         const std::vector<std::uint8_t>& branchGone) const;

  const TNetlist& FNetlist;
  std::vector<std::uint8_t> FWhole;
};

}  // namespace karvelin
