#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace karvelin {

class TTimer;

// Owns the virtual clock, in whole milliseconds, and runs the ticks of the
// timers on it. Time moves only when the owner steps it: tests and the
// scenario runner step it directly, the desktop program makes it follow a
// monotonic clock.
//
// Ticks due at the same virtual time run in a fixed order: earlier due time
// first, then the timer that was armed (enabled, restarted, or re-armed after
// its previous tick) earlier. During a handler Now() is the tick's due time.
class TScheduler {
 public:
  TScheduler();
  ~TScheduler();
  TScheduler(const TScheduler&) = delete;
  TScheduler& operator=(const TScheduler&) = delete;

  std::int64_t Now() const { return FNow; }

  // Runs every tick due up to Now() + ms, in order, then sets the clock there.
  void AdvanceBy(std::int64_t ms) { AdvanceTo(FNow + ms); }
  // Runs every tick due up to time t, in order; the clock never moves back.
  void AdvanceTo(std::int64_t t);
  // Runs the next tick if it is due at or before t; false when none is.
  bool RunNext(std::int64_t t);

  // Due time of the next tick, if any timer is armed.
  std::optional<std::int64_t> NextDue() const;
  int ArmedCount() const { return int(FArmed.size()); }

  // Called whenever the set of armed timers or a due time changes, so a
  // real-time driver can move its wake-up. Must not step the scheduler.
  void SetOnScheduleChanged(std::function<void()> f) { FOnScheduleChanged = std::move(f); }

 private:
  friend class TTimer;
  void Arm(TTimer* t);
  void Disarm(TTimer* t);
  TTimer* Earliest() const;

  std::int64_t FNow = 0;
  std::uint64_t FSequence = 0;
  std::vector<TTimer*> FArmed;
  std::function<void()> FOnScheduleChanged;
};

}  // namespace karvelin
