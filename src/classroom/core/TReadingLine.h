#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "TExerciseResult.h"

namespace karvelin {

// A meter's reading as a result carries it, one line of the result's body
// after the faults changed:
//
//   reading TIME BLACK RED VALUE narrowed|repeated
//
// TIME in ms from the hand-over, BLACK and RED the leads' points as the
// netlist names them, VALUE as the meter reads it ("24.00", "floating").
class TReadingLine {
 public:
  static std::string Write(const TExerciseResult::TMeasurement& reading);
  // Whether the line is meant as a reading (it may still be badly formed).
  static bool IsReading(std::string_view line);
  // The reading on a line; none when it is not one, or badly formed.
  static std::optional<TExerciseResult::TMeasurement> Read(std::string_view line);
};

}  // namespace karvelin
