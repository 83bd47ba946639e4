#include "TCircuit.h"

#include <algorithm>
#include <stdexcept>

#include "Kont.h"
#include "ReleSE.h"
#include "TCheckBox.h"
#include "TCircuitProbe.h"
#include "TCircuitStatus.h"
#include "TGifAnimator.h"
#include "TNetlist.h"
#include "TNetworkCompiler.h"
#include "TTimer.h"

namespace karvelin {

namespace {

using K = TCircuitKind;
using C = TCircuitCommand;

// A motor's point stands short of the end its polarity sends it to: still at
// the end it started from counts, as a swing stopped before its first step.
bool ShortOfItsEnd(const TRel& m) { return m.PolarAngle() != (m.Polar() == 1 ? int(PolarTravel) : -int(PolarTravel)); }

// A point machine left mid-stroke without current (its line broken): its
// auto-switch stands between its ends, with the working circuits towards both
// sides closed, so the motor reads as set for either side until it moves.
bool Stranded(const TRel& m) {
  return !m.Bsost() && m.PolarAngle() != PolarTravel && m.PolarAngle() != -PolarTravel && m.PolarTimer() &&
         !m.PolarTimer()->Enabled();
}

// A motor started with another, in series with it: fed while the other has
// the working current and its own auto-switch still closes the way towards
// the end it is sent to (short of that end, halted or swinging), or while
// it swings. At its end its auto-switch has opened its windings' way,
// whatever the other motor does; its own coil flag, left up by the window
// after a run, says nothing.
bool RunsWith(const TRel& m, const TRel& other) {
  return (m.PolarTimer() && m.PolarTimer()->Enabled()) || (other.Bsost() && ShortOfItsEnd(m));
}

[[noreturn]] void Bad(const std::string& what) { throw std::logic_error("circuit description: " + what); }

template <class T>
T* Find(const TCircuit::TFind& find, const char* name) {
  auto* t = dynamic_cast<T*>(find(name));
  if (!t) Bad(std::string("no element ") + name + " of the right kind");
  return t;
}

const void* What(const auto& t) {
  if (t.Contact) return t.Contact;
  if (t.Relay) return t.Relay;
  if (t.Box) return t.Box;
  return t.Timer;
}

}  // namespace

TCircuit::TCircuit(const TFind& find) {
  const auto rows = Rows();
  FRows.resize(rows.size());
  FCondition.assign(rows.size(), 0);

  // The terms, from the rows.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const TCircuitRow& row = rows[r];
    const int ri = int(r);
    switch (row.Kind) {
      case K::Relay:
      case K::PolarRelay:
      case K::Motor: {
        TRel* rel = Find<TRel>(find, row.Element);
        FRows[r].Relay = rel;
        for (TKont* k = rel->Next(); k; k = k->Next()) {
          AddTerm({.Read = TRead::Front, .Contact = k, .Row = ri, .Key = k->Name() + " front", .Element = k->Name()});
          AddTerm({.Read = TRead::Back, .Contact = k, .Row = ri, .Key = k->Name() + " back", .Element = k->Name()});
        }
        for (TKont* k = rel->Next2(); k; k = k->Next2()) {
          AddTerm({.Read = TRead::Front, .Contact = k, .Row = ri, .Polar = true, .Key = k->Name() + " front",
                   .Element = k->Name()});
          AddTerm({.Read = TRead::Back, .Contact = k, .Row = ri, .Polar = true, .Key = k->Name() + " back",
                   .Element = k->Name()});
        }
        if (row.Kind != K::Relay) {
          const std::string e = row.Element;
          AddTerm({.Read = TRead::Minus, .Relay = rel, .Row = ri, .Polar = true, .Key = e + " minus", .Element = e});
          AddTerm({.Read = TRead::Plus, .Relay = rel, .Row = ri, .Polar = true, .Key = e + " plus", .Element = e});
        }
        break;
      }
      case K::Input:
        AddTerm({.Read = TRead::Checked, .Box = Find<TCheckBox>(find, row.Element), .Row = ri, .Key = row.Element,
                 .Element = row.Element});
        break;
      case K::Hold:
        AddTerm({.Read = TRead::Enabled, .Timer = Find<TTimer>(find, row.Element), .Row = ri, .Key = row.Element,
                 .Element = row.Element});
        break;
      case K::LineWire:
        AddTerm({.Read = TRead::Wire, .Row = ri, .Key = row.Element, .Element = row.Element});
        break;
      case K::Lamp:
        FRows[r].Lamp = Find<TGifAnimator>(find, row.Element);
        break;
      case K::ShaftTimer:
        FRows[r].Timer = Find<TTimer>(find, row.Element);
        break;
      case K::Condition:
        break;
    }
  }
  // A motor runs while its coil is fed; the one started with another runs
  // as that one's working current and its own auto-switch let it
  // (RunsWith).
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].Kind != K::Motor) continue;
    const std::string e = rows[r].Element;
    TRel* with = nullptr;
    for (std::size_t o = 0; o < rows.size(); ++o)
      if (rows[o].Partner && rows[o].Partner == e) with = FRows[o].Relay;
    AddTerm({.Read = with ? TRead::RunningWith : TRead::Running, .Relay = FRows[r].Relay, .Other = with,
             .Row = int(r), .Key = e + " running", .Element = e});
    AddTerm({.Read = TRead::Stopped, .Relay = FRows[r].Relay, .Other = with, .Row = int(r), .Key = e + " stopped",
             .Element = e});
  }

  // The networks, the feeds and the order of the pass.
  const std::function<int(std::string_view)> term = [this](std::string_view key) { return TermIndex(key); };
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const TCircuitRow& row = rows[r];
    const std::function<int(std::string_view)> condition = [&, r](std::string_view name) {
      const int c = RowIndex(name);
      if (c < 0 || rows[std::size_t(c)].Kind != K::Condition) return -1;
      if (row.Command != C::None && std::size_t(c) >= r) Bad(row.Element + std::string(" reads [") +
                                                              std::string(name) + "] before it is formed");
      return c;
    };
    FRows[r].First = std::uint32_t(FNodes.size());
    if (row.Feed) TNetworkCompiler::Parse(row.Feed, term, condition, FNodes);
    FRows[r].End = std::uint32_t(FNodes.size());
    if (row.Command != C::None) {
      if (!row.Feed) Bad(row.Element + std::string(" is commanded without a feed"));
      FPassRows.push_back(int(r));
    }
    if (row.Source) {
      FRows[r].SourceMinus = TermIndex(std::string(row.Source) + " minus");
      if (FRows[r].SourceMinus < 0) Bad(std::string("no polarity of ") + row.Source);
    }
    if (row.Partner) FRows[r].Partner = Find<TRel>(find, row.Partner);
    if (row.Kind == K::Relay || row.Kind == K::PolarRelay || row.Kind == K::Motor || row.Kind == K::Lamp)
      FFeeds.push_back({int(r)});
  }
  // Each governed network compiled for the pass.
  std::vector<TNetworkStep> plan;
  for (int r : FPassRows)
    FRows[std::size_t(r)].Entry =
        TNetworkCompiler::Compile(FNodes, FRows[std::size_t(r)].First, kClosed, kOpen, plan);
  for (const TNetworkStep& p : plan) {
    TStep s{TRead::Condition, p.Index, p.OnTrue, p.OnFalse, nullptr, nullptr};
    if (p.Kind == TCircuitNode::Term) {
      const TTerm& t = FTerms[p.Index];
      s.Read = t.Read;
      s.What = What(t);
      s.Other = t.Other;
    }
    FSteps.push_back(s);
  }
  for (int r : FPassRows) {
    FRows[std::size_t(r)].Command = rows[std::size_t(r)].Command;
    FRows[std::size_t(r)].Frame = rows[std::size_t(r)].Frame;
  }
  FFaults.Reset(FTerms.size(), rows.size());
  FFaults.SetNetlist(&TNetlist::Sheet());  // the sheet the table describes
  // A contact the conditions never read still carries a feed on the sheet.
  std::vector<std::uint8_t> unread(FTerms.size(), 1);
  for (const TCircuitNode& n : FNodes)
    if (n.Kind == TCircuitNode::Term) unread[std::size_t(n.Index)] = 0;
  FFaults.SetUnread(std::move(unread));
  FFaults.SetContactRelay([this](std::string_view contact) {
    const int t = TermIndex(std::string(contact) + " front");
    return t >= 0 && FTerms[std::size_t(t)].Contact ? FTerms[std::size_t(t)].Row : -1;
  });
  FMinusCommand = RowIndex("MinusCommand");
  FPlusCommand = RowIndex("PlusCommand");
  if (FMinusCommand < 0 || FPlusCommand < 0) Bad("the commands' conditions are missing");
  FStatus = std::make_unique<TCircuitStatus>(*this, TStatusTable::Rows());
}

