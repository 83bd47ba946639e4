#include "TNodalSolver.h"

#include <Eigen/Sparse>
#include <Eigen/SparseLU>

#include "TNetwork.h"

namespace karvelin {

namespace {

// Disjoint sets over 0..n-1.
struct TSets {
  std::vector<int> Up;
  void Reset(int n) {
    Up.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) Up[std::size_t(i)] = i;
  }
  int Find(int i) {
    while (Up[std::size_t(i)] != i) i = Up[std::size_t(i)] = Up[std::size_t(Up[std::size_t(i)])];
    return i;
  }
  // False when they were already one set.
  bool Unite(int a, int b) {
    a = Find(a);
    b = Find(b);
    if (a == b) return false;
    Up[std::size_t(std::max(a, b))] = std::min(a, b);
    return true;
  }
};

// A diode's forward current below this (amperes) or forward voltage below
// this (volts) does not turn it over: rounding must not make it swing.
constexpr double kDiodeSlack = 1e-9;

}  // namespace

struct TNodalSolver::TWork {
  TSets Groups, Islands, Supplies;
  std::vector<int> Reference;  // per island: its reference group, -1 before one is chosen
  std::vector<int> Unknown;    // per group: its row, -1 for a reference
  std::vector<int> IslandOf;   // per group: its island, compact
  std::vector<std::uint8_t> SourceKept;
  std::vector<Eigen::Triplet<double>> Entries;
  Eigen::SparseMatrix<double> Matrix;
  Eigen::VectorXd Rhs, X;
  Eigen::SparseLU<Eigen::SparseMatrix<double>, Eigen::COLAMDOrdering<int>> Lu;
  std::vector<double> GroupPotential;
};

TNodalSolver::TNodalSolver() : FWork(new TWork) {}
TNodalSolver::~TNodalSolver() { delete FWork; }

const TNodalSolution& TNodalSolver::Solve(const TNetwork& network) {
  TWork& w = *FWork;
  const int nodes = network.NodeCount();
  w.Groups.Reset(nodes);
  for (const TNetwork::TJoin& j : network.Joins())
    if (j.Closed) w.Groups.Unite(j.A, j.B);
  FGroup.assign(std::size_t(nodes), -1);
  FGroups = 0;
  std::vector<int>& first = w.Unknown;  // reused: the compact index of each root
  first.assign(std::size_t(nodes), -1);
  for (int n = 0; n < nodes; ++n) {
    const int root = w.Groups.Find(n);
    if (first[std::size_t(root)] < 0) first[std::size_t(root)] = FGroups++;
    FGroup[std::size_t(n)] = first[std::size_t(root)];
  }
  FSolution.DiodeOn.assign(network.Diodes().size(), 0);
  // Each try turns at least one diode over; a diode that turns back and
  // forth for ever would be a fault of ours, so the tries are bounded.
  const std::size_t tries = 2 * network.Diodes().size() + 2;
  for (std::size_t i = 0; i < tries && !SolveOnce(network); ++i) {
  }

  FSolution.Island.resize(std::size_t(nodes));
  FSolution.Potential.resize(std::size_t(nodes));
  for (int n = 0; n < nodes; ++n) {
    const int g = FGroup[std::size_t(n)];
    FSolution.Island[std::size_t(n)] = w.IslandOf[std::size_t(g)];
    FSolution.Potential[std::size_t(n)] = w.GroupPotential[std::size_t(g)];
  }
  return FSolution;
}

