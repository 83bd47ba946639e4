/*
 * Turns a finished result into a CSV row and computes the mark. CsvLine writes the stored Mark, so
 * it must have been set beforehand.
 */
#include "TExerciseResult.h"

#include <sstream>

#include "TEventLog.h"

namespace karvelin {

std::string TExerciseResult::CsvLine(const std::string& script) const {
  std::ostringstream out;
  TEventLog::WriteField(out, script);
  out << ',' << (Solved ? "true" : "false") << ',' << TimeMs << ',' << Actions << ',';
  std::string wrong;
  for (const std::string& name : WronglyNamed) wrong += (wrong.empty() ? "" : " ") + name;
  TEventLog::WriteField(out, wrong);
  out << ',' << Readings.size() << ',' << Narrowing() << ',' << FewestReadings << ',' << Mark;
  return out.str();
}

int TExerciseResult::Narrowing() const {
  int n = 0;
  for (const TMeasurement& m : Readings) n += m.Narrowed;
  return n;
}

// With a fewest of 3, up to 4 readings give 5, up to 7 give 4, and 8 or more give 3. One wrong
// name turns a 5 into a 4.
int TExerciseResult::MarkOf(bool solved, int readings, int fewest, int wronglyNamed) {
  if (!solved) return 2;
  int mark = readings <= fewest + 1 ? 5 : readings <= 2 * fewest + 1 ? 4 : 3;
  mark -= wronglyNamed;
  return mark < 3 ? 3 : mark;
}

}  // namespace karvelin
