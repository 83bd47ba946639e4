/*
 * Keeps one track of level changes for each row, packed as time and level in a single integer. The
 * constructor lays out the rows in groups and maps components to their group; Changed then rereads
 * the whole group of the reporting component, and Record stores only the rows whose level differs.
 * FSignals, FSources and FTracks run in parallel under one index, which is why rows are added
 * through Add alone. The queries lean on each track being in time order.
 */
#include "TTimingRecorder.h"

#include <algorithm>

#include "Unit1.h"

namespace karvelin {

namespace {

TLevel Neutral(const TRel& r) {
  if (r.NeutralAngle() == 0) return TLevel::High;
  if (r.NeutralAngle() == NeutralTravel) return TLevel::Low;
  return TLevel::Moving;
}

TLevel Polar(const TRel& r) {
  if (r.PolarAngle() == -std::int8_t(PolarTravel)) return TLevel::Low;
  if (r.PolarAngle() == PolarTravel) return TLevel::High;
  return TLevel::Moving;
}

// A motor turns while it is fed and its swing has not come to rest at the end
// it is fed towards (the second motor stays fed at rest).
TLevel Running(const TRel& r) {
  // With Polar() true the swing heads for PolarTravel: a fed motor at any other angle reads High,
  // and Low once it gets there.
  const bool atEnd = r.PolarAngle() == (r.Polar() ? std::int8_t(PolarTravel) : -std::int8_t(PolarTravel));
  return r.Bsost() && !atEnd ? TLevel::High : TLevel::Low;
}

TLevel Contact(const TKont& k) {
  switch (k.Sost()) {
    case 1: return TLevel::High;
    case 2: return TLevel::Low;
    default: return TLevel::Moving;
  }
}

}  // namespace

TTimingRecorder::TTimingRecorder(const TForm1& form) : FForm(form) {
  for (const TRel* r : form.Relays()) AddRelay(*r, r == form.Dvigatel || r == form.Dvig2);
  for (const TGifAnimator* lamp : {form.L_G, form.L_Y, form.L_R}) {
    FGroupOf[lamp] = FGroups.size();
    FGroups.emplace_back(FSignals.size(), 1);
    Add({"", lamp->Name(), TSignalKind::Lamp}, {nullptr, nullptr, lamp});
  }
  // Has to come after the last row is added, because it reads each row's opening level.
  Restart();
}

void TTimingRecorder::AddRelay(const TRel& relay, bool motor) {
  const std::size_t first = FSignals.size();
  // The index the group will get when it is appended at the end of this method; the relay and its
  // contacts share it. No other group may be appended in between.
  FGroupOf[&relay] = FGroups.size();
  const TSource source{&relay, nullptr, nullptr};
  if (motor) {
    Add({relay.Name(), "running", TSignalKind::Running}, source);
    Add({relay.Name(), "position", TSignalKind::Position}, source);
  } else {
    Add({relay.Name(), "coil", TSignalKind::Coil}, source);
    if (relay.Next()) Add({relay.Name(), "neutral", TSignalKind::Neutral}, source);
    if (relay.Next2()) Add({relay.Name(), "polar", TSignalKind::Polar}, source);
  }
  // The contacts of both chains, in chain order.
  for (const TKont* head : {relay.Next(), relay.Next2()}) {
    // Each chain has its own link, so the step must follow the chain the head came from.
    for (const TKont* k = head; k; k = head == relay.Next() ? k->Next() : k->Next2()) {
      FGroupOf[k] = FGroups.size();
      Add({relay.Name(), k->Name(), TSignalKind::Contact}, {nullptr, k, nullptr});
    }
  }
  FGroups.emplace_back(first, FSignals.size() - first);
}

void TTimingRecorder::Add(TTimingSignal signal, TSource source) {
  FSignals.push_back(std::move(signal));
  FSources.push_back(source);
  FTracks.emplace_back();
}

int TTimingRecorder::Find(std::string_view label) const {
  for (std::size_t i = 0; i < FSignals.size(); ++i)
    if (FSignals[i].Label() == label) return int(i);
  return -1;
}

std::int64_t TTimingRecorder::Now() const { return FForm.CircuitTime(); }

TLevel TTimingRecorder::Read(std::size_t signal) const {
  const TSource& s = FSources[signal];
  // Contact and lamp rows are told by their source pointer; the switch below handles relay rows,
  // where Relay is set.
  if (s.Contact) return Contact(*s.Contact);
  if (s.Lamp) return s.Lamp->FrameIndex() != 0 ? TLevel::High : TLevel::Low;
  switch (FSignals[signal].Kind) {
    case TSignalKind::Coil: return s.Relay->Bsost() ? TLevel::High : TLevel::Low;
    case TSignalKind::Neutral: return Neutral(*s.Relay);
    case TSignalKind::Polar:
    case TSignalKind::Position: return Polar(*s.Relay);
    case TSignalKind::Running: return Running(*s.Relay);
    default: return TLevel::Low;
  }
}

void TTimingRecorder::Restart() {
  FStart = Now();
  FFull = false;
  for (std::size_t i = 0; i < FTracks.size(); ++i) {
    TTrack& t = FTracks[i];
    t.Entries.clear();
    // clear() keeps the capacity, so this asks for a long recording's memory to be given back.
    t.Entries.shrink_to_fit();
    t.Initial = t.Last = Read(i);
  }
}

void TTimingRecorder::Changed(const TComponent& component, std::string_view, const TPropValue&) {
  const auto it = FGroupOf.find(&component);
  // Components without a row, such as other controls of the window, are passed over.
  if (it != FGroupOf.end()) Sample(it->second);
}

void TTimingRecorder::Sample(std::size_t group) {
  const auto [first, count] = FGroups[group];
  for (std::size_t i = first; i < first + count; ++i) Record(i, Read(i));
}

// A change to High 5 ms after the start is stored as 5 * 4 + 1 = 21. If the row falls back to Low
// within the same millisecond, the 21 is removed and, with Low as the level before it, nothing is
// stored.
void TTimingRecorder::Record(std::size_t signal, TLevel level) {
  TTrack& t = FTracks[signal];
  if (level == t.Last) return;
  const std::int64_t offset = Now() - FStart;
  // A larger offset would lose its top bits in the shift below and break the order of the entries.
  if (offset > MaxSpan) {
    FFull = true;
    return;
  }
  t.Last = level;
  const auto at = std::uint32_t(offset) << 2;
  // A row that changes more than once in one millisecond keeps the last
  // level; one that comes back to where it was keeps nothing.
  if (!t.Entries.empty() && (t.Entries.back() & ~3u) == at) t.Entries.pop_back();
  // The level before this millisecond, which may differ from Last if an entry has just been
  // removed.
  const TLevel before = t.Entries.empty() ? t.Initial : TLevel(t.Entries.back() & 3u);
  if (level == before) return;
  // Changes in the starting millisecond alter the opening level instead, so stored offsets begin
  // at 1.
  if (offset == 0) {
    t.Initial = level;
    return;
  }
  t.Entries.push_back(at | std::uint32_t(level));
}

TTimingRecorder::TChange TTimingRecorder::Change(std::size_t signal, std::size_t index) const {
  const std::uint32_t e = FTracks[signal].Entries[index];
  return {FStart + std::int64_t(e >> 2), TLevel(e & 3u)};
}

std::size_t TTimingRecorder::FirstChangeFrom(std::size_t signal, std::int64_t t) const {
  const auto& entries = FTracks[signal].Entries;
  if (t <= FStart) return 0;
  if (t - FStart > MaxSpan) return entries.size();
  // The level bits are zero, so the key is not above any entry of that millisecond: offset 5 gives
  // 20, and entries there are 20 to 22. The search needs ascending entries, so circuit time must
  // not run backwards between restarts.
  const std::uint32_t key = std::uint32_t(t - FStart) << 2;
  return std::size_t(std::lower_bound(entries.begin(), entries.end(), key) - entries.begin());
}

// Times are whole milliseconds, so the entry before the first one from t + 1 is the last change at
// or before t. A change exactly at t already counts, and a time before the start gives the opening
// level.
TLevel TTimingRecorder::LevelAt(std::size_t signal, std::int64_t t) const {
  const std::size_t next = FirstChangeFrom(signal, t + 1);
  return next == 0 ? FTracks[signal].Initial : Change(signal, next - 1).Level;
}

std::size_t TTimingRecorder::TotalChanges() const {
  std::size_t n = 0;
  for (const TTrack& t : FTracks) n += t.Entries.size();
  return n;
}

std::size_t TTimingRecorder::MemoryBytes() const {
  std::size_t bytes = sizeof *this;
  for (const TTrack& t : FTracks) bytes += sizeof t + t.Entries.capacity() * sizeof(std::uint32_t);
  for (const TTimingSignal& s : FSignals)
    bytes += sizeof s + s.Scope.capacity() + s.Name.capacity();
  bytes += FSources.capacity() * sizeof(TSource) + FGroups.capacity() * sizeof FGroups[0];
  // An estimate: the map does not tell the size of its nodes, so three pointers and an index are
  // assumed for each.
  bytes += FGroupOf.size() * (sizeof(void*) * 3 + sizeof(std::size_t)) + FGroupOf.bucket_count() * sizeof(void*);
  return bytes;
}

}  // namespace karvelin