TCircuit::~TCircuit() = default;

void TCircuit::AddTerm(TTerm term) {
  if (TermIndex(term.Key) >= 0) Bad("the term '" + term.Key + "' twice");
  FTerms.push_back(std::move(term));
}

int TCircuit::TermIndex(std::string_view key) const {
  for (std::size_t i = 0; i < FTerms.size(); ++i)
    if (FTerms[i].Key == key) return int(i);
  return -1;
}

int TCircuit::RowIndex(std::string_view element) const {
  const auto rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (element == rows[i].Element) return int(i);
  return -1;
}

int TCircuit::FeedIndex(std::string_view element) const {
  for (std::size_t i = 0; i < FFeeds.size(); ++i)
    if (element == FeedElement(int(i))) return int(i);
  return -1;
}

std::span<const TCircuitNode> TCircuit::RowNetwork(int row) const {
  const TRowBinding& b = FRows[std::size_t(row)];
  return std::span<const TCircuitNode>(FNodes).subspan(b.First, b.End - b.First);
}

inline bool TCircuit::ReadNow(TRead read, const void* what, const TRel* other) {
  switch (read) {
    case TRead::Front: return static_cast<const TKont*>(what)->zf();
    case TRead::Back: return static_cast<const TKont*>(what)->zt();
    case TRead::Minus: {
      const TRel& r = *static_cast<const TRel*>(what);
      return r.Polar() == 1 || Stranded(r);
    }
    case TRead::Plus: {
      const TRel& r = *static_cast<const TRel*>(what);
      return r.Polar() == 0 || Stranded(r);
    }
    case TRead::Running: return static_cast<const TRel*>(what)->Bsost();
    case TRead::Stopped: {
      const TRel& m = *static_cast<const TRel*>(what);
      return other ? !RunsWith(m, *other) : !m.Bsost();
    }
    case TRead::RunningWith: return RunsWith(*static_cast<const TRel*>(what), *other);
    case TRead::Checked: return static_cast<const TCheckBox*>(what)->Checked();
    case TRead::Enabled: return static_cast<const TTimer*>(what)->Enabled();
    case TRead::Wire: return true;
    case TRead::Condition: break;
  }
  return false;
}


