// The circuit of the main window, evaluated from its description
// (TCircuitTable) and asked about. TForm1 owns one (TForm1::Circuit()); its
// Check() is Pass().
//
// Terms. Every term the description can name has an index, fixed for the
// life of the circuit. Keys:
//   "SP_K1 front", "SP_K1 back"   a contact's side closed; every contact of
//                                 every relay and motor has both (a polar
//                                 contact: front = state 1 = minus side,
//                                 back = state 2 = plus side)
//   "PPS minus", "PPS plus"       a polar relay's or motor's polarity (1, 0)
//   "Dvigatel running", "Dvigatel stopped", "Dvig2 running", "Dvig2 stopped"
//   "sk_p", "sk_m", "chb_VK", "chb_bdr", "chb_SP", ...  an operator's check
//                                 box checked (named by the element)
//   "conder"                      the hold of НПС running
// TermClosed reads the term as it is now.
//
// Feeds. Every relay, motor and lamp is explainable and has a feed index
// (FeedIndex("NPS")); Fed tells whether it is fed now (a relay: its coil is
// commanded up; a motor: it is running; a lamp: it is lit) and FeedNetwork
// gives the network its feed runs through, to be walked with NetworkClosed /
// TermClosed, or flattened with FeedTerms for a list.
//
// Texts (roles and meanings) are source texts of the "Circuit" context
// (CircuitText.h): pass them through a TTranslate before showing them.
//
// Indices are plain ints, -1 for "none"; a pass does no string work and
// allocates nothing.
//
// The networks are read and compiled by TNetworkCompiler, once; the faults
// set and what they force are kept by TCircuitFaults; this class binds the
// terms to the window's elements and runs the pass.
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "TCircuitFaults.h"
#include "TCircuitNode.h"
#include "TCircuitTable.h"

namespace karvelin {

class TCheckBox;
class TCircuitProbe;
class TCircuitStatus;
class TComponent;
class TGifAnimator;
class TKont;
class TRel;
class TTimer;

class TCircuit {
 public:
  // Finds a component of the window by its layout name (null if none).
  using TFind = std::function<TComponent*(std::string_view)>;

  // Binds the description to the window's elements; throws std::logic_error
  // when the description names something the window does not have or a
  // network does not parse.
  explicit TCircuit(const TFind& find);
  ~TCircuit();
  TCircuit(const TCircuit&) = delete;
  TCircuit& operator=(const TCircuit&) = delete;

  // One pass of the evaluation: the conditions, then each command, in the
  // table's order, each network read at the moment its command runs.
  void Pass();

  // ---- terms ----
  int TermCount() const { return int(FTerms.size()); }
  int TermIndex(std::string_view key) const;  // -1 when unknown
  bool TermClosed(int term) const;
  // A contact's term whose blade is between its sides (so neither side is closed).
  bool TermMoving(int term) const;
  const std::string& TermKey(int term) const { return FTerms[std::size_t(term)].Key; }
  // The element the term is read from: a contact, a relay, a check box, conder.
  const std::string& TermElement(int term) const { return FTerms[std::size_t(term)].Element; }
  // The row whose element the term tells about (a contact's relay).
  int TermRow(int term) const { return FTerms[std::size_t(term)].Row; }
  // What the term closed, or open, means (a source text).
  const char* TermMeaning(int term, bool closed) const;
  // What a term reads, for naming it in words.
  enum class TTermKind : std::uint8_t {
    Front, Back,            // a neutral contact's side
    PolarFront, PolarBack,  // a polar contact's side (front: the minus side)
    Minus, Plus,            // a polar relay's or motor's polarity
    Running, Stopped,       // a motor
    Input, Hold, Wire,      // an operator's box, the hold of НПС, a line wire
  };
  TTermKind TermKind(int term) const;

  // ---- the table ----
  std::span<const TCircuitRow> Rows() const { return TCircuitTable::Rows(); }
  int RowIndex(std::string_view element) const;  // -1 when unknown
  std::span<const TCircuitNode> RowNetwork(int row) const;

