#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

namespace karvelin {

class TScheduler;

// Makes a scheduler's virtual clock follow a monotonic clock. The program
// wakes only when the next timer is due (or when input arrives): then every
// tick due by now runs, in order, so a stall is caught up tick by tick and
// the screen shows what the headless runner computes for the same inputs at
// the same times. There is no polling loop.
class TRealTimeDriver : public QObject {
  Q_OBJECT
 public:
  explicit TRealTimeDriver(TScheduler& scheduler, QObject* parent = nullptr);
  ~TRealTimeDriver() override;

  // Starts following the clock; the scheduler's time 0 is now.
  void Start();
  // Milliseconds since Start on the monotonic clock.
  std::int64_t Elapsed() const { return FClock.isValid() ? FClock.elapsed() : 0; }
  // Brings the virtual clock up to now, running every tick due. Call it
  // before handing user input to the model, so the input happens at the
  // right virtual time.
  void Sync();
  // The owner stepped the virtual clock ahead by hand (a single step while
  // paused): follow the monotonic clock on from where the virtual one stands.
  void Rebase();
  // Hands the clock's advances to someone else (a script being played, which
  // runs its commands at their times on the way): Sync calls advanceTo with
  // the virtual time of now, and the next wake-up is at nextDue (none when it
  // gives none). Both empty: the scheduler is advanced directly again.
  void SetAdvancer(std::function<void(std::int64_t)> advanceTo,
                   std::function<std::optional<std::int64_t>()> nextDue);
  // Ticks run since Start (for measurements).
  std::int64_t WakeUps() const { return FWakeUps; }

 private:
  void Reschedule();
  void ScheduleChanged();
  // The virtual time that corresponds to now.
  std::int64_t VirtualNow() const { return FClock.elapsed() + FOffset; }

  TScheduler& FScheduler;
  std::function<void(std::int64_t)> FAdvanceTo;
  std::function<std::optional<std::int64_t>()> FNextDue;
  QElapsedTimer FClock;
  QTimer FWake;
  bool FReschedulePosted = false;
  bool FRunning = false;
  std::int64_t FWakeUps = 0;
  std::int64_t FOffset = 0;  // virtual time minus elapsed time
};

}  // namespace karvelin
