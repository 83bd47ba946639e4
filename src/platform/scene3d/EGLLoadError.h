#pragma once
#include <stdexcept>
#include <string>

namespace karvelin {

// A model file that could not be loaded: which file, and why.
class EGLLoadError : public std::runtime_error {
 public:
  EGLLoadError(const std::string& fileName, const std::string& reason)
      : std::runtime_error("Cannot load \"" + fileName + "\": " + reason),
        FFileName(fileName),
        FReason(reason) {}

  const std::string& FileName() const { return FFileName; }
  const std::string& Reason() const { return FReason; }

 private:
  std::string FFileName;
  std::string FReason;
};

}  // namespace karvelin
