/*
 * Plays a scenario script on the session's clock by giving the real-time driver two callbacks: one
 * advances the player to a given time, the other tells when something is next due. BeginSession
 * sets the session and driver pointers together and EndSession clears them. Play installs the
 * callbacks, and Stop takes them away again.
 */
#include "TScriptPlayback.h"

#include <QTimer>
#include <algorithm>

#include "TBenchSession.h"
#include "TRealTimeDriver.h"
#include "TScheduler.h"
#include "TScriptPlayer.h"

namespace karvelin {

void TScriptPlayback::BeginSession(TBenchSession& session, TRealTimeDriver& driver) {
  FSession = &session;
  FDriver = &driver;
}

void TScriptPlayback::EndSession() {
  // Stop needs both pointers to take the callbacks off the driver, so they are cleared after it.
  Stop();
  FSession = nullptr;
  FDriver = nullptr;
}

bool TScriptPlayback::Playing() const {
  return FSession && FSession->PlayerIfMade() && FSession->PlayerIfMade()->Playing();
}

void TScriptPlayback::Play(TScenarioScript script, std::function<void(std::string_view)> onName) {
  if (!FSession) return;
  FDriver->Sync();
  FSession->Player().SetOnName(std::move(onName));
  FSession->Player().Start(std::move(script));
  FPaused = false;
  FDriver->SetAdvancer([this](std::int64_t t) { AdvanceTo(t); },
                       [this]() -> std::optional<std::int64_t> {
                         if (!FSession || FPaused) return std::nullopt;
                         auto due = FSession->Scheduler.NextDue();
                         if (auto mine = FSession->Player().NextDue()) due = due ? std::min(*due, *mine) : *mine;
                         return due;
                       });
  FDriver->Sync();
  emit changed();
}

void TScriptPlayback::AdvanceTo(std::int64_t t) {
  if (!FSession || FPaused) return;
  FSession->Player().AdvanceTo(t);
  // Stop replaces the very callback this call came in by, so it waits until control is back in the
  // event loop.
  if (!FSession->Player().Playing()) QTimer::singleShot(0, this, &TScriptPlayback::Stop);
}

void TScriptPlayback::SetPaused(bool paused) {
  if (paused == FPaused || !FDriver) return;
  // Synced while FPaused is still false: once it is true, AdvanceTo ignores the driver.
  if (paused) FDriver->Sync();
  FPaused = paused;
  // The clock stood still while paused: it goes on from where it stands.
  FDriver->Rebase();
  emit changed();
}

void TScriptPlayback::Step() {
  if (!Playing()) return;
  if (!FPaused) SetPaused(true);
  FSession->Player().Step();
  FDriver->Rebase();
  if (!FSession->Player().Playing()) Stop();
  emit changed();
}

void TScriptPlayback::Stop() {
  if (FSession && FSession->PlayerIfMade()) FSession->PlayerIfMade()->Stop();
  if (FSession) FDriver->SetAdvancer(nullptr, nullptr);
  if (FPaused && FSession) FDriver->Rebase();
  FPaused = false;
  emit changed();
}

}  // namespace karvelin