bool TNodalSolver::SolveOnce(const TNetwork& network) {
  TWork& w = *FWork;
  const auto& sources = network.Sources();
  const auto& resistors = network.Resistors();
  const auto& diodes = network.Diodes();
  auto group = [&](int node) { return FGroup[std::size_t(node)]; };

  // Islands: the groups joined by anything that conducts.
  w.Islands.Reset(FGroups);
  for (const auto& r : resistors)
    if (r.Closed) w.Islands.Unite(group(r.A), group(r.B));
  for (const auto& s : sources) w.Islands.Unite(group(s.Plus), group(s.Minus));
  for (std::size_t d = 0; d < diodes.size(); ++d)
    if (FSolution.DiodeOn[d]) w.Islands.Unite(group(diodes[d].Anode), group(diodes[d].Cathode));
  w.IslandOf.assign(std::size_t(FGroups), -1);
  int islands = 0;
  {
    std::vector<int>& compact = w.Unknown;  // reused per root
    compact.assign(std::size_t(FGroups), -1);
    for (int g = 0; g < FGroups; ++g) {
      const int root = w.Islands.Find(g);
      if (compact[std::size_t(root)] < 0) compact[std::size_t(root)] = islands++;
      w.IslandOf[std::size_t(g)] = compact[std::size_t(root)];
    }
  }
  FSolution.Fed.assign(std::size_t(islands), 0);
  FSolution.Shorted.assign(std::size_t(islands), 0);
  w.Reference.assign(std::size_t(islands), -1);

  // Supplies: one whose poles are one node, or that closes a loop of
  // supplies, is shorted; its island has no steady reading and the supply
  // stays out of the equations.
  w.Supplies.Reset(FGroups);
  w.SourceKept.assign(sources.size(), 0);
  for (std::size_t s = 0; s < sources.size(); ++s) {
    const int plus = group(sources[s].Plus), minus = group(sources[s].Minus);
    const int island = w.IslandOf[std::size_t(plus)];
    FSolution.Fed[std::size_t(island)] = 1;
    if (!w.Supplies.Unite(plus, minus)) {
      FSolution.Shorted[std::size_t(island)] = 1;
      continue;
    }
    w.SourceKept[s] = 1;
    if (w.Reference[std::size_t(island)] < 0) w.Reference[std::size_t(island)] = minus;
  }
  for (int g = 0; g < FGroups; ++g) {
    int& reference = w.Reference[std::size_t(w.IslandOf[std::size_t(g)])];
    if (reference < 0) reference = g;
  }

  // Unknowns: every group's potential but the references', then each kept
  // supply's current.
  w.Unknown.assign(std::size_t(FGroups), -1);
  int rows = 0;
  for (int g = 0; g < FGroups; ++g)
    if (w.Reference[std::size_t(w.IslandOf[std::size_t(g)])] != g) w.Unknown[std::size_t(g)] = rows++;
  const int potentials = rows;
  for (std::size_t s = 0; s < sources.size(); ++s) rows += w.SourceKept[s];

  w.Entries.clear();
  w.Rhs.setZero(rows);
  auto conductance = [&](int a, int b, double g) {
    const int ra = w.Unknown[std::size_t(a)], rb = w.Unknown[std::size_t(b)];
    if (ra >= 0) w.Entries.emplace_back(ra, ra, g);
    if (rb >= 0) w.Entries.emplace_back(rb, rb, g);
    if (ra >= 0 && rb >= 0) {
      w.Entries.emplace_back(ra, rb, -g);
      w.Entries.emplace_back(rb, ra, -g);
    }
  };
  for (const auto& r : resistors)
    if (r.Closed && group(r.A) != group(r.B)) conductance(group(r.A), group(r.B), 1.0 / r.Ohms);
  for (std::size_t d = 0; d < diodes.size(); ++d)
    if (FSolution.DiodeOn[d] && group(diodes[d].Anode) != group(diodes[d].Cathode))
      conductance(group(diodes[d].Anode), group(diodes[d].Cathode), 1.0 / TNetwork::DiodeOnOhms);
  int row = potentials;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    if (!w.SourceKept[s]) continue;
    // The supply's current leaves its plus pole into the network.
    const int rp = w.Unknown[std::size_t(group(sources[s].Plus))];
    const int rm = w.Unknown[std::size_t(group(sources[s].Minus))];
    if (rp >= 0) {
      w.Entries.emplace_back(rp, row, -1.0);
      w.Entries.emplace_back(row, rp, 1.0);
    }
    if (rm >= 0) {
      w.Entries.emplace_back(rm, row, 1.0);
      w.Entries.emplace_back(row, rm, -1.0);
    }
    w.Rhs[row] = sources[s].Volts;
    ++row;
  }

  w.GroupPotential.assign(std::size_t(FGroups), 0.0);
  if (rows > 0) {
    w.Matrix.resize(rows, rows);
    w.Matrix.setFromTriplets(w.Entries.begin(), w.Entries.end());
    w.Matrix.makeCompressed();
    w.Lu.analyzePattern(w.Matrix);
    w.Lu.factorize(w.Matrix);
    if (w.Lu.info() != Eigen::Success) {
      // Cannot happen with every supply kept in a tree and every island
      // referenced; should it, no part has a reading rather than a wrong one.
      std::fill(FSolution.Shorted.begin(), FSolution.Shorted.end(), 1);
      return true;
    }
    w.X = w.Lu.solve(w.Rhs);
    for (int g = 0; g < FGroups; ++g)
      if (w.Unknown[std::size_t(g)] >= 0) w.GroupPotential[std::size_t(g)] = w.X[w.Unknown[std::size_t(g)]];
  }

  bool settled = true;
  for (std::size_t d = 0; d < diodes.size(); ++d) {
    const double forward = w.GroupPotential[std::size_t(group(diodes[d].Anode))] -
                           w.GroupPotential[std::size_t(group(diodes[d].Cathode))];
    const bool sameIsland =
        w.IslandOf[std::size_t(group(diodes[d].Anode))] == w.IslandOf[std::size_t(group(diodes[d].Cathode))];
    if (FSolution.DiodeOn[d] && forward / TNetwork::DiodeOnOhms < -kDiodeSlack) {
      FSolution.DiodeOn[d] = 0;
      settled = false;
    } else if (!FSolution.DiodeOn[d] && sameIsland && forward > kDiodeSlack) {
      FSolution.DiodeOn[d] = 1;
      settled = false;
    }
  }
  return settled;
}

}  // namespace karvelin