bool TCircuit::TermClosed(int term) const {
  if (FFaults.Any() && FFaults.Force(std::size_t(term))) return FFaults.Force(std::size_t(term)) == 2;
  const TTerm& t = FTerms[std::size_t(term)];
  return ReadNow(t.Read, What(t), t.Other);
}

bool TCircuit::TermMoving(int term) const {
  const TTerm& t = FTerms[std::size_t(term)];
  return t.Contact && t.Contact->mov();
}

const char* TCircuit::TermMeaning(int term, bool closed) const {
  const TTerm& t = FTerms[std::size_t(term)];
  const TCircuitRow& row = Rows()[std::size_t(t.Row)];
  bool on = closed;  // the element's active state, or the polar armature at minus
  if (t.Read == TRead::Back || t.Read == TRead::Plus || t.Read == TRead::Stopped) on = !closed;
  if (t.Polar) return on ? row.Minus : row.Plus;
  return on ? row.On : row.Off;
}

TCircuit::TTermKind TCircuit::TermKind(int term) const {
  using N = TTermKind;
  const TTerm& t = FTerms[std::size_t(term)];
  switch (t.Read) {
    case TRead::Front: return t.Polar ? N::PolarFront : N::Front;
    case TRead::Back: return t.Polar ? N::PolarBack : N::Back;
    case TRead::Minus: return N::Minus;
    case TRead::Plus: return N::Plus;
    case TRead::Running:
    case TRead::RunningWith: return N::Running;
    case TRead::Stopped: return N::Stopped;
    case TRead::Checked: return N::Input;
    case TRead::Enabled: return N::Hold;
    case TRead::Wire:
    case TRead::Condition: break;
  }
  return N::Wire;
}

