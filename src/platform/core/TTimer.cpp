/*
 * Turns changes of a timer's flag and interval into arming or disarming on its scheduler, with
 * Restart choosing between the two.
 */
#include "TTimer.h"

#include "TScheduler.h"

namespace karvelin {

TTimer::TTimer(TComponent* owner) : TComponent(owner), FScheduler(Scheduler()) { Restart(); }

TTimer::~TTimer() {
  // The scheduler holds a bare pointer, which must not outlive the timer.
  if (FScheduler) FScheduler->Disarm(this);
}

void TTimer::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  Restart();
  NotifyChange("enabled", value);
}

void TTimer::SetInterval(std::uint32_t value) {
  if (value == FInterval) return;
  FInterval = value;
  Restart();
  NotifyChange("interval", static_cast<long long>(value));
}

void TTimer::Restart() {
  if (!FScheduler) return;
  if (FEnabled && FInterval > 0)
    FScheduler->Arm(this);
  else
    FScheduler->Disarm(this);
}

void TTimer::Fire() {
  if (OnTimer) OnTimer(this);
}

}  // namespace karvelin
