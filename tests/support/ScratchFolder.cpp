/*
 * Keeps the folder in a function-local static object, whose constructor runs once, on the first
 * call, and whose destructor clears up at exit.
 */
#include "ScratchFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace karvelin {

namespace {

struct TScratch {
  std::filesystem::path Dir;
  TScratch() {
    // mkdtemp writes the name it chose over the X's, so the string must be modifiable.
    std::string pattern = (std::filesystem::temp_directory_path() / "karvelin-test.XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder in " + pattern);
    Dir = pattern;
  }
  ~TScratch() {
    // With an error code remove_all reports failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(Dir, ignored);
  }
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static const TScratch scratch;
  return scratch.Dir;
}

}  // namespace karvelin
