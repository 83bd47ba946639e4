/*
 * Keeps the armed timers in an unsorted list and finds the next tick by scanning for the lowest
 * due time, then the lowest sequence number. Running a tick, arming a timer or disarming an armed
 * one calls the schedule callback after the change. Advancing repeats single ticks until none is
 * due within the target.
 */
#include "TScheduler.h"

#include <algorithm>

#include "TTimer.h"

namespace karvelin {

TScheduler::TScheduler() { FArmed.reserve(128); }

TScheduler::~TScheduler() {
  for (TTimer* t : FArmed) t->FArmed = false;
}

TTimer* TScheduler::Earliest() const {
  TTimer* best = nullptr;
  for (TTimer* t : FArmed)
    if (!best || t->FDue < best->FDue || (t->FDue == best->FDue && t->FSequence < best->FSequence))
      best = t;
  return best;
}

std::optional<std::int64_t> TScheduler::NextDue() const {
  if (TTimer* t = Earliest()) return t->FDue;
  return std::nullopt;
}

bool TScheduler::RunNext(std::int64_t limit) {
  TTimer* t = Earliest();
  if (!t || t->FDue > limit) return false;
  FNow = std::max(FNow, t->FDue);
  // Re-arm for the next interval before the handler runs, so that anything the
  // handler does to its own timer (stop, retime) takes precedence.
  t->FDue += t->FInterval;
  // A fresh number puts this timer behind others already waiting for the same due time.
  t->FSequence = ++FSequence;
  if (FOnScheduleChanged) FOnScheduleChanged();
  t->Fire();
  return true;
}

void TScheduler::AdvanceTo(std::int64_t target) {
  while (RunNext(target)) {
  }
  FNow = std::max(FNow, target);
}

void TScheduler::Arm(TTimer* t) {
  t->FDue = FNow + t->FInterval;
  t->FSequence = ++FSequence;
  if (!t->FArmed) {
    t->FArmed = true;
    FArmed.push_back(t);
  }
  if (FOnScheduleChanged) FOnScheduleChanged();
}

void TScheduler::Disarm(TTimer* t) {
  if (!t->FArmed) return;
  t->FArmed = false;
  auto it = std::find(FArmed.begin(), FArmed.end(), t);
  if (it != FArmed.end()) {
    *it = FArmed.back();
    // The list's order carries no meaning, so the last entry fills the gap.
    FArmed.pop_back();
  }
  if (FOnScheduleChanged) FOnScheduleChanged();
}


}  // namespace karvelin
