#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "TFileError.h"

namespace karvelin {

// Writes a whole file so that a reader never sees half of it: the bytes go to
// a temporary file beside the target, which is flushed to disk and renamed
// into place. On failure (a full disk, an I/O error) nothing is left behind
// and the target stays as it was. A symbolic link is followed and the file it
// names is replaced; an existing target that is not a regular file (a device,
// a named pipe, a socket, a folder) is refused and left untouched: renaming
// over it would destroy it, and writing into it would not give the file.
// A file replaced keeps its permissions; a new one gets those the user's
// umask gives. A file size limit (ulimit -f) fails the write like a full disk
// where the program ignores SIGXFSZ, as ours do.
class TFileReplace {
 public:
  // Returns false and puts a one-line reason into `error`.
  static bool Write(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);
  static bool Write(const std::string& path, std::span<const std::uint8_t> bytes, TFileError& error);
};

}  // namespace karvelin
