#pragma once
#include <cstdint>
#include <string_view>

#include "TExerciseResult.h"

namespace karvelin {

class TExercise;

// Marks a trainee at work on an exercise, on the virtual clock: told of
// every operator action and naming, it checks after each whether the
// exercise is solved; once solved the result stands.
class TExerciseMarker {
 public:
  explicit TExerciseMarker(const TExercise& exercise) : FExercise(exercise) {}

  // The trainee takes over now.
  void Start(std::int64_t now);
  void Action(std::int64_t now);
  void Name(std::string_view element, std::int64_t now);
  // Checks the exercise's conditions as the circuit stands now; true once solved.
  bool Check(std::int64_t now);
  bool Solved() const { return FResult.Solved; }
  bool Started() const { return FStarted; }
  // The result so far; an unsolved exercise's time runs up to now.
  TExerciseResult Result(std::int64_t now) const;

  // What counts as an operator action among the scenario commands.
  static bool IsAction(std::string_view command);
  // The instructor's commands, which a trainee's script may not use.
  static bool IsInstructorCommand(std::string_view command);

 private:
  const TExercise& FExercise;
  TExerciseResult FResult;
  std::int64_t FStart = 0;
  bool FStarted = false;
};

}  // namespace karvelin
