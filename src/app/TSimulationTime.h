#pragma once
#include <QString>
#include <cstdint>

#include "TChangeObserver.h"
#include "TSubscription.h"

namespace karvelin {

class TForm1;
class TRealTimeDriver;
class TScheduler;

// Pause, resume, single steps and speed presets over the speed track bar's
// model, so the slider on the sheet and its label follow every one of them.
// Pausing is position 0; resuming returns to the position the track bar had
// before it was last brought to 0, however it got there.
class TSimulationTime : public TChangeObserver {
 public:
  static constexpr int PausePosition = 0;
  static constexpr int StartPosition = 5;  // 1x, as the window opens
  // A step runs at most this long (virtual ms) when no event comes.
  static constexpr std::int64_t MaxStep = 10000;
  // The presets: 0.2x, 1x, 2x, 5x (a position is 0.2x).
  static constexpr int Presets[] = {1, 5, 10, 25};

  // A position's speed as a person reads it, the same in the menus, the
  // presets and the panel: "0.2×", "5×", with the decimal separator of the
  // program's language ("0,2×" in Russian). Position 0 is the pause, which
  // the caller words.
  static QString FactorText(int position);

  TSimulationTime(TForm1& form, TScheduler& scheduler, TRealTimeDriver& driver);
  ~TSimulationTime() override;

  bool Paused() const;
  int Position() const;
  // The position resuming returns to.
  int ResumePosition() const { return FResumePosition; }
  void SetPosition(int position);
  void Pause();
  void Resume();
  void TogglePause();
  // While paused: runs at the resume position until the event log records a
  // change, completes every tick due at that millisecond, and pauses again;
  // without an event it stops after MaxStep. False when not paused.
  bool Step();

  void Changed(const TComponent& component, std::string_view property, const TPropValue& value) override;

 private:
  TForm1& FForm;
  TScheduler& FScheduler;
  TRealTimeDriver& FDriver;
  TSubscription FSpeedTold;
  int FResumePosition = StartPosition;
};

}  // namespace karvelin
