/*
 * Replays a trainee's script against an exercise without a window and returns the marked result.
 * Play runs the faults, then the setup, and connects a marker through the runner's hooks just
 * before the trainee's steps, so nothing earlier is scored. CheckTrainee is a separate check that
 * Play does not make itself; a caller who wants a script refused must run it first.
 */
#include "TExercisePlay.h"

#include <ostream>
#include <streambuf>

#include "TExercise.h"
#include "TExerciseMarker.h"
#include "TScenarioCommand.h"
#include "TScenarioRunner.h"
#include "TScenarioStep.h"

namespace karvelin {

namespace {

// The log of the exercise's own part goes nowhere: the trainee's result is the output.
struct TNullBuffer : std::streambuf {
  // There is no buffer, so characters end up here; returning the character reports success and
  // keeps the stream good.
  int overflow(int c) override { return c; }
};

}  // namespace

std::optional<TScenarioError> TExercisePlay::CheckTrainee(const TScenarioScript& trainee, const TExercise* exercise) {
  for (const TScenarioStep& s : trainee.Steps()) {
    if (TExerciseMarker::IsInstructorCommand(s.Command->Name))
      return TScenarioError{s.Line, "'" + std::string(s.Command->Name) + "' is the instructor's command, not the trainee's"};
    if (TExerciseMarker::WritesFile(s.Command->Name))
      return TScenarioError{s.Line, "'" + std::string(s.Command->Name) + "' writes a file, which a trainee's script may not do"};
    // Without an exercise there are no meter or aid rules to compare with.
    if (!exercise) continue;
    if (s.Command->Name == "measure" && !exercise->MeterAllowed())
      return TScenarioError{s.Line, "the exercise does not allow the meter"};
    if (s.Command->Name == "paths" && s.Number != 0 && !exercise->AidAllowed("paths"))
      return TScenarioError{s.Line, "the exercise does not allow the current paths"};
  }
  return std::nullopt;
}

TExerciseResult TExercisePlay::Play(TScenarioRunner& runner, const TExercise& exercise, const TScenarioScript& trainee,
                                    const std::vector<TChangeObserver*>& observers, const TScenarioBounds& bounds) {
  TNullBuffer nothing;
  std::ostream discard(&nothing);
  TScenarioHooks hooks;
  hooks.Observers = observers;
  hooks.Bounds = bounds;
  runner.Run(exercise.FaultScript(), discard, hooks);
  runner.Run(exercise.Setup(), discard, hooks);

  // A null meter makes the marker ignore readings.
  TExerciseMarker marker(exercise, runner.Scheduler(), exercise.MeterAllowed() ? &runner.Meter() : nullptr);
  marker.Start();
  hooks.OnMeasure = [&](int black, int red) { marker.Measure(black, red); };
  hooks.Observers.push_back(&marker);
  hooks.OnName = [&](std::string_view element) { marker.Name(element); };
  hooks.BeforeStep = [&](const TScenarioStep& step) {
    if (TExerciseMarker::IsAction(step.Command->Name)) marker.Action();
  };
  // False once solved, which ends the run at that step.
  hooks.AfterStep = [&](const TScenarioStep&) { return !marker.Solved(); };
  // The setup alone may have met the conditions, and then no trainee step is played.
  if (!marker.Solved()) runner.Run(trainee, discard, hooks);
  return marker.Result();
}

}  // namespace karvelin
