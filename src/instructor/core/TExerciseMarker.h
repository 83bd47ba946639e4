#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "TChangeObserver.h"
#include "TExerciseResult.h"

namespace karvelin {

class TExercise;
class TFaultSearch;
class TMeter;
class TScheduler;

// Marks a trainee at work on an exercise, on the virtual clock. Told of
// every operator action and naming, and (as a change observer of the
// window) of every change of the circuit, it checks each time whether the
// exercise is solved; once solved the result stands. With a meter, every
// reading the trainee takes is marked against a halving search for the
// faults in force; more readings than the exercise's budget fail it.
class TExerciseMarker : public TChangeObserver {
 public:
  TExerciseMarker(const TExercise& exercise, const TScheduler& clock, TMeter* meter = nullptr);
  ~TExerciseMarker() override;

  // The trainee takes over now.
  void Start();
  // The trainee gives up: the result stands as it is now, and later actions
  // and namings no longer count.
  void Finish();
  bool Finished() const { return FFinished; }
  void Action();
  void Name(std::string_view element);
  // A fault set or repaired (`change`: "fault NAME KIND" or "repair NAME")
  // by `by`, recorded with its time until the attempt is finished.
  void FaultChanged(std::string_view by, std::string_view change);
  // A reading taken with the leads on two points of the meter.
  void Measure(int black, int red);
  // Checks the exercise's conditions as the circuit stands now; true once solved.
  bool Check();
  bool Solved() const { return FResult.Solved; }
  bool Started() const { return FStarted; }
  // The result so far; an unsolved exercise's time runs up to now.
  TExerciseResult Result() const;

  void Changed(const TComponent&, std::string_view, const TPropValue&) override { Check(); }

  // What counts as an operator action among the scenario commands (naming
  // is counted by Name).
  static bool IsAction(std::string_view command);
  // The instructor's commands, which a trainee's script may not use.
  static bool IsInstructorCommand(std::string_view command);
  // The commands that write a file of the script's choosing, which neither an
  // exercise nor a trainee's script may use: what they hold is operator
  // actions, from outside.
  static bool WritesFile(std::string_view command);

 private:
  const TExercise& FExercise;
  const TScheduler& FClock;
  TMeter* FMeter;
  std::unique_ptr<TFaultSearch> FSearch;
  TExerciseResult FResult;
  std::int64_t FStart = 0;
  bool FStarted = false;
  bool FFinished = false;
};

}  // namespace karvelin
