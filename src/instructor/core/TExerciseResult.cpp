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
  return out.str();
}

}  // namespace karvelin
