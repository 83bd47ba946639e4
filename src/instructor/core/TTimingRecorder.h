#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "TChangeObserver.h"
#include "TTimingSignal.h"

namespace karvelin {

class TComponent;
class TForm1;
class TGifAnimator;
class TKont;
class TRel;

// Records what the circuit does in its own time, row by row (the time its
// relays and motors live through, as at 1x whatever the speed, so that a
// throw takes as long on the chart and in the dump at 5x as at 1x): for every
// relay its coil and armatures, every contact, the point motors and the
// panel lamps. Attach it as (one of) the window's change observers; a change
// of an element makes it read the rows of that element's relay afresh, so a
// row also catches an armature leaving its end, which the relay does not
// report itself but its contacts do.
//
// Storage is four bytes a change: the time since the start in the upper 30
// bits, the level in the lower two. That covers 12 days of the circuit's time;
// changes after that are not kept (Full()).
class TTimingRecorder : public TChangeObserver {
 public:
  struct TChange {
    std::int64_t Time;
    TLevel Level;
  };

  explicit TTimingRecorder(const TForm1& form);

  // Forgets everything and starts over from the rows' present levels, now.
  void Restart();

  void Changed(const TComponent& component, std::string_view property,
               const TPropValue& value) override;

  const std::vector<TTimingSignal>& Signals() const { return FSignals; }
  // The row called so (TTimingSignal::Label), or -1.
  int Find(std::string_view label) const;

  std::int64_t StartTime() const { return FStart; }
  // The circuit's time now (TForm1::CircuitTime): the chart runs up to here.
  std::int64_t Now() const;
  bool Full() const { return FFull; }

  TLevel Initial(std::size_t signal) const { return FTracks[signal].Initial; }
  std::size_t ChangeCount(std::size_t signal) const { return FTracks[signal].Entries.size(); }
  TChange Change(std::size_t signal, std::size_t index) const;
  // Index of the first change at or after time t (ChangeCount when none).
  std::size_t FirstChangeFrom(std::size_t signal, std::int64_t t) const;
  TLevel LevelAt(std::size_t signal, std::int64_t t) const;
  std::size_t TotalChanges() const;
  // Bytes held by the recording (rows, their changes and the lookup).
  std::size_t MemoryBytes() const;

  static constexpr std::int64_t MaxSpan = (std::int64_t(1) << 30) - 1;

 private:
  struct TTrack {
    std::vector<std::uint32_t> Entries;
    TLevel Initial = TLevel::Low;
    TLevel Last = TLevel::Low;
  };
  struct TSource {
    const TRel* Relay = nullptr;
    const TKont* Contact = nullptr;
    const TGifAnimator* Lamp = nullptr;
  };
  void AddRelay(const TRel& relay, bool motor);
  void Add(TTimingSignal signal, TSource source);
  TLevel Read(std::size_t signal) const;
  void Sample(std::size_t group);
  void Record(std::size_t signal, TLevel level);

  const TForm1& FForm;
  std::vector<TTimingSignal> FSignals;
  std::vector<TSource> FSources;
  std::vector<TTrack> FTracks;
  // Rows read together (a relay with its contacts; a lamp): first row and count.
  std::vector<std::pair<std::size_t, std::size_t>> FGroups;
  std::unordered_map<const TComponent*, std::size_t> FGroupOf;
  std::int64_t FStart = 0;
  bool FFull = false;
};

}  // namespace karvelin