bool TCircuit::Fed(int feed) const {
  const TCircuitRow& row = Rows()[std::size_t(FeedRow(feed))];
  const TRowBinding& b = FRows[std::size_t(FeedRow(feed))];
  switch (row.Kind) {
    case K::Lamp: return b.Lamp->FrameIndex() != 0;
    case K::Motor: return TermClosed(TermIndex(std::string(row.Element) + " running"));
    default: return b.Relay->Bsost();
  }
}

bool TCircuit::Halted(int feed) const {
  if (FeedKind(feed) != K::Motor) return false;
  const TRel* m = FRows[std::size_t(FeedRow(feed))].Relay;
  return m->PolarTimer() && !m->PolarTimer()->Enabled() && ShortOfItsEnd(*m);
}

bool TCircuit::Governed(int feed) const { return Rows()[std::size_t(FeedRow(feed))].Command != C::None; }

std::vector<int> TCircuit::FeedTerms(int feed) const {
  std::vector<int> out;
  std::function<void(std::span<const TCircuitNode>)> walk = [&](std::span<const TCircuitNode> n) {
    for (const TCircuitNode& node : n) {
      if (node.Kind == TCircuitNode::Condition) walk(RowNetwork(node.Index));
      if (node.Kind != TCircuitNode::Term) continue;
      bool seen = false;
      for (int t : out) seen = seen || t == node.Index;
      if (!seen) out.push_back(node.Index);
    }
  };
  walk(FeedNetwork(feed));
  return out;
}

bool TCircuit::NetworkClosed(std::span<const TCircuitNode> network) const {
  if (network.empty()) return false;
  return Eval(std::uint32_t(network.data() - FNodes.data()));
}

bool TCircuit::Read(int term) const {
  if (FProbe) FProbe->TermRead(term);
  return TermClosed(term);
}

// A coil command as a faulty relay takes it: an open coil is never fed, a
// stuck relay takes no command at all.
void TCircuit::Coil(std::size_t row, TRel* relay, bool up) {
  if (FFaults.Any()) {
    if (FFaults.OfRow(row) == TFaultKind::Stuck) return;
    if (FFaults.OfRow(row) == TFaultKind::CoilOpen)
      up = false;
    else if (FFaults.RowBridged(row))
      up = true;
  }
  relay->SetBsost(up);
}

void TCircuit::Polarity(std::size_t row, TRel* relay, bool minus) {
  if (FFaults.Any() && (FFaults.OfRow(row) == TFaultKind::Stuck || FFaults.OfRow(row) == TFaultKind::CoilOpen)) return;
  relay->SetPolar(minus ? 1 : 0);
}

bool TCircuit::Eval(std::uint32_t node) const {
  const TCircuitNode& n = FNodes[node];
  switch (n.Kind) {
    case TCircuitNode::Term:
      return TermClosed(n.Index);
    case TCircuitNode::Condition:
      return FRows[n.Index].First != FRows[n.Index].End && Eval(FRows[n.Index].First);
    case TCircuitNode::Series:
      for (std::uint32_t m = node + 1, end = node + n.Size; m < end; m += FNodes[m].Size)
        if (!Eval(m)) return false;
      return true;
    case TCircuitNode::Parallel:
      for (std::uint32_t m = node + 1, end = node + n.Size; m < end; m += FNodes[m].Size)
        if (Eval(m)) return true;
      return false;
  }
  return false;
}

