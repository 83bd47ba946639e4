// The faults set on the circuit and what each forces: a contact's side that
// reads otherwise than its blade shows, a line wire that carries nothing, a
// relay, motor or lamp that does not follow its circuit. The circuit
// (TCircuit) asks here at every read; the element's own reaction to a fault
// set or cleared (a relay dropping, a motor halting) is the circuit's.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace karvelin {

// Faults an instructor can set. Each acts on the circuit's conditions (a
// term that reads otherwise than its element shows) or on an element's
// motion; a faulty element looks like a healthy one.
enum class TFaultKind : std::uint8_t {
  None,
  FrontOpen,    // a contact: the front side never conducts
  BackOpen,     // a contact: the back side never conducts
  FrontWelded,  // a contact: the front side always conducts, the back never
  BackWelded,   // a contact: the back side always conducts, the front never
  CoilOpen,     // a relay other than the motors: never fed, it drops
  Stuck,        // a relay other than the motors: its armatures stay, whatever the coil gets
  Obstructed,   // a motor: the point stops half-way towards the other side
  Broken,       // a line wire L1, L2: no motor starts, ОК is not fed; a wire segment of the drawing
  BurntOut,     // a lamp: never lights
  Loose,        // a terminal of the drawing: every wire to it lets go
};

class TNetlist;
class TNetlistCompanions;
class TNetlistCuts;
struct TNetBranch;

class TCircuitFaults {
 public:
  // A term's index by its key, a row's by its element; -1 when none.
  using TLookup = std::function<int(std::string_view)>;

  // Names as scripts write them: "front-open", ..., "burnt-out"; "none".
  static const char* Name(TFaultKind kind);
  // A kind in words for a person, a source text of the "Circuit" context
  // (CircuitText.h): "front side never closes", ..., "no fault".
  static const char* Words(TFaultKind kind);
  static TFaultKind ByName(std::string_view name, bool& known);

  TCircuitFaults(TLookup term, TLookup row);
  ~TCircuitFaults();
  TCircuitFaults(const TCircuitFaults&) = delete;
  TCircuitFaults& operator=(const TCircuitFaults&) = delete;
  // The drawing the places' faults act on: a wire segment broken
  // ("WIRE:A-B"), a terminal loose (its node's name). Each branch they leave
  // without a way for current reads as faulty: a contact side open, a coil
  // open, a lamp dark, a switch whose contacts close together open. Without
  // a drawing there are no places.
  void SetNetlist(const TNetlist* netlist);
  // The fault a place of the drawing can have (Broken for a wire segment,
  // Loose for a terminal), None when the name is no place, or when its break
  // would cut off nothing the circuit's conditions read, or a part of the
  // point machines (their drawn circuits are not yet what the conditions
  // follow); `canonical` gets
  // the name the fault is kept under ("WIRE:A-B" in the drawing's order, a
  // node by its own name rather than an alias).
  TFaultKind PlaceFault(std::string_view name, std::string& canonical) const;
  bool IsPlace(std::string_view name) const;
  // Sizes the forces for the circuit's terms and rows; no fault set.
  void Reset(std::size_t terms, std::size_t rows);
  // The terms no condition reads (per term, 1 for unread). A contact side
  // the conditions do not read, held open, acts through the drawing: what
  // it leaves without a way for current reads as faulty, as a place's
  // fault does.
  void SetUnread(std::vector<std::uint8_t> unread) { FUnread = std::move(unread); }
  // Tells contacts of one relay apart from others' (the relay's row, -1 for
  // none): a side held open takes with it the sides that carry current only
  // together with it (TNetlistCompanions).
  void SetContactRelay(TLookup relay);
  // Whether a fault of a contact no condition reads changes nothing on the
  // sheet: every side it holds open or shut leads nowhere here.
  bool Inert(const std::string& element, TFaultKind kind) const;
  // The netlist's branch of a contact's side ("NPS_K3 front"); -1 for none.
  int SideBranch(std::string_view contact, bool front) const;
  // Whether a contact's side carries a supply's current as one of a pole
  // changer's on its poles (Р's contacts on the motors' supply).
  bool SwitchesSupply(std::string_view contact, bool front) const;

