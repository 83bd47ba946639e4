#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace karvelin {

// How a trainee did: solved or not, the time from taking over to solving it
// (or to the end), the operator actions taken (namings included), and what
// was named as faulty, rightly and wrongly.
struct TExerciseResult {
  bool Solved = false;
  std::int64_t TimeMs = 0;
  int Actions = 0;
  std::vector<std::string> Named;
  std::vector<std::string> WronglyNamed;

  static constexpr const char* CsvHeader = "script,solved,time_ms,actions,named_wrongly";
  // One CSV row: the script's name, true/false, the time, the actions, the
  // wrongly named elements separated by blanks.
  std::string CsvLine(const std::string& script) const;
};

}  // namespace karvelin
