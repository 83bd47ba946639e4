/*
 * Runs the scheduler, or the advancer put in its place, from a single-shot timer set for the next
 * due time. Each Sync advances to the virtual time of now and then sets the timer again; schedule
 * changes in between are gathered into one queued Reschedule. Until Start has run, Sync and Rebase
 * do nothing.
 */
#include "TRealTimeDriver.h"

#include <algorithm>

#include "TScheduler.h"

namespace karvelin {

TRealTimeDriver::TRealTimeDriver(TScheduler& scheduler, QObject* parent)
    : QObject(parent), FScheduler(scheduler) {
  FWake.setSingleShot(true);
  FWake.setTimerType(Qt::PreciseTimer);
  connect(&FWake, &QTimer::timeout, this, [this] {
    ++FWakeUps;
    Sync();
  });
}

TRealTimeDriver::~TRealTimeDriver() { FScheduler.SetOnScheduleChanged(nullptr); }

void TRealTimeDriver::Start() {
  FClock.start();
  FScheduler.SetOnScheduleChanged([this] { ScheduleChanged(); });
  Reschedule();
}

void TRealTimeDriver::Sync() {
  // Also turns away a nested Sync made from within an advance.
  if (!FClock.isValid() || FRunning) return;
  FRunning = true;
  if (FAdvanceTo)
    FAdvanceTo(VirtualNow());
  else
    FScheduler.AdvanceTo(VirtualNow());
  FRunning = false;
  Reschedule();
}

void TRealTimeDriver::Rebase() {
  if (!FClock.isValid()) return;
  // With the scheduler at 1500 and 1200 ms elapsed the offset becomes 300, so VirtualNow()
  // continues from 1500.
  FOffset = FScheduler.Now() - FClock.elapsed();
  Reschedule();
}

void TRealTimeDriver::SetAdvancer(std::function<void(std::int64_t)> advanceTo,
                                  std::function<std::optional<std::int64_t>()> nextDue) {
  FAdvanceTo = std::move(advanceTo);
  FNextDue = std::move(nextDue);
  if (FClock.isValid() && !FRunning) Reschedule();
}

void TRealTimeDriver::ScheduleChanged() {
  // Timers are armed and disarmed many times inside one tick: move the
  // wake-up once, after the event being handled. While ticks run, Sync
  // moves it when they are done.
  if (FReschedulePosted || FRunning) return;
  FReschedulePosted = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        FReschedulePosted = false;
        Reschedule();
      },
      Qt::QueuedConnection);
}

void TRealTimeDriver::Reschedule() {
  const auto due = FNextDue ? FNextDue() : FScheduler.NextDue();
  if (!due) {
    FWake.stop();
    return;
  }
  const std::int64_t wait = std::max<std::int64_t>(0, *due - VirtualNow());
  // Capped at a day to fit the timer's int; an early wake-up just advances and waits again.
  FWake.start(int(std::min<std::int64_t>(wait, 24LL * 3600 * 1000)));
}

}  // namespace karvelin