  // ---- feeds: every relay, motor and lamp, in the table's order ----
  int FeedCount() const { return int(FFeeds.size()); }
  int FeedIndex(std::string_view element) const;  // -1 when not a relay, motor or lamp
  int FeedRow(int feed) const { return FFeeds[std::size_t(feed)].Row; }
  const char* FeedElement(int feed) const { return Rows()[std::size_t(FeedRow(feed))].Element; }
  const char* FeedRole(int feed) const { return Rows()[std::size_t(FeedRow(feed))].Role; }
  TCircuitKind FeedKind(int feed) const { return Rows()[std::size_t(FeedRow(feed))].Kind; }
  bool Fed(int feed) const;
  // A motor whose point stands short of the end it was sent to: its swing
  // halted (an obstruction) while the motor may run on.
  bool Halted(int feed) const;
  // Whether the pass commands it (false for the relays the operator's
  // controls drive, whose network is their box, and for the second motor,
  // started with the first).
  bool Governed(int feed) const;
  std::span<const TCircuitNode> FeedNetwork(int feed) const { return RowNetwork(FeedRow(feed)); }
  // Every term of the feed's circuit, the conditions' terms included, each
  // once, in the order they are met.
  std::vector<int> FeedTerms(int feed) const;
  // Whether a network (or a part of it, from one node on) conducts now.
  bool NetworkClosed(std::span<const TCircuitNode> network) const;

  // ---- faults ----
  // Names as scripts write them: "front-open", ..., "burnt-out"; "none".
  static const char* FaultName(TFaultKind kind) { return TCircuitFaults::Name(kind); }
  static const char* FaultWords(TFaultKind kind) { return TCircuitFaults::Words(kind); }
  static TFaultKind FaultByName(std::string_view name, bool& known) { return TCircuitFaults::ByName(name, known); }
  // The faults this element can have (empty: none, or no such element):
  // contacts front-open, back-open, front-welded, back-welded; relays other
  // than the motors coil-open, stuck; Dvigatel, Dvig2 obstructed; L1, L2
  // broken; L_G, L_Y, L_R burnt-out; with the drawing's netlist, a wire
  // segment ("WIRE:A-B") broken and a terminal (a node: "NPS.1", "Л1") loose.
  std::vector<TFaultKind> FaultKinds(std::string_view element) const;
  // The drawing whose wire segments and terminals can fail (the sheet's
  // unless told otherwise; none with nullptr).
  void SetNetlist(const TNetlist* netlist) { FFaults.SetNetlist(netlist); }
  // The place of the drawing (a wire segment, a terminal) whose fault cuts a
  // term or a feed off; empty when none does.
  std::string_view TermCutBy(int term) const;
  std::string_view FeedCutBy(int feed) const;
  // The contact side welded shut that feeds a coil or lamp for good,
  // joining it straight across its supply ("MK_K2 front"); empty when none.
  std::string_view FeedBridgedBy(int feed) const;
  // Whether a contact's fault changes nothing on the sheet: every side it
  // holds open or shut is one the conditions do not read and the sheet
  // wires off it, to circuits not drawn (ОК's 21), or does not draw.
  bool FaultChangesNothing(std::string_view element, TFaultKind kind) const;
  // The name a fault is kept and logged under: a place of the drawing by its
  // netlist name ("WIRE:A-B" in the drawing's order, a node by its own name),
  // anything else as given.
  std::string FaultKey(std::string_view element) const;
  // Whether the name is a place of the drawing (a wire segment "WIRE:A-B",
  // a node), whether or not the circuit can follow its fault.
  bool IsPlace(std::string_view name) const { return FFaults.IsPlace(name); }
  // Every element that can have a fault: the contacts, then the table's rows.
  std::vector<std::string> FaultableElements() const;
  // Sets a fault (replacing the element's fault, if any); false, changing
  // nothing, when the kind is not one of FaultKinds(element). TFaultKind::None repairs.
  bool SetFault(std::string_view element, TFaultKind kind);
  void Repair(std::string_view element) { SetFault(element, TFaultKind::None); }
  void RepairAll();
  TFaultKind Fault(std::string_view element) const;
  // The fault of the contact a term reads (None for a sound contact or a
  // term that is not a contact's side).
  TFaultKind TermFault(int term) const;
  // The faults set, in the order they were set: element and kind.
  const std::vector<std::pair<std::string, TFaultKind>>& Faults() const { return FFaults.All(); }