bool TCircuit::Conducts(std::int32_t at) const {
  while (at >= 0) {
    const TStep& s = FSteps[std::size_t(at)];
    bool closed;
    if (s.Read == TRead::Condition) {
      closed = FCondition[s.Term] != 0;
    } else {
      if (FProbe) FProbe->TermRead(s.Term);
      closed = ReadNow(s.Read, s.What, s.Other);
      if (FFaults.Any() && FFaults.Force(s.Term)) [[unlikely]]
        closed = FFaults.Force(s.Term) == 2;
    }
    at = closed ? s.OnTrue : s.OnFalse;
  }
  return at == kClosed;
}

void TCircuit::Run(int row) {
  const std::size_t r = std::size_t(row);
  const TRowBinding& b = FRows[r];
  const bool fed = Conducts(b.Entry);
  if (FProbe) FProbe->RowEvaluated(row, fed);
  switch (b.Command) {
    case C::None:
      break;
    case C::Condition:
      FCondition[r] = fed;
      break;
    case C::Coil:
      Coil(r, b.Relay, fed);
      break;
    case C::PolarByCommand:
      // With both commands, plus wins: its polarity is set last.
      if (fed) {
        if (FCondition[std::size_t(FMinusCommand)]) Polarity(r, b.Relay, true);
        if (FCondition[std::size_t(FPlusCommand)]) Polarity(r, b.Relay, false);
        Coil(r, b.Relay, true);
      } else {
        Coil(r, b.Relay, false);
      }
      break;
    case C::FollowPolarity:
      // Commanded up first, the relay starts its swing inside SetPolar.
      if (fed) {
        Coil(r, b.Relay, true);
        Polarity(r, b.Relay, Read(b.SourceMinus));
        Coil(r, b.Relay, true);
      } else {
        Coil(r, b.Relay, false);
      }
      break;
    case C::StartMotors:
      // The motors are never stopped here: the end of their swing does it.
      if (fed) {
        b.Relay->SetBsost(true);
        b.Partner->SetBsost(true);
        b.Relay->SetPolar(Read(b.SourceMinus) ? 1 : 0);
        b.Partner->SetPolar(Read(b.SourceMinus) ? 1 : 0);
        // A motor stopped short of its end goes on to the side it is sent to:
        // back from an obstruction, on or back once its line is mended.
        for (TRel* m : {b.Relay, b.Partner}) {
          if (!m->PolarTimer() || m->PolarTimer()->Enabled() || !ShortOfItsEnd(*m)) continue;
          const std::size_t mr = std::size_t(RowIndex(m->Name()));
          if (FFaults.Any() && FFaults.OfRow(mr) == TFaultKind::Obstructed && m->Polar() == FFaults.Far(mr)) continue;
          m->PolarTimer()->SetEnabled(true);
        }
      }
      break;
    case C::CoilAndPolarity:
      Coil(r, b.Relay, fed);
      Polarity(r, b.Relay, Read(b.SourceMinus));
      break;
    case C::Lamp: {
      const bool lit = fed || (FFaults.Any() && FFaults.RowBridged(r));
      const bool burntOut = FFaults.Any() && FFaults.OfRow(r) == TFaultKind::BurntOut;
      b.Lamp->SetFrameIndex(lit && !burntOut ? b.Frame : 0);
      break;
    }
    case C::Enable:
      b.Timer->SetEnabled(fed);
      break;
  }
}

void TCircuit::Pass() {
  for (int row : FPassRows) Run(row);
}

// ---- faults -------------------------------------------------------------------