  TFaultKind Of(std::string_view element) const;
  // Sets the element's fault, replacing the one it had (None clears it).
  void Set(std::string_view element, TFaultKind kind);
  // In the order they were set.
  const std::vector<std::pair<std::string, TFaultKind>>& All() const { return FFaults; }
  bool Any() const { return FAny; }

  // A term: 0 as it reads, 1 forced open, 2 forced closed.
  std::uint8_t Force(std::size_t term) const { return FForce[term]; }
  TFaultKind OfRow(std::size_t row) const { return FRowFault[row]; }
  // A motor's row: the side an obstruction keeps it from.
  std::uint8_t Far(std::size_t row) const { return FFar[row]; }
  void SetFar(std::size_t row, std::uint8_t side) { FFar[row] = side; }
  // The place whose fault cut a term or a row off (a contact side, a coil, a
  // lamp): a wire "WIRE:A-B", a terminal, or a contact side held open
  // ("MK_K2 front"); empty when none did.
  std::string_view TermCutBy(std::size_t term) const { return CutName(FTermCut[term]); }
  std::string_view RowCutBy(std::size_t row) const { return CutName(FRowCut[row]); }
  // A coil or lamp fed for good by a contact side welded shut that joins it
  // straight across its supply (TNetlistCompanions::Bridged).
  bool RowBridged(std::size_t row) const { return FRowBridged[row] >= 0; }
  // The contact side that does it ("MK_K2 front"); empty for none.
  std::string_view RowBridgedBy(std::size_t row) const;

 private:
  void Apply();
  struct TEffect {
    enum : std::uint8_t { None, Term, Coil, Lamp, Machine } What = None;
    int Index = -1;  // the term, or the row
  };
  TEffect EffectOf(const TNetBranch& branch) const;
  bool PlaceActs(const std::string& place, TFaultKind kind) const;
  void ApplyPlaces();
  void ApplyBridges();
  std::vector<int> BrokenWires(const std::string& place, TFaultKind kind) const;
  // What a fault takes out of the drawing: wire segments, or a contact's
  // side no condition reads; nothing for the rest.
  struct TOpening {
    std::vector<int> Wires, Branches;
    std::string Name;  // as a cut is laid at its door
  };
  TOpening Opening(const std::string& element, TFaultKind kind) const;
  const TNetlistCompanions* Companions() const;
  // The sides dead with these branches held open, as terms.
  std::vector<int> DeadTerms(const std::vector<int>& open) const;
  std::string_view CutName(int fault) const { return fault < 0 ? std::string_view() : FCutNames[std::size_t(fault)]; }

  TLookup FTerm, FRow;
  const TNetlist* FNetlist = nullptr;
  mutable std::unique_ptr<TNetlistCuts> FCuts;  // made when a place is first named
  TLookup FContactRelay;
  mutable std::unique_ptr<TNetlistCompanions> FCompanions;  // made when first asked
  std::vector<int> FTermCut, FRowCut;  // the fault (its place in FFaults) that cut it, -1 for none
  std::vector<std::string> FCutNames;  // per fault, as a cut names it
  std::vector<std::string> FBridgedNames;  // per fault, the side that bridges
  std::vector<std::uint8_t> FUnread;   // per term
  std::vector<std::pair<std::string, TFaultKind>> FFaults;
  std::vector<std::uint8_t> FForce;   // per term
  std::vector<TFaultKind> FRowFault;  // per row
  std::vector<int> FRowBridged;       // per row: the fault (its place in FFaults) that feeds it for good, -1 for none
  std::vector<std::uint8_t> FFar;     // per motor row
  bool FAny = false;
};

}  // namespace karvelin