  // The operator's controls command their relays (the track, locking and
  // control relays) through here, so that their faults hold.
  void CommandCoil(TRel* relay, bool up);
  // Told by the window at every step of a motor's swing (an obstruction
  // stops it half-way).
  void MotorStepped(TRel* motor);

  // The status table's rows, compiled against this circuit: what the status
  // sentence says now (TCircuitExplainer::Status makes the words).
  const TCircuitStatus& StatusRules() const { return *FStatus; }

  // For the tests: sees every term the pass reads and every row it evaluates.
  void SetProbe(TCircuitProbe* probe) { FProbe = probe; }

 private:
  enum class TRead : std::uint8_t {
    Front, Back, Minus, Plus, Running, Stopped, RunningWith, Checked, Enabled, Wire,
    Condition,  // a step only: a condition formed this pass
  };
  struct TTerm {
    TRead Read;
    TKont* Contact = nullptr;
    TRel* Relay = nullptr;
    TRel* Other = nullptr;
    TCheckBox* Box = nullptr;
    TTimer* Timer = nullptr;
    int Row = -1;
    bool Polar = false;
    std::string Key, Element;
  };
  // A term of a network compiled for the pass: read it, then go on to the
  // step at OnTrue or OnFalse (kClosed / kOpen end the network).
  struct TStep {
    TRead Read;
    std::uint16_t Term;  // or the row of a condition
    std::int32_t OnTrue, OnFalse;
    const void* What;        // the contact, relay, box or timer read
    const TRel* Other;       // the motor another one runs with
  };
  static constexpr std::int32_t kClosed = -1, kOpen = -2;  // as TNetworkCompiler's
  struct TRowBinding {
    std::uint32_t First = 0, End = 0;  // its network in FNodes
    std::int32_t Entry = kOpen;        // its first step in FSteps
    TCircuitCommand Command = TCircuitCommand::None;
    int Frame = 0;
    TRel* Relay = nullptr;
    TRel* Partner = nullptr;
    TGifAnimator* Lamp = nullptr;
    TTimer* Timer = nullptr;
    int SourceMinus = -1;  // the term "SOURCE minus"
  };
  struct TFeed {
    int Row;
  };

  void AddTerm(TTerm term);
  void Parse(int row, const char* text);
  bool Eval(std::uint32_t node) const;
  bool Conducts(std::int32_t entry) const;
  [[gnu::always_inline]] static bool ReadNow(TRead read, const void* what, const TRel* other);
  bool Read(int term) const;
  void Run(int row);
  void Coil(std::size_t row, TRel* relay, bool up);
  void Polarity(std::size_t row, TRel* relay, bool minus);
  bool WorkingCurrent() const;
  std::vector<int> WorkingSidesClosed() const;
  void CutWorkingCurrent();

  std::vector<TTerm> FTerms;
  std::vector<TCircuitNode> FNodes;
  std::vector<TStep> FSteps;
  std::vector<TRowBinding> FRows;
  std::vector<TFeed> FFeeds;
  std::vector<int> FPassRows;         // the rows the pass runs, in order
  std::vector<std::uint8_t> FCondition;  // per row: a condition as formed this pass
  int FMinusCommand = -1, FPlusCommand = -1;
  TCircuitFaults FFaults{[this](std::string_view key) { return TermIndex(key); },
                         [this](std::string_view element) { return RowIndex(element); }};
  TCircuitProbe* FProbe = nullptr;
  std::unique_ptr<TCircuitStatus> FStatus;
};

}  // namespace karvelin
