/*
 * Keeps the score of one attempt in a single result: actions, namings, readings and circuit
 * changes arrive as separate calls, and each naming or circuit change tests whether the exercise
 * is now solved. Start must come first, since the recording calls do nothing before it. Once the
 * attempt is solved or finished, actions, namings and readings stop counting, while fault changes
 * are recorded until Finish.
 */
#include "TExerciseMarker.h"

#include <algorithm>

#include "TExercise.h"
#include "TFaultSearch.h"
#include "TMeter.h"
#include "TScheduler.h"

namespace karvelin {

TExerciseMarker::TExerciseMarker(const TExercise& exercise, const TScheduler& clock, TMeter* meter)
    : FExercise(exercise), FClock(clock), FMeter(meter) {}

// Defined here, where TFaultSearch is complete, because unique_ptr needs the full type to delete
// it.
TExerciseMarker::~TExerciseMarker() = default;

void TExerciseMarker::Start() {
  FResult = {};
  FStart = FClock.Now();
  FStarted = true;
  FFinished = false;
  if (FMeter) FSearch = std::make_unique<TFaultSearch>(*FMeter);
  // The conditions may already hold at the hand-over, which solves the attempt at once.
  Check();
}

void TExerciseMarker::Finish() {
  if (!FStarted || FFinished) return;
  // Taken before FFinished is set: Result stops filling in an unsolved attempt's time once that
  // flag is up.
  FResult = Result();
  FFinished = true;
}

void TExerciseMarker::Measure(int black, int red) {
  if (!FStarted || FFinished || FResult.Solved || !FSearch) return;
  const TFaultSearch::TStep step = FSearch->Read(black, red);
  FResult.Readings.push_back({FClock.Now() - FStart, FMeter->PointName(black), FMeter->PointName(red),
                              step.Reading.Text(), step.Narrowed});
  FResult.FewestReadings = FSearch->FewestReadings();
  const int budget = FExercise.MeasuringBudget();
  // With a budget of 12 the 13th reading sets the flag, which then blocks solving until the next
  // Start; -1 means no limit.
  if (budget >= 0 && int(FResult.Readings.size()) > budget) FResult.OverBudget = true;
}

void TExerciseMarker::FaultChanged(std::string_view by, std::string_view change) {
  if (!FStarted || FFinished) return;
  // The report splits this at its first two blanks, so `by` must not contain one.
  FResult.FaultChanges.push_back(std::to_string(FClock.Now() - FStart) + ' ' + std::string(by) + ' ' +
                                 std::string(change));
}

void TExerciseMarker::Action() {
  if (FStarted && !FFinished && !FResult.Solved) ++FResult.Actions;
}

void TExerciseMarker::Name(std::string_view element) {
  if (!FStarted || FFinished || FResult.Solved) return;
  Action();
  const auto& faulty = FExercise.ToName();
  auto& list = std::find(faulty.begin(), faulty.end(), element) != faulty.end() ? FResult.Named : FResult.WronglyNamed;
  // Naming an element again still counts as an action but is listed once.
  if (std::find(list.begin(), list.end(), element) == list.end()) list.emplace_back(element);
  Check();
}

bool TExerciseMarker::Check() {
  if (!FStarted || FFinished || FResult.Solved) return FResult.Solved;
  const bool allNamed = FResult.Named.size() == FExercise.ToName().size();
  const bool allReached = std::all_of(FExercise.Goals().begin(), FExercise.Goals().end(),
                                      [](const TStateGoal& g) { return g.Holds(); });
  const bool fewWrong = int(FResult.WronglyNamed.size()) <= FExercise.WrongNamesAllowed();
  if (allNamed && allReached && fewWrong && !FResult.OverBudget) {
    FResult.Solved = true;
    FResult.TimeMs = FClock.Now() - FStart;
  }
  return FResult.Solved;
}

TExerciseResult TExerciseMarker::Result() const {
  TExerciseResult r = FResult;
  if (!r.Solved && !FFinished) r.TimeMs = FStarted ? FClock.Now() - FStart : 0;
  r.Mark = TExerciseResult::MarkOf(r.Solved, int(r.Readings.size()), r.FewestReadings, int(r.WronglyNamed.size()));
  return r;
}

// Naming is left out because Name counts its own action; listing it here would count it twice.
bool TExerciseMarker::IsAction(std::string_view command) {
  return command != "wait" && command != "state" && command != "snapshot" && command != "name" &&
         command != "measure";
}

bool TExerciseMarker::IsInstructorCommand(std::string_view command) {
  return command == "fault" || command == "repair";
}

bool TExerciseMarker::WritesFile(std::string_view command) { return command == "snapshot"; }

}  // namespace karvelin
