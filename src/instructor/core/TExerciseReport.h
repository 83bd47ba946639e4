#pragma once
#include <functional>
#include <string>
#include <vector>

#include "TExerciseResult.h"

namespace karvelin {

// A trainee's result as a page an instructor can file or print: the
// exercise, the trainee, the verdict, time, actions and namings, the meter's
// readings in order (which narrowed the search, which repeated what was
// known), the fewest a halving search needed, the mark, and every fault set
// or repaired during the attempt with its time and who did it. Every text from
// outside is escaped.
class TExerciseReport {
 public:
  struct TLabels {
    std::string Heading, Trainee, Exercise, Task, Result, Solved, NotSolved, Time, Actions, Named, NamedWrongly,
        Nothing, Date;
    // The readings' table: its heading, the columns (time, black lead, red
    // lead, value, what the reading did), the two verdicts of a reading.
    std::string Readings, At, Black, Red, Value, Told, Narrowed, Repeated;
    std::string Fewest, Mark, OverBudget;
    // The fault changes' table: its heading, the column of who made each, and
    // their names (instructor, script, the exercise itself).
    std::string FaultChanges, By, ByInstructor, ByScript, ByExercise;
    // How the page names what the attempt records by identifiers: an element
    // named as faulty, a point of the meter's leads, a change of faults
    // ("fault SP_K1 front-open"); each as recorded when not given.
    std::function<std::string(const std::string&)> Element, Point, Change;
  };
  static std::string Html(const TLabels& labels, const std::string& trainee, const std::string& title,
                          const std::string& task, const TExerciseResult& result, const std::string& date);
  static std::string Escape(const std::string& text);
  // 83 s as "1:23.456".
  static std::string Duration(std::int64_t ms);
};

}  // namespace karvelin
