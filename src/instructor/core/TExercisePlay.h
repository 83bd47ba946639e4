#pragma once
#include <optional>
#include <vector>

#include "TExerciseResult.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"

namespace karvelin {

class TChangeObserver;
class TExercise;

// Marks a trainee's recorded actions headless: sets the exercise's faults,
// plays its setup, hands over, then plays the trainee's script, checking
// after each step; the run ends where the exercise is solved.
class TExercisePlay {
 public:
  static TExerciseResult Play(TScenarioRunner& runner, const TExercise& exercise, const TScenarioScript& trainee,
                              const std::vector<TChangeObserver*>& observers = {},
                              const TScenarioBounds& bounds = {});
  // The first line of a trainee's script that uses an instructor's command
  // or writes a file, or (given the exercise) the meter or the current paths
  // it does not allow.
  static std::optional<TScenarioError> CheckTrainee(const TScenarioScript& trainee,
                                                    const TExercise* exercise = nullptr);
};

}  // namespace karvelin
