#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "TBitmap.h"
#include "TGreyBitmap.h"

namespace karvelin {

// PNG reading and writing for TBitmap. Every colour type is read (greys and
// palettes are expanded, 16-bit samples reduced, alpha composited over white);
// pictures are written as 8-bit RGB. Failures return false and put a one-line
// reason into `error`; `out` is then left as it was.
class TPngFile {
 public:
  // Pictures larger than this many pixels are refused rather than allocated.
  static constexpr std::uint64_t MaxPixels = std::uint64_t(1) << 26;

  static bool Decode(std::span<const std::uint8_t> bytes, TBitmap& out, std::string& error);
  // An 8-bit grey picture (the circuit sheet) read as it is; any other kind
  // is refused.
  static bool DecodeGrey(std::span<const std::uint8_t> bytes, TGreyBitmap& out, std::string& error);
  static bool Encode(const TBitmap& bitmap, std::vector<std::uint8_t>& out, std::string& error);

  static bool Read(const std::string& path, TBitmap& out, std::string& error);
  // Writes to a temporary file beside `path` and renames it into place, so a
  // reader never sees a half-written picture; on failure (a full disk, an I/O
  // error) nothing is left behind. A symbolic link is followed and the file it
  // names is replaced; an existing target that is not a regular file (a
  // device, a named pipe, a socket, a folder) is refused and left untouched.
  static bool Write(const std::string& path, const TBitmap& bitmap, std::string& error);
};

}  // namespace karvelin
