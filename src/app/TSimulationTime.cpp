/*
 * Drives the simulation's time through the speed track bar: its position alone says whether time
 * is paused and how fast it runs. Changed hears the bar's moves and remembers the last position
 * off 0, which Resume and Step go back to.
 */
#include "TSimulationTime.h"

#include <QLocale>
#include <sstream>

#include "TEventLog.h"
#include "TLanguage.h"
#include "TRealTimeDriver.h"
#include "TScheduler.h"
#include "Unit1.h"

namespace karvelin {

QString TSimulationTime::FactorText(int position) {
  // A position is a fifth: exact in tenths, written without trailing zeros.
  return QLocale(TLanguage::Current()).toString(position / 5.0, 'g', 3) + QChar(0x00D7);
}

TSimulationTime::TSimulationTime(TForm1& form, TScheduler& scheduler, TRealTimeDriver& driver)
    : FForm(form), FScheduler(scheduler), FDriver(driver) {
  // The subscription hears later moves only, so a bar already running is read here; at 0
  // StartPosition stays.
  if (!Paused()) FResumePosition = Position();
  FSpeedTold = FForm.Changes().Subscribe(*this);
}

TSimulationTime::~TSimulationTime() = default;

bool TSimulationTime::Paused() const { return Position() == PausePosition; }
int TSimulationTime::Position() const { return FForm.tb_speed->Position(); }

void TSimulationTime::SetPosition(int position) {
  FDriver.Sync();
  FForm.tb_speed->SetPosition(position);
}

void TSimulationTime::Pause() { SetPosition(PausePosition); }
void TSimulationTime::Resume() { SetPosition(FResumePosition); }

void TSimulationTime::TogglePause() {
  if (Paused())
    Resume();
  else
    Pause();
}

bool TSimulationTime::Step() {
  FDriver.Sync();
  if (!Paused()) return false;
  // The bar moves before the log subscribes and moves back after it is dropped, so neither move
  // counts as an event.
  FForm.tb_speed->SetPosition(FResumePosition);
  // The event log's own filter says what counts as an event.
  std::ostringstream rows;
  TEventLog log(rows, FForm, FScheduler);
  TSubscription logged = FForm.Changes().Subscribe(log);
  const std::int64_t limit = FScheduler.Now() + MaxStep;
  bool event = false;
  while (!event && FScheduler.RunNext(limit)) event = rows.tellp() > 0;
  // Paused at 2500 with no event, the clock ends at 12500.
  FScheduler.AdvanceTo(event ? FScheduler.Now() : limit);
  logged.Reset();
  FForm.tb_speed->SetPosition(PausePosition);
  FDriver.Rebase();
  return event;
}

void TSimulationTime::Changed(const TComponent& component, std::string_view, const TPropValue& value) {
  if (&component != FForm.tb_speed) return;
  // Going from 10 to 0 keeps 10.
  if (const long long* p = std::get_if<long long>(&value); p && *p != PausePosition) FResumePosition = int(*p);
}

}  // namespace karvelin
