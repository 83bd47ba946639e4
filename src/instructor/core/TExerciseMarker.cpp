#include "TExerciseMarker.h"

#include <algorithm>

#include "TExercise.h"

namespace karvelin {

void TExerciseMarker::Start(std::int64_t now) {
  FResult = {};
  FStart = now;
  FStarted = true;
}

void TExerciseMarker::Action(std::int64_t) {
  if (FStarted && !FResult.Solved) ++FResult.Actions;
}

void TExerciseMarker::Name(std::string_view element, std::int64_t now) {
  if (!FStarted || FResult.Solved) return;
  Action(now);
  const auto& faulty = FExercise.ToName();
  auto& list = std::find(faulty.begin(), faulty.end(), element) != faulty.end() ? FResult.Named : FResult.WronglyNamed;
  if (std::find(list.begin(), list.end(), element) == list.end()) list.emplace_back(element);
}

bool TExerciseMarker::Check(std::int64_t now) {
  if (!FStarted || FResult.Solved) return FResult.Solved;
  const bool allNamed = FResult.Named.size() == FExercise.ToName().size();
  const bool allReached = std::all_of(FExercise.Goals().begin(), FExercise.Goals().end(),
                                      [](const TStateGoal& g) { return g.Holds(); });
  const bool fewWrong = int(FResult.WronglyNamed.size()) <= FExercise.WrongNamesAllowed();
  if (allNamed && allReached && fewWrong) {
    FResult.Solved = true;
    FResult.TimeMs = now - FStart;
  }
  return FResult.Solved;
}

TExerciseResult TExerciseMarker::Result(std::int64_t now) const {
  TExerciseResult r = FResult;
  if (!r.Solved) r.TimeMs = FStarted ? now - FStart : 0;
  return r;
}

bool TExerciseMarker::IsAction(std::string_view command) {
  return command != "wait" && command != "state" && command != "snapshot" && command != "name";
}

bool TExerciseMarker::IsInstructorCommand(std::string_view command) {
  return command == "fault" || command == "repair";
}

}  // namespace karvelin