std::vector<TFaultKind> TCircuit::FaultKinds(std::string_view element) const {
  using F = TFaultKind;
  if (std::string place; RowIndex(element) < 0 && TermIndex(std::string(element) + " front") < 0)
    if (const F kind = FFaults.PlaceFault(element, place); kind != F::None) return {kind};
  const int front = TermIndex(std::string(element) + " front");
  if (front >= 0 && FTerms[std::size_t(front)].Contact) return {F::FrontOpen, F::BackOpen, F::FrontWelded, F::BackWelded};
  const int row = RowIndex(element);
  if (row < 0) return {};
  switch (Rows()[std::size_t(row)].Kind) {
    case K::Relay:
    case K::PolarRelay: return {F::CoilOpen, F::Stuck};
    case K::Motor: return {F::Obstructed};
    case K::LineWire: return {F::Broken};
    case K::Lamp: return {F::BurntOut};
    default: return {};
  }
}

std::vector<std::string> TCircuit::FaultableElements() const {
  std::vector<std::string> out;
  for (const TTerm& t : FTerms)
    if (t.Contact && t.Read == TRead::Front) out.push_back(t.Element);
  for (const TCircuitRow& r : Rows())
    if (!FaultKinds(r.Element).empty()) out.push_back(r.Element);
  return out;
}

TFaultKind TCircuit::Fault(std::string_view element) const {
  if (!FFaults.Any()) return TFaultKind::None;
  const TFaultKind kind = FFaults.Of(element);
  return kind != TFaultKind::None ? kind : FFaults.Of(FaultKey(element));
}

std::string TCircuit::FaultKey(std::string_view element) const {
  std::string place;
  if (RowIndex(element) < 0 && TermIndex(std::string(element) + " front") < 0 &&
      FFaults.PlaceFault(element, place) != TFaultKind::None)
    return place;
  return std::string(element);
}

std::string_view TCircuit::TermCutBy(int term) const {
  return FFaults.Any() ? FFaults.TermCutBy(std::size_t(term)) : std::string_view();
}

std::string_view TCircuit::FeedCutBy(int feed) const {
  return FFaults.Any() ? FFaults.RowCutBy(std::size_t(FeedRow(feed))) : std::string_view();
}

std::string_view TCircuit::FeedBridgedBy(int feed) const {
  return FFaults.Any() ? FFaults.RowBridgedBy(std::size_t(FeedRow(feed))) : std::string_view();
}

bool TCircuit::FaultChangesNothing(std::string_view element, TFaultKind kind) const {
  return TermIndex(std::string(element) + " front") >= 0 && FFaults.Inert(std::string(element), kind);
}

TFaultKind TCircuit::TermFault(int term) const {
  const TTerm& t = FTerms[std::size_t(term)];
  return FFaults.Any() && t.Contact ? Fault(t.Element) : TFaultKind::None;
}

bool TCircuit::SetFault(std::string_view element, TFaultKind kind) {
  const std::vector<TFaultKind> kinds = FaultKinds(element);
  if (kinds.empty()) return false;
  if (kind != TFaultKind::None && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) return false;
  const std::string name = FaultKey(element);
  element = name;
  const TFaultKind was = Fault(element);
  if (kind == was) return true;  // set again, or repaired when sound: nothing changes
  const std::vector<int> carrying = WorkingSidesClosed();
  FFaults.Set(element, kind);
  // A side that carried the motors' working current held open: they stop
  // where they are, as with the line broken.
  for (const int t : carrying)
    if (!TermClosed(t) && WorkingCurrent()) {
      CutWorkingCurrent();
      break;
    }

  const int row = RowIndex(element);
  if (row < 0) return true;  // a place of the drawing: the passes follow its cuts
  const std::size_t r = std::size_t(row);
  const TCircuitRow& desc = Rows()[r];
  TRel* relay = FRows[r].Relay;
  if (kind == TFaultKind::CoilOpen) relay->SetBsost(false);  // it drops at once
  if (kind == TFaultKind::BurntOut) FRows[r].Lamp->SetFrameIndex(0);
  if ((was == TFaultKind::CoilOpen || was == TFaultKind::Stuck) && kind == TFaultKind::None && desc.Command == C::None)
    relay->SetBsost(NetworkClosed(RowNetwork(row)));  // repaired, an operator's relay takes its box again
  if (desc.Kind == K::LineWire && kind == TFaultKind::Broken) CutWorkingCurrent();
  if (kind == TFaultKind::Obstructed) {
    // Swinging, it stops where it is, short of its end; at rest, the side it
    // is not on is out of reach.
    const bool swinging = relay->PolarTimer() && relay->PolarTimer()->Enabled();
    FFaults.SetFar(r, swinging ? relay->Polar() : std::uint8_t(1 - relay->Polar()));
    if (swinging) relay->PolarTimer()->SetEnabled(false);
  }
  if (was == TFaultKind::Obstructed && relay->Bsost() && WorkingCurrent() && relay->PolarTimer() &&
      !relay->PolarTimer()->Enabled() && ShortOfItsEnd(*relay))
    relay->PolarTimer()->SetEnabled(true);  // cleared, the point runs on while the motors are fed
  return true;
}

