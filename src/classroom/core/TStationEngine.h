#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "TActionRecorder.h"
#include "TSubscription.h"
#include "TChangeObserver.h"
#include "TClassMessage.h"
#include "TExercise.h"
#include "TExerciseMarker.h"
#include "TScenarioRunner.h"
#include "TScriptPlayer.h"
#include "TStateGoal.h"
#include "TStationWindow.h"

namespace karvelin {

// A trainee's station in a class, without any transport: its own window
// model on its own virtual clock, the exercise it was given and its marking,
// and what it tells the console. Commands come in as messages; what it has to
// say goes out through OnPublish, at once.
//
// An exercise starts, as on the desktop, on a fresh window: its faults set
// and its setup played at once, the trainee takes over from there. The
// windows are the engine's own (headless), or come from whoever lends them
// (the desktop program's main window, made afresh for each exercise), where
// the trainee acts on the window itself: its controls changed and its sheet
// clicked count as actions there.
// Everything that changes the circuit (the operator's controls, clicks,
// faults and repairs) is kept with its virtual time in the station's log,
// so the console can rebuild the same circuit from it (the circuit is
// deterministic on the virtual clock).
class TStationEngine : public TChangeObserver {
 public:
  struct TOutgoing {
    std::string Leaf;  // presence, state, action, history, event, result
    TClassMessage Message;
    bool Retain = false;
  };
  struct TLogEntry {
    std::int64_t Time;
    std::string Command;
  };

  // A fresh window, at time 0 of its own clock.
  using TWindowMaker = std::function<std::unique_ptr<TStationWindow>()>;

  // `resources`: the window's pictures, decoded once and shared by the
  // stations of a process (null: decoded here, once).
  TStationEngine(std::string station, std::string trainee,
                 std::shared_ptr<const TForm1Resources> resources = nullptr);
  // On windows lent by `windows`; the first is made at once.
  TStationEngine(std::string station, std::string trainee, TWindowMaker windows);
  ~TStationEngine() override;

  // A new exercise starts on a fresh window with a clock of its own from
  // time 0: whoever drives the clock takes the new one when told by OnReset.
  TScheduler& Scheduler() { return FWindow->Scheduler(); }
  TStationWindow& Window() { return *FWindow; }
  // Told before the old window goes, and when the new one is there.
  std::function<void()> OnLeaving, OnReset;
  const std::string& Station() const { return FStation; }

  // Makes the fresh window the next exercise starts on, ahead of it, and
  // lets the last exercise's go (to be called while the station has nothing
  // else to do): taking an exercise up then waits for its setup only. Lent
  // windows are made when needed.
  void PrepareWindow();
  bool WindowPrepared() const { return FSpare != nullptr; }

  // Brings the virtual clock up to t (nothing moves while frozen), plays the
  // exercise's setup on the way, then says what changed.
  void AdvanceTo(std::int64_t t);
  // The next time the clock needs to be brought up to, if any.
  std::optional<std::int64_t> NextDue() const;
  bool Frozen() const { return FFrozen; }

  // A command of the console. False with `why` when it is refused; a refused
  // command changes nothing.
  bool Command(const TClassMessage& command, std::string& why);
  // What the trainee does: one line of the script language (set, select,
  // speed, click, name, measure). Refused while frozen, during setup, for an
  // instructor's command, or a reading where the exercise allows no meter.
  bool Act(std::string_view line, std::string& why);
  // A reading the trainee took with the window's own meter (the desktop's
  // meter panel), between two of its points: marked as in self-study.
  // Refused, changing nothing, unless an exercise that allows the meter runs
  // and the station is not frozen.
  bool Measured(int black, int red, std::string& why);
  bool MeterAllowed() const;

  // Values of the wall clock (ms since the epoch) for the latency stamps, and
  // a new attempt's unique id: both from outside, the core has no clock.
  std::function<long long()> WallClock;
  std::function<std::string()> NewAttemptId;
  std::function<void(const TOutgoing&)> OnPublish;
  // A message of the instructor for the trainee's screen.
  std::function<void(const std::string&)> OnMessage;

  // The trainee clicked the window's sheet on an element: an action, logged
  // so that the console's copy clicks there too. Ignored while frozen.
  void Clicked(std::string_view element);
  // The exercise running or last run; null before the first.
  const TExercise* Exercise() const { return FExercise.get(); }
  const std::string& ExerciseName() const { return FExerciseName; }
  // The running attempt's progress so far; none when none runs.
  std::optional<TExerciseResult> Progress() const;
  // The last attempt's result, once it is over (solved or ended), with the
  // mark the console records.
  std::optional<TExerciseResult> LastResult() const { return FLastResult; }

  // The station at a glance, as published on `state`.
  TClassMessage State() const;
  const std::vector<TLogEntry>& Log() const { return FLog; }
  // The log as a script from time 0 up to now.
  std::string LogScript() const;

  void Changed(const TComponent& component, std::string_view property, const TPropValue& value) override;

  enum class TPhase { Idle, Setup, Running, Solved, Ended };
  TPhase Phase() const { return FPhase; }
  // The present (or last) attempt's id; empty before the first exercise.
  const std::string& AttemptId() const { return FAttemptId; }

 private:
  bool StartExercise(const TClassMessage& command, std::string& why);
  bool ChangeFault(std::string_view line, std::string_view by, std::string& why);
  void Finish(TPhase how);
  void Publish(std::string leaf, TClassMessage m, bool retain = false);
  void Logged(std::int64_t time, std::string command);
  void PublishStateIfChanged();
  void PublishHistory();
  void Event(std::string kind, const TClassMessage* cause, std::string detail = {});
  std::string Summary() const;
  long long Wall() const { return WallClock ? WallClock() : 0; }

  std::string FStation, FTrainee;
  // A fresh window, its player and recorder, watched by this engine.
  void Build();

  TWindowMaker FMaker;
  bool FLent = false;  // the windows come from outside
  std::unique_ptr<TStationWindow> FWindow;
  std::unique_ptr<TStationWindow> FSpare;  // fresh, untouched, for the next exercise
  std::unique_ptr<TStationWindow> FDisused;  // the last exercise's, to be let go
  std::ostringstream FSink;  // the event rows the commands write; not kept
  std::unique_ptr<TScriptPlayer> FPlayer;
  std::unique_ptr<TActionRecorder> FRecorder;
  // This engine and the recorder hear the window's changes; the marker while
  // an attempt runs.
  TSubscription FRecorderTold, FEngineTold, FMarkerTold;
  std::vector<TStateGoal> FLamps, FPoint;  // lit: green, yellow, red; the motor in plus, in minus
  std::int64_t FLastClock = 0;
  std::unique_ptr<TExercise> FExercise;
  std::unique_ptr<TExerciseMarker> FMarker;
  std::string FExerciseName;
  std::vector<TLogEntry> FLog;
  std::vector<std::string> FFaultChanges;  // of the attempt: "TIME BY fault X KIND"
  std::string FAttemptId;
  long long FAttemptStartWall = 0;
  std::int64_t FTakeOver = 0, FEndTime = 0;
  TPhase FPhase = TPhase::Idle;
  bool FFrozen = false;
  bool FWatched = false;
  bool FDirty = true;
  bool FActing = false;  // a trainee's action of Act is being carried out
  std::optional<TExerciseResult> FLastResult;
  std::string FLastSummary;
  long long FSeq = 0;
};

}  // namespace karvelin
