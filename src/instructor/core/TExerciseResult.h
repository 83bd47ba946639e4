#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace karvelin {

// How a trainee did: solved or not, the time from taking over to solving it
// (or to the end), the operator actions taken (namings included), what was
// named as faulty, rightly and wrongly, the meter's readings in order with
// the fewest a halving search needed, and the mark.
struct TExerciseResult {
  struct TMeasurement {
    std::int64_t TimeMs;  // from the hand-over
    std::string Black, Red, Value;
    bool Narrowed;        // it told something the readings before had not
  };

  bool Solved = false;
  std::int64_t TimeMs = 0;
  int Actions = 0;
  std::vector<std::string> Named;
  std::vector<std::string> WronglyNamed;
  std::vector<TMeasurement> Readings;
  // What a halving search needed from the state of the first reading; 0 when
  // the fault is no open circuit a meter could find there, or nothing was measured.
  int FewestReadings = 0;
  bool OverBudget = false;  // more readings than the exercise allows
  // Every change of a fault after the hand-over, in order: "TIME BY fault
  // NAME KIND" or "TIME BY repair NAME", TIME in ms from the hand-over, BY
  // who made it (instructor, script).
  std::vector<std::string> FaultChanges;
  int Mark = 2;             // 5 (best) to 2 (not solved)

  int Narrowing() const;
  // The mark: 2 unless solved; 5 for no more readings than the fewest and
  // one, 4 for up to twice the fewest and one, 3 for more; each element
  // named wrongly takes one off, down to 3.
  static int MarkOf(bool solved, int readings, int fewest, int wronglyNamed);

  static constexpr const char* CsvHeader =
      "script,solved,time_ms,actions,named_wrongly,readings,narrowing,fewest_readings,mark";
  // One CSV row: the script's name, true/false, the time, the actions, the
  // wrongly named elements separated by blanks, the readings taken, those
  // that narrowed the search, the fewest needed, the mark.
  std::string CsvLine(const std::string& script) const;
};

}  // namespace karvelin