// The sides of the motors' start circuit that carry their working current
// (a pole changer's on the motors' supply, Р's) and are closed now.
std::vector<int> TCircuit::WorkingSidesClosed() const {
  std::vector<int> closed;
  for (const int r : FPassRows) {
    if (FRows[std::size_t(r)].Command != C::StartMotors) continue;
    for (const TCircuitNode& n : RowNetwork(r)) {
      if (n.Kind != TCircuitNode::Term) continue;
      const TTerm& t = FTerms[std::size_t(n.Index)];
      if (t.Contact && FFaults.SwitchesSupply(t.Element, t.Read == TRead::Front) && TermClosed(n.Index))
        closed.push_back(n.Index);
    }
  }
  return closed;
}

// Whether the motors have their working current: the motor the pass starts
// (the other is in series with it) is still running.
bool TCircuit::WorkingCurrent() const {
  for (int r : FPassRows)
    if (FRows[std::size_t(r)].Command == C::StartMotors && !FRows[std::size_t(r)].Relay->Bsost()) return false;
  return true;
}

// The motors' working current runs out along the line wires and back: with
// one broken both motors stop at once, wherever their points stand, and
// НПС, no longer held by the running motor, drops at the end of its hold.
// A motor at rest at its end has no current to lose.
void TCircuit::CutWorkingCurrent() {
  for (int r : FPassRows) {
    const TRowBinding& b = FRows[std::size_t(r)];
    if (b.Command != C::StartMotors) continue;
    for (TRel* m : {b.Relay, b.Partner}) {
      const bool swinging = m->PolarTimer() && m->PolarTimer()->Enabled();
      if (!m->Bsost() || !(swinging || ShortOfItsEnd(*m))) continue;
      if (swinging) m->PolarTimer()->SetEnabled(false);
      m->SetBsost(false);
      // Caught before its first step, the point never left: it stands at
      // rest at the end it started from.
      if (m->PolarAngle() == (m->Polar() == 1 ? -int(PolarTravel) : int(PolarTravel)))
        m->SetPolar(std::uint8_t(1 - m->Polar()));
    }
  }
}

void TCircuit::RepairAll() {
  while (!FFaults.All().empty()) {
    const std::string e = FFaults.All().back().first;
    SetFault(e, TFaultKind::None);
  }
}

void TCircuit::CommandCoil(TRel* relay, bool up) {
  const int row = RowIndex(relay->Name());
  if (row < 0) {
    relay->SetBsost(up);
    return;
  }
  Coil(std::size_t(row), relay, up);
}

void TCircuit::MotorStepped(TRel* motor) {
  if (!FFaults.Any()) return;
  const int row = RowIndex(motor->Name());
  if (row < 0 || FFaults.OfRow(std::size_t(row)) != TFaultKind::Obstructed) return;
  const std::uint8_t far = FFaults.Far(std::size_t(row));
  // Half-way towards the side out of reach, the point meets the obstruction;
  // the motor runs on (its friction clutch slips).
  if (motor->Sost() == 1 && motor->Polar() == far && (far == 1 ? motor->PolarAngle() >= 0 : motor->PolarAngle() <= 0) &&
      motor->PolarTimer())
    motor->PolarTimer()->SetEnabled(false);
}

}  // namespace karvelin
