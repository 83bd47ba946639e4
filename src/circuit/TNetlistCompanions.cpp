/*
 * Works out which contact sides can carry no current because one of their ends has no way on or
 * their pole-changing partner is dead. The constructor builds the tables once: it merges wired
 * nodes into groups, lists branches and poles per group, pairs contacts, then runs Spread with
 * nothing open as a baseline. Dead runs Spread from the given open sides and leaves that baseline
 * out; the other queries only read the tables. The netlist is held by reference and must outlive
 * the object.
 */
#include "TNetlistCompanions.h"

#include <algorithm>
#include <numeric>

#include "TNetlist.h"

namespace karvelin {

namespace {

bool IsSide(const TNetBranch& b) { return b.Kind == TNetBranchKind::Front || b.Kind == TNetBranchKind::Back; }

}  // namespace

TNetlistCompanions::TNetlistCompanions(const TNetlist& netlist, const TRelayOf& relayOf) : FNetlist(netlist) {
  const auto& nodes = netlist.Nodes();
  const auto& branches = netlist.Branches();
  // Nodes joined by wires are one place for the current.
  std::vector<int> parent(nodes.size());
  // Each node starts as its own root. A group's number is the index of its root node, so the
  // per-group tables are sized by the node count.
  std::iota(parent.begin(), parent.end(), 0);
  const std::function<int(int)> root = [&](int n) {
    return parent[std::size_t(n)] == n ? n : parent[std::size_t(n)] = root(parent[std::size_t(n)]);
  };
  for (const TNetWire& w : netlist.Wires()) parent[std::size_t(root(w.A))] = root(w.B);
  FGroup.resize(nodes.size());
  for (std::size_t n = 0; n < nodes.size(); ++n) FGroup[n] = root(int(n));
  FAt.assign(nodes.size(), {});
  for (std::size_t b = 0; b < branches.size(); ++b) {
    // Branches of all kinds are listed, not only contact sides, since a coil or lamp is also a way
    // on. A branch with both ends in one group appears there twice.
    FAt[std::size_t(FGroup[std::size_t(branches[b].A)])].push_back(int(b));
    FAt[std::size_t(FGroup[std::size_t(branches[b].B)])].push_back(int(b));
  }
  // Holds the supply's index plus one: 0 means no pole, and equal numbers mean the same supply,
  // which Bridged relies on.
  FPole.assign(nodes.size(), 0);
  for (std::size_t s = 0; s < netlist.Supplies().size(); ++s)
    for (const int pole : {netlist.Supplies()[s].Plus, netlist.Supplies()[s].Minus})
      FPole[std::size_t(FGroup[std::size_t(pole)])] = int(s) + 1;

  // A contact's sides by kind; its common is where both start.
  struct TContact {
    int Front = -1, Back = -1, Relay = -1;
    bool Polar = false;
  };
  std::vector<TContact> contacts;
  std::vector<std::string_view> names;
  for (std::size_t b = 0; b < branches.size(); ++b) {
    if (!IsSide(branches[b])) continue;
    const auto at = std::find(names.begin(), names.end(), branches[b].Element);
    const std::size_t c = std::size_t(at - names.begin());
    if (at == names.end()) {
      names.push_back(branches[b].Element);
      contacts.push_back({-1, -1, relayOf(branches[b].Element), branches[b].Attribute("contact") == "polar"});
    }
    (branches[b].Kind == TNetBranchKind::Front ? contacts[c].Front : contacts[c].Back) = int(b);
  }
  const auto group = [&](int node) { return FGroup[std::size_t(node)]; };
  // Indexes by the front side unchecked, so the pair loop must first reject contacts that lack
  // one.
  const auto common = [&](const TContact& c) { return group(branches[std::size_t(c.Front)].A); };
  const auto far = [&](int side) { return group(branches[std::size_t(side)].B); };
  const auto poles = [&](int a, int b) {
    for (const TNetSupply& s : netlist.Supplies())
      if ((group(s.Plus) == a && group(s.Minus) == b) || (group(s.Plus) == b && group(s.Minus) == a)) return true;
    return false;
  };
  FPartner.assign(branches.size(), -1);
  FOnPoles.assign(branches.size(), 0);
  for (std::size_t i = 0; i < contacts.size(); ++i)
    for (std::size_t j = i + 1; j < contacts.size(); ++j) {
      const TContact &a = contacts[i], &b = contacts[j];
      if (a.Relay < 0 || a.Relay != b.Relay || a.Polar != b.Polar || a.Front < 0 || a.Back < 0 || b.Front < 0 ||
          b.Back < 0)
        continue;
      const bool onPoles = poles(common(a), common(b));
      // If a's front and back end in groups 5 and 7, b's must end in 7 and 5. The last test
      // rejects four far ends that all meet in one group.
      const bool crosswise = far(a.Front) == far(b.Back) && far(a.Back) == far(b.Front) && far(a.Front) != far(a.Back);
      if (!onPoles && !crosswise) continue;
      FPartner[std::size_t(a.Front)] = b.Front;
      FPartner[std::size_t(b.Front)] = a.Front;
      FPartner[std::size_t(a.Back)] = b.Back;
      FPartner[std::size_t(b.Back)] = a.Back;
      if (onPoles)
        for (const int s : {a.Front, a.Back, b.Front, b.Back}) FOnPoles[std::size_t(s)] = 1;
    }
  // Must come last, since Spread reads the groups, poles and partners filled in above.
  FNowhere = Spread(std::vector<std::uint8_t>(branches.size(), 0));
}

// A side with no way on at one of its ends, or whose partner is dead, is
// dead; until nothing more dies.
std::vector<std::uint8_t> TNetlistCompanions::Spread(std::vector<std::uint8_t> dead) const {
  const auto& branches = FNetlist.Branches();
  // Marks only go from 0 to 1, so the loop ends. Another pass is needed after a change because a
  // side checked earlier may have just lost its way on.
  for (bool more = true; more;) {
    more = false;
    for (std::size_t b = 0; b < branches.size(); ++b) {
      // Only contact sides die here; a coil or lamp stays a way on unless the input already marks
      // it dead.
      if (dead[b] || !IsSide(branches[b])) continue;
      bool gone = FPartner[b] >= 0 && dead[std::size_t(FPartner[b])];
      for (const int end : {branches[b].A, branches[b].B}) {
        const std::size_t at = std::size_t(FGroup[std::size_t(end)]);
        bool way = FPole[at] != 0;  // a supply's pole is a way on
        for (const int o : FAt[at])
          way = way || (std::size_t(o) != b && branches[std::size_t(o)].Element != branches[b].Element &&
                        !dead[std::size_t(o)]);
        gone = gone || !way;
      }
      if (gone) dead[b] = more = 1;
    }
  }
  return dead;
}

std::vector<int> TNetlistCompanions::Dead(const std::vector<int>& open) const {
  std::vector<std::uint8_t> start(FNetlist.Branches().size(), 0);
  for (const int b : open)
    if (b >= 0 && std::size_t(b) < start.size()) start[std::size_t(b)] = 1;
  const std::vector<std::uint8_t> now = Spread(start);
  std::vector<int> out;
  for (std::size_t b = 0; b < now.size(); ++b)
    if (now[b] && !FNowhere[b] && !start[b]) out.push_back(int(b));
  return out;
}

bool TNetlistCompanions::LeadsNowhere(int branch) const {
  return branch >= 0 && std::size_t(branch) < FNowhere.size() && FNowhere[std::size_t(branch)];
}

int TNetlistCompanions::Bridged(int branch) const {
  const auto& branches = FNetlist.Branches();
  if (branch < 0 || std::size_t(branch) >= branches.size() || !IsSide(branches[std::size_t(branch)])) return -1;
  const TNetBranch& side = branches[std::size_t(branch)];
  const auto group = [&](int node) { return std::size_t(FGroup[std::size_t(node)]); };
  // Tries each end as the one on the pole. With supply 0 on groups 3 and 8, a side from 3 to 5 and
  // a lamp from 5 to 8 alone at 5, supply is 1, far is 8 and the lamp is returned.
  for (const auto& [pole, other] : {std::pair{side.A, side.B}, std::pair{side.B, side.A}}) {
    const int supply = FPole[group(pole)];
    if (!supply || FPole[group(other)]) continue;
    int load = -1, ways = 0;
    for (const int o : FAt[group(other)]) {
      if (branches[std::size_t(o)].Element == side.Element) continue;
      ++ways;
      load = o;
    }
    if (ways != 1) continue;
    const TNetBranch& l = branches[std::size_t(load)];
    if (l.Kind != TNetBranchKind::Coil && l.Kind != TNetBranchKind::Lamp) continue;
    const std::size_t far = group(group(l.A) == group(other) ? l.B : l.A);
    if (FPole[far] == supply && far != group(pole)) return load;
  }
  return -1;
}

bool TNetlistCompanions::SwitchesSupply(int branch) const {
  return branch >= 0 && std::size_t(branch) < FOnPoles.size() && FOnPoles[std::size_t(branch)];
}

}  // namespace karvelin
