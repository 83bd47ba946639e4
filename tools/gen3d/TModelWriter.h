#pragma once
#include <string>

#include "TModel.h"

namespace karvelin {

// Writes a model as a 3DS file. 3DS files are Z-up and readers turn them to
// Y-up on loading, so the writer turns the model the other way: what a reader
// gets back is the model's own frame.
class TModelWriter {
 public:
  // Throws std::runtime_error when the file cannot be written.
  static void Write(const TModel& model, const std::string& fileName);
};

}  // namespace karvelin
