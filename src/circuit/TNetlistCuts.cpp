/*
 * Finds the branches that lose their last path between a supply's poles when wires or branches are
 * removed. OnSupplyPath turns the netlist into one edge list, has TBlocks split it into
 * biconnected blocks and keeps the branches whose block also holds a supply edge. The constructor
 * stores that answer for the whole drawing, and Cut compares it with the answer after the removal.
 * The netlist is held by reference and must outlive the object.
 */
#include "TNetlistCuts.h"

#include <algorithm>

#include "TNetlist.h"

namespace karvelin {

namespace {

// The graph's edges: the wire segments, then the branches, then one edge per
// supply between its poles.
struct TEdge {
  int A, B;
};

// Tarjan's blocks of an undirected multigraph: every edge gets the number of
// its biconnected block (-1 for a loop from a node to itself).
class TBlocks {
 public:
  // Keeps a reference to the edges, so the list must outlive this object. An order of 0 marks an
  // unvisited node, as the clock starts handing out numbers at 1.
  TBlocks(int nodes, const std::vector<TEdge>& edges)
      : FEdges(edges), FAdjacent(std::size_t(nodes)), FOrder(std::size_t(nodes), 0), FLow(std::size_t(nodes), 0),
        FBlock(edges.size(), -1) {
    for (std::size_t e = 0; e < edges.size(); ++e) {
      // A skipped edge keeps its index and block -1, so a removed wire or branch can be passed as
      // {-1, -1} without shifting the edges after it.
      if (edges[e].A < 0 || edges[e].B < 0 || edges[e].A == edges[e].B) continue;
      FAdjacent[std::size_t(edges[e].A)].push_back(int(e));
      FAdjacent[std::size_t(edges[e].B)].push_back(int(e));
    }
    for (int n = 0; n < nodes; ++n)
      if (!FOrder[std::size_t(n)]) Visit(n, -1);
  }
  int Of(std::size_t edge) const { return FBlock[edge]; }
  int Count() const { return FBlocks; }

 private:
  void Visit(int node, int through) {
    FOrder[std::size_t(node)] = FLow[std::size_t(node)] = ++FClock;
    for (const int e : FAdjacent[std::size_t(node)]) {
      // Compares edges rather than nodes, so two parallel edges between the same nodes form a
      // cycle and share a block.
      if (e == through) continue;
      const int other = FEdges[std::size_t(e)].A == node ? FEdges[std::size_t(e)].B : FEdges[std::size_t(e)].A;
      if (!FOrder[std::size_t(other)]) {
        FStack.push_back(e);
        Visit(other, e);
        FLow[std::size_t(node)] = std::min(FLow[std::size_t(node)], FLow[std::size_t(other)]);
        // Nothing beyond other reaches above node, so a block closes here. With edges 0-1, 1-2 and
        // 0-2 walked from node 0, the orders are 1, 2, 3 and node 2 gets low 1. At node 1 the test
        // 1 >= 2 fails; at node 0 1 >= 1 holds, and all three edges come off together.
        if (FLow[std::size_t(other)] >= FOrder[std::size_t(node)]) {
          // Everything stacked since e is one block.
          int top;
          do {
            top = FStack.back();
            FStack.pop_back();
            FBlock[std::size_t(top)] = FBlocks;
          } while (top != e);
          ++FBlocks;
        }
      } else if (FOrder[std::size_t(other)] < FOrder[std::size_t(node)]) {
        // An edge to an earlier node closes a cycle. Seen from the earlier node, the same edge was
        // already stacked by the later one and must not be stacked twice.
        FStack.push_back(e);
        FLow[std::size_t(node)] = std::min(FLow[std::size_t(node)], FOrder[std::size_t(other)]);
      }
    }
  }

  const std::vector<TEdge>& FEdges;
  std::vector<std::vector<int>> FAdjacent;
  std::vector<int> FOrder, FLow;
  std::vector<int> FBlock;
  std::vector<int> FStack;
  int FClock = 0;
  int FBlocks = 0;
};

}  // namespace

TNetlistCuts::TNetlistCuts(const TNetlist& netlist) : FNetlist(netlist) {
  FWhole = OnSupplyPath(std::vector<std::uint8_t>(netlist.Wires().size(), 0),
                        std::vector<std::uint8_t>(netlist.Branches().size(), 0));
}

std::vector<std::uint8_t> TNetlistCuts::OnSupplyPath(const std::vector<std::uint8_t>& wireGone,
                                                     const std::vector<std::uint8_t>& branchGone) const {
  std::vector<TEdge> edges;
  const auto& wires = FNetlist.Wires();
  for (std::size_t w = 0; w < wires.size(); ++w)
    edges.push_back(wireGone[w] ? TEdge{-1, -1} : TEdge{wires[w].A, wires[w].B});
  const auto& branches = FNetlist.Branches();
  for (std::size_t b = 0; b < branches.size(); ++b)
    edges.push_back(branchGone[b] ? TEdge{-1, -1} : TEdge{branches[b].A, branches[b].B});
  for (const TNetSupply& s : FNetlist.Supplies()) edges.push_back({s.Plus, s.Minus});
  const TBlocks blocks(int(FNetlist.Nodes().size()), edges);

  std::vector<std::uint8_t> supplied(std::size_t(blocks.Count()), 0);
  // Edge numbers follow the pushing order, so branch b is edge wires.size() + b and the supplies
  // come last.
  const std::size_t firstSupply = wires.size() + FNetlist.Branches().size();
  for (std::size_t e = firstSupply; e < edges.size(); ++e)
    if (blocks.Of(e) >= 0) supplied[std::size_t(blocks.Of(e))] = 1;
  std::vector<std::uint8_t> on(FNetlist.Branches().size(), 0);
  for (std::size_t b = 0; b < on.size(); ++b) {
    const int block = blocks.Of(wires.size() + b);
    on[b] = !branchGone[b] && block >= 0 && supplied[std::size_t(block)];
  }
  return on;
}

std::vector<int> TNetlistCuts::Cut(const std::vector<int>& brokenWires, const std::vector<int>& openBranches) const {
  auto marked = [](const std::vector<int>& which, std::size_t size) {
    std::vector<std::uint8_t> gone(size, 0);
    // Indices outside the netlist are ignored, and duplicates just set the same mark again.
    for (const int i : which)
      if (i >= 0 && std::size_t(i) < size) gone[std::size_t(i)] = 1;
    return gone;
  };
  const std::vector<std::uint8_t> branchGone = marked(openBranches, FNetlist.Branches().size());
  const std::vector<std::uint8_t> now = OnSupplyPath(marked(brokenWires, FNetlist.Wires().size()), branchGone);
  std::vector<int> cut;
  // An opened branch is not cut off: it is what cuts.
  for (std::size_t b = 0; b < now.size(); ++b)
    if (FWhole[b] && !now[b] && !branchGone[b]) cut.push_back(int(b));
  return cut;
}

std::vector<int> TNetlistCuts::WiresAt(int node) const {
  std::vector<int> out;
  const auto& wires = FNetlist.Wires();
  // Matches the node's own index only, not other nodes joined to it by wires.
  for (std::size_t w = 0; w < wires.size(); ++w)
    if (wires[w].A == node || wires[w].B == node) out.push_back(int(w));
  return out;
}

}  // namespace karvelin
