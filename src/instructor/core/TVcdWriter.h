#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace karvelin {

class TTimingRecorder;

// Writes a timing recording as a value change dump (IEEE 1364), the format
// waveform viewers open: one 1-bit wire a row, 0/1 for the row's levels and
// x while an armature or blade travels, time in milliseconds of the virtual
// clock. Each relay is a scope holding its coil, armatures and contacts.
class TVcdWriter {
 public:
  // All rows, or only these (indexes into the recorder's signals, in order).
  static void Write(std::ostream& out, const TTimingRecorder& recorder,
                    const std::vector<std::size_t>& rows = {});
  // Writes the file whole or not at all, as TFileReplace does (a device or
  // a pipe in its place is refused, a link followed); false with a message
  // in `error` when it cannot.
  static bool WriteFile(const std::string& path, const TTimingRecorder& recorder, std::string& error,
                        const std::vector<std::size_t>& rows = {});
  // The short identifier of the n-th wire: printable characters ! to ~.
  static std::string Identifier(std::size_t n);
};

}  // namespace karvelin
