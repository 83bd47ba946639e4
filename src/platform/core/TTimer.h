#pragma once
#include <cstdint>

#include "TComponent.h"
#include "TNotifyEvent.h"

namespace karvelin {

// A timer on the owner's scheduler: an interval in ms and an enabled flag.
// While enabled with a non-zero interval it calls OnTimer once per interval,
// the first call one interval after it was enabled or last restarted. Writing
// the interval or the flag restarts the countdown only when the value changes.
// An enabled timer with interval 0 never fires; it starts counting when it is
// given a non-zero interval.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  std::uint32_t Interval() const { return FInterval; }
  void SetInterval(std::uint32_t value);

  TNotifyEvent OnTimer;

 private:
  friend class TScheduler;
  void Restart();
  void Fire();

  bool FEnabled = true;
  std::uint32_t FInterval = 1000;
  TScheduler* FScheduler = nullptr;
  // Scheduler bookkeeping.
  bool FArmed = false;
  std::int64_t FDue = 0;
  std::uint64_t FSequence = 0;
};

}  // namespace karvelin
