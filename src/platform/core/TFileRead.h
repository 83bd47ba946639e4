#pragma once
#include <cstddef>
#include <string>

#include "TFileError.h"

namespace karvelin {

// Reads a whole file that comes from outside the program. Only a regular
// file is read (a symbolic link is followed): a named pipe would hold the
// reader until some other program writes, a device might never end. A file
// longer than `maxSize` bytes is refused without being read whole.
class TFileRead {
 public:
  static bool Read(const std::string& path, std::size_t maxSize, std::string& text, TFileError& error);
};

}  // namespace karvelin
