/*
 * Keeps the list of faults set on a circuit and turns it into two tables the circuit reads: a
 * force for each term and a fault for each row. A change to the list goes through Set, which
 * rebuilds both tables from nothing, so clearing one fault cannot leave traces of it behind.
 * Direct effects are written first; then breaks in the drawing are followed through the netlist to
 * the sides, coils and lamps they cut off, and each result remembers which fault caused it.
 * Without a netlist only the direct effects remain.
 */
#include "TCircuitFaults.h"

#include <algorithm>

#include "CircuitText.h"
#include "TNetlist.h"
#include "TNetlistCompanions.h"
#include "TNetlistCuts.h"

namespace karvelin {

namespace {

// Each kind by its name in scripts and in words for a person (a source
// text of the "Circuit" context).
struct TFaultNameRow {
  TFaultKind Kind;
  const char* Name;
  const char* Words;
};
// The None row stays first, because Words falls back on row 0 for a kind that has no row.
constexpr TFaultNameRow kFaultNames[] = {
    {TFaultKind::None, "none", QT_TRANSLATE_NOOP("Circuit", "no fault")},
    {TFaultKind::FrontOpen, "front-open", QT_TRANSLATE_NOOP("Circuit", "front side never closes")},
    {TFaultKind::BackOpen, "back-open", QT_TRANSLATE_NOOP("Circuit", "back side never closes")},
    {TFaultKind::FrontWelded, "front-welded", QT_TRANSLATE_NOOP("Circuit", "front side welded shut")},
    {TFaultKind::BackWelded, "back-welded", QT_TRANSLATE_NOOP("Circuit", "back side welded shut")},
    {TFaultKind::CoilOpen, "coil-open", QT_TRANSLATE_NOOP("Circuit", "coil open")},
    {TFaultKind::Stuck, "stuck", QT_TRANSLATE_NOOP("Circuit", "armature stuck")},
    {TFaultKind::Obstructed, "obstructed", QT_TRANSLATE_NOOP("Circuit", "point obstructed")},
    {TFaultKind::Broken, "broken", QT_TRANSLATE_NOOP("Circuit", "wire broken")},
    {TFaultKind::BurntOut, "burnt-out", QT_TRANSLATE_NOOP("Circuit", "lamp burnt out")},
    {TFaultKind::Loose, "loose", QT_TRANSLATE_NOOP("Circuit", "terminal loose")},
};

constexpr std::string_view kWirePrefix = "WIRE:";

}  // namespace

const char* TCircuitFaults::Name(TFaultKind kind) {
  for (const TFaultNameRow& r : kFaultNames)
    if (r.Kind == kind) return r.Name;
  return "none";
}

const char* TCircuitFaults::Words(TFaultKind kind) {
  for (const TFaultNameRow& r : kFaultNames)
    if (r.Kind == kind) return r.Words;
  return kFaultNames[0].Words;
}

// The flag tells a valid "none" from a bad name, since both return None: "none" sets known to
// true, "nonsense" sets it to false.
TFaultKind TCircuitFaults::ByName(std::string_view name, bool& known) {
  for (const TFaultNameRow& r : kFaultNames)
    if (name == r.Name) {
      known = true;
      return r.Kind;
    }
  known = false;
  return TFaultKind::None;
}

TCircuitFaults::TCircuitFaults(TLookup term, TLookup row) : FTerm(std::move(term)), FRow(std::move(row)) {}

// Defined here rather than in the header, where TNetlistCuts and TNetlistCompanions are only
// declared: unique_ptr needs the complete types to delete them.
TCircuitFaults::~TCircuitFaults() = default;

// Must run before any Set, as the tables are indexed without a size check by the terms and rows
// the lookups return. The netlist, the unread marks and the contact-relay lookup are kept.
void TCircuitFaults::Reset(std::size_t terms, std::size_t rows) {
  FFaults.clear();
  FForce.assign(terms, 0);
  FRowFault.assign(rows, TFaultKind::None);
  FFar.assign(rows, 0);
  FTermCut.assign(terms, -1);
  FRowCut.assign(rows, -1);
  FRowBridged.assign(rows, -1);
  FAny = false;
}

// The netlist is not owned and must outlive its use here. Both helpers were built on the old
// drawing, so they are dropped and made again on demand; forces already worked out stay until the
// next Set.
void TCircuitFaults::SetNetlist(const TNetlist* netlist) {
  FNetlist = netlist;
  FCuts.reset();
  FCompanions.reset();
}

void TCircuitFaults::SetContactRelay(TLookup relay) {
  // Only the companions depend on this lookup; the cuts work from the netlist alone and are kept.
  FContactRelay = std::move(relay);
  FCompanions.reset();
}

// Null until both the netlist and the contact-relay lookup are given, so callers treat null as "no
// such knowledge". The pointer holds until either of the two is set again.
const TNetlistCompanions* TCircuitFaults::Companions() const {
  if (!FNetlist || !FContactRelay) return nullptr;
  if (!FCompanions) FCompanions = std::make_unique<TNetlistCompanions>(*FNetlist, FContactRelay);
  return FCompanions.get();
}

int TCircuitFaults::SideBranch(std::string_view contact, bool front) const {
  if (!FNetlist) return -1;
  for (const int b : FNetlist->BranchesOf(contact))
    if (FNetlist->Branches()[std::size_t(b)].Kind == (front ? TNetBranchKind::Front : TNetBranchKind::Back)) return b;
  return -1;
}

bool TCircuitFaults::SwitchesSupply(std::string_view contact, bool front) const {
  const TNetlistCompanions* c = Companions();
  return c && c->SwitchesSupply(SideBranch(contact, front));
}

// Goes from branches back to terms by rebuilding the key: a Front branch of "MK_K2" becomes "MK_K2
// front", any other kind " back". Sides without a term are left out, so the indices returned can
// be used directly.
std::vector<int> TCircuitFaults::DeadTerms(const std::vector<int>& open) const {
  std::vector<int> terms;
  const TNetlistCompanions* c = Companions();
  if (!c || open.empty()) return terms;
  for (const int b : c->Dead(open)) {
    const TNetBranch& side = FNetlist->Branches()[std::size_t(b)];
    const int term = FTerm(side.Element + (side.Kind == TNetBranchKind::Front ? " front" : " back"));
    if (term >= 0) terms.push_back(term);
  }
  return terms;
}

bool TCircuitFaults::Inert(const std::string& element, TFaultKind kind) const {
  const TNetlistCompanions* c = Companions();
  if (!c) return false;
  // The sides the fault holds open or shut: each one the conditions do not
  // read and the sheet wires nowhere (or does not draw).
  const bool welded = kind == TFaultKind::FrontWelded || kind == TFaultKind::BackWelded;
  // A side that has no term or that a condition reads is never "nowhere", since holding it changes
  // an answer. One with a term but no branch is not drawn, so it counts as nowhere.
  const auto nowhere = [&](bool front) {
    const int term = FTerm(element + (front ? " front" : " back"));
    if (term < 0 || std::size_t(term) >= FUnread.size() || !FUnread[std::size_t(term)]) return false;
    const int side = SideBranch(element, front);
    return side < 0 || c->LeadsNowhere(side);
  };
  // A weld holds one side shut and the other open, so both must lead nowhere; an open fault
  // concerns its own side alone.
  if (welded) return nowhere(true) && nowhere(false);
  if (kind == TFaultKind::FrontOpen || kind == TFaultKind::BackOpen) return nowhere(kind == TFaultKind::FrontOpen);
  return false;
}

// The canonical name matters because Set and Of compare names as plain text: one wire kept under
// two spellings would count as two faults. It is filled in as soon as the place is found, even if
// the answer is then None because the break has no effect.
TFaultKind TCircuitFaults::PlaceFault(std::string_view name, std::string& canonical) const {
  if (!FNetlist) return TFaultKind::None;
  if (name.starts_with(kWirePrefix)) {
    const int wire = FNetlist->WireIndex(name.substr(kWirePrefix.size()));
    if (wire < 0) return TFaultKind::None;
    canonical = std::string(kWirePrefix) + FNetlist->WireName(wire);
    return PlaceActs(canonical, TFaultKind::Broken) ? TFaultKind::Broken : TFaultKind::None;
  }
  // A terminal; a junction of wires (named by its pixel) is no terminal.
  const int node = name.starts_with('@') ? -1 : FNetlist->NodeIndex(name);
  if (node < 0) return TFaultKind::None;
  canonical = FNetlist->Nodes()[std::size_t(node)].Name;
  return PlaceActs(canonical, TFaultKind::Loose) ? TFaultKind::Loose : TFaultKind::None;
}

// Wider than PlaceFault: it asks only whether the drawing has the wire or node, not whether a
// break there would change anything, and names starting with '@' are looked up too.
bool TCircuitFaults::IsPlace(std::string_view name) const {
  if (!FNetlist) return false;
  if (name.starts_with(kWirePrefix)) return FNetlist->WireIndex(name.substr(kWirePrefix.size())) >= 0;
  return FNetlist->NodeIndex(name) >= 0;
}

std::vector<int> TCircuitFaults::BrokenWires(const std::string& place, TFaultKind kind) const {
  // A line wire such as "L1" lacks the prefix and yields no segments here; its break acts through
  // its own term in Apply.
  if (kind == TFaultKind::Broken && place.starts_with(kWirePrefix))
    return {FNetlist->WireIndex(std::string_view(place).substr(kWirePrefix.size()))};
  if (kind == TFaultKind::Loose) return FCuts->WiresAt(FNetlist->NodeIndex(place));
  return {};
}

// What cutting a branch off does to the circuit's conditions: a contact side
// opens, a coil or a lamp fails, a switch whose contacts close together (БДР
// plugged in at both ends) opens. The point machines' parts (the
// auto-switch's pairs, armature, field windings, БК) are drawn on a circuit
// the conditions do not follow: they answer Machine.
TCircuitFaults::TEffect TCircuitFaults::EffectOf(const TNetBranch& b) const {
  switch (b.Kind) {
    case TNetBranchKind::Front: return {TEffect::Term, FTerm(b.Element + " front")};
    case TNetBranchKind::Back: return {TEffect::Term, FTerm(b.Element + " back")};
    case TNetBranchKind::Coil: return {TEffect::Coil, FRow(b.Element)};
    case TNetBranchKind::Lamp: return {TEffect::Lamp, FRow(b.Element)};
    case TNetBranchKind::AutoSwitch:
    case TNetBranchKind::Armature: return {TEffect::Machine, -1};
    case TNetBranchKind::Winding:
    case TNetBranchKind::Switch: {
      // A "drawn" attribute that names a row marks a part belonging to a machine's drawn circuit.
      if (!b.Attribute("drawn").empty() && FRow(b.Attribute("drawn")) >= 0) return {TEffect::Machine, -1};
      if (b.Kind == TNetBranchKind::Winding) return {};
      // One term stands for the whole switch, so it can be forced open only if all its branches
      // are closed in the same "on" position. With one branch "on" and another marked otherwise,
      // the result is no effect.
      bool together = true;
      for (const int other : FNetlist->BranchesOf(b.Element))
        together = together && FNetlist->Branches()[std::size_t(other)].Attribute("closed") == "on";
      return together ? TEffect{TEffect::Term, FTerm(b.Element)} : TEffect{};
    }
    default: return {};  // the hold's and the line's parts
  }
}

bool TCircuitFaults::PlaceActs(const std::string& place, TFaultKind kind) const {
  // Made before BrokenWires runs, which asks it for the wires at a loose terminal.
  if (!FCuts) FCuts = std::make_unique<TNetlistCuts>(*FNetlist);
  bool acts = false;
  for (const int b : FCuts->Cut(BrokenWires(place, kind))) {
    const TEffect e = EffectOf(FNetlist->Branches()[std::size_t(b)]);
    // One machine part among the cut branches rules out the whole place, even if other branches
    // would have acted.
    if (e.What == TEffect::Machine) return false;
    acts = acts || (e.What != TEffect::None && e.Index >= 0);
  }
  return acts;
}

TCircuitFaults::TOpening TCircuitFaults::Opening(const std::string& element, TFaultKind kind) const {
  TOpening o{{}, {}, element};
  // A name that is neither a row nor a contact is taken as a place of the drawing, and its fault
  // removes wires instead of a contact side.
  if (FRow(element) < 0 && FTerm(element + " front") < 0) {
    o.Wires = BrokenWires(element, kind);
    return o;
  }
  // The side it holds open: a welded side's other one never closes.
  bool front;
  // For a weld this is the opposite side: BackWelded on "MK_K2" opens the front branch, and the
  // cut is reported as "MK_K2 back welded".
  switch (kind) {
    case TFaultKind::FrontOpen:
    case TFaultKind::BackWelded: front = true; break;
    case TFaultKind::BackOpen:
    case TFaultKind::FrontWelded: front = false; break;
    default: return o;
  }
  const int term = FTerm(element + (front ? " front" : " back"));
  // A side the conditions read already acts through its force, so it is not followed through the
  // drawing. Until the unread marks are given, no side passes this test.
  if (term < 0 || std::size_t(term) >= FUnread.size() || !FUnread[std::size_t(term)]) return o;
  if (const int b = SideBranch(element, front); b >= 0) o.Branches.push_back(b);
  o.Name = element + (front ? " front" : " back");
  if (kind == TFaultKind::FrontWelded || kind == TFaultKind::BackWelded)
    o.Name = element + (front ? " back welded" : " front welded");
  return o;
}

// The places' faults together cut what they cut; each branch is laid at the
// door of the first fault that cuts it alone (or, cut only by several
// together, of the first of them).
void TCircuitFaults::ApplyPlaces() {
  if (!FNetlist) return;
  std::vector<int> places, broken, opened;
  std::vector<TOpening> openings;
  // The name is stored for each fault, even one that opens nothing, so FCutNames keeps the same
  // indices as FFaults.
  for (std::size_t f = 0; f < FFaults.size(); ++f) {
    TOpening o = Opening(FFaults[f].first, FFaults[f].second);
    FCutNames[f] = o.Name;
    if (o.Wires.empty() && o.Branches.empty()) continue;
    if (!FCuts) FCuts = std::make_unique<TNetlistCuts>(*FNetlist);
    places.push_back(int(f));
    broken.insert(broken.end(), o.Wires.begin(), o.Wires.end());
    opened.insert(opened.end(), o.Branches.begin(), o.Branches.end());
    openings.push_back(std::move(o));
  }
  if (places.empty()) return;
  // The sides held open and those a break leaves on no supply's path.
  const auto withCutSides = [&](std::vector<int> sides, const std::vector<int>& cut) {
    for (const int b : cut)
      if (const TNetBranchKind k = FNetlist->Branches()[std::size_t(b)].Kind;
          k == TNetBranchKind::Front || k == TNetBranchKind::Back)
        sides.push_back(b);
    return sides;
  };
  std::vector<int> cause(FNetlist->Branches().size(), -1);
  std::vector<int> deadCause(FTermCut.size(), -1);
  // First each fault alone, to settle blame. With a stuck relay as fault 0 and broken wires as
  // faults 1 and 2, places is {1, 2}: a branch that wire 2 cuts alone is laid to 2, one that needs
  // both breaks keeps -1 here and later goes to fault 1.
  for (std::size_t p = 0; p < places.size(); ++p) {
    const std::vector<int> cut = FCuts->Cut(openings[p].Wires, openings[p].Branches);
    for (const int b : cut)
      if (cause[std::size_t(b)] < 0) cause[std::size_t(b)] = places[p];
    for (const int t : DeadTerms(withCutSides(openings[p].Branches, cut)))
      if (deadCause[std::size_t(t)] < 0) deadCause[std::size_t(t)] = places[p];
  }
  // Then all of them at once, since two breaks can cut off a branch that neither cuts alone.
  const std::vector<int> cut = FCuts->Cut(broken, opened);
  // The sides that carry current only together with an opened or cut one
  // die with it.
  for (const int t : DeadTerms(withCutSides(opened, cut))) {
    const std::size_t at = std::size_t(t);
    // Replaces a 2 left by a weld: a side without current conducts nothing, even welded shut.
    FForce[at] = 1;
    if (FTermCut[at] < 0) FTermCut[at] = deadCause[at] >= 0 ? deadCause[at] : places.front();
  }
  for (const int b : cut) {
    const int by = cause[std::size_t(b)] >= 0 ? cause[std::size_t(b)] : places.front();
    const TEffect e = EffectOf(FNetlist->Branches()[std::size_t(b)]);
    if (e.Index < 0) continue;
    const std::size_t at = std::size_t(e.Index);
    if (e.What == TEffect::Term) {
      FForce[at] = 1;
      // The pass over dead sides ran first, so a cause it recorded is kept.
      if (FTermCut[at] < 0) FTermCut[at] = by;
    } else if ((e.What == TEffect::Coil || e.What == TEffect::Lamp) && FRowFault[at] == TFaultKind::None) {
      // Reached only if the row has no fault of its own. A stuck relay whose coil is cut stays
      // Stuck, and RowCutBy stays empty for it.
      FRowFault[at] = e.What == TEffect::Coil ? TFaultKind::CoilOpen : TFaultKind::BurntOut;
      FRowCut[at] = by;
    }
  }
}

// The view points into FBridgedNames, which the next Set rebuilds; copy the text to keep it
// longer.
std::string_view TCircuitFaults::RowBridgedBy(std::size_t row) const {
  return FRowBridged[row] < 0 ? std::string_view() : std::string_view(FBridgedNames[std::size_t(FRowBridged[row])]);
}

// A contact side the conditions do not read, welded shut, that joins a coil
// or a lamp straight across its supply feeds it for good.
void TCircuitFaults::ApplyBridges() {
  const TNetlistCompanions* c = Companions();
  FBridgedNames.assign(FFaults.size(), std::string());
  if (!c) return;
  for (std::size_t f = 0; f < FFaults.size(); ++f) {
    const auto& [element, kind] = FFaults[f];
    if (kind != TFaultKind::FrontWelded && kind != TFaultKind::BackWelded) continue;
    const bool front = kind == TFaultKind::FrontWelded;
    const int term = FTerm(element + (front ? " front" : " back"));
    // A welded side that the conditions read already feeds its load through its force.
    if (term < 0 || std::size_t(term) >= FUnread.size() || !FUnread[std::size_t(term)]) continue;
    const int load = c->Bridged(SideBranch(element, front));
    if (load < 0) continue;
    const int row = FRow(FNetlist->Branches()[std::size_t(load)].Element);
    // If several welds bridge one load, the one set first keeps it.
    if (row < 0 || FRowBridged[std::size_t(row)] >= 0) continue;
    FRowBridged[std::size_t(row)] = int(f);
    FBridgedNames[f] = element + (front ? " front" : " back");
  }
}

TFaultKind TCircuitFaults::Of(std::string_view element) const {
  for (const auto& [e, k] : FFaults)
    if (e == element) return k;
  return TFaultKind::None;
}

// A replaced fault moves to the end of the order: with A then B set, setting A again gives B, A.
// As blame goes to the earliest fault, this can change which one a cut is laid to.
void TCircuitFaults::Set(std::string_view element, TFaultKind kind) {
  std::erase_if(FFaults, [&](const auto& f) { return f.first == element; });
  if (kind != TFaultKind::None) FFaults.emplace_back(std::string(element), kind);
  Apply();
}

void TCircuitFaults::Apply() {
  std::fill(FForce.begin(), FForce.end(), 0);
  std::fill(FRowFault.begin(), FRowFault.end(), TFaultKind::None);
  for (const auto& [element, kind] : FFaults) {
    const int front = FTerm(element + " front"), back = FTerm(element + " back");
    switch (kind) {
      // The element must have the terms its kind names; the index is used as it comes.
      case TFaultKind::FrontOpen: FForce[std::size_t(front)] = 1; break;
      case TFaultKind::BackOpen: FForce[std::size_t(back)] = 1; break;
      case TFaultKind::FrontWelded:
        FForce[std::size_t(front)] = 2;
        FForce[std::size_t(back)] = 1;
        break;
      case TFaultKind::BackWelded:
        FForce[std::size_t(back)] = 2;
        FForce[std::size_t(front)] = 1;
        break;
      case TFaultKind::Broken:
        // A wire segment of the drawing has no term of its own and is left to ApplyPlaces.
        if (const int term = FTerm(element); term >= 0) FForce[std::size_t(term)] = 1;
        break;
      case TFaultKind::Loose: break;
      default: FRowFault[std::size_t(FRow(element))] = kind; break;
    }
  }
  std::fill(FTermCut.begin(), FTermCut.end(), -1);
  std::fill(FRowCut.begin(), FRowCut.end(), -1);
  FCutNames.assign(FFaults.size(), std::string());
  std::fill(FRowBridged.begin(), FRowBridged.end(), -1);
  // Must follow the loop above: it leaves alone rows that already have a fault and overrides welds
  // on sides that are cut off.
  ApplyPlaces();
  ApplyBridges();
  FAny = !FFaults.empty();
}

}  // namespace karvelin
