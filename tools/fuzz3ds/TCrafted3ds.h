#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace karvelin {

// 3DS files made to hurt a reader that trusts them: deep or wide keyframer
// hierarchies, many materials, objects or faces, vertices laid out so that
// smoothing compares each with all others, chunks and lists that declare more
// than the file holds, long runs of chunks the reader recurses over, a file
// far too large. Each kind is made at any size N; the fuzz tool makes them at
// the sizes that froze or crashed the program, the tests at small sizes.
class TCrafted3ds {
 public:
  struct TFile {
    std::string Kind;
    std::size_t N = 0;
    std::string Bytes;
    // The file is this long: past Bytes it is a hole of zeros (0: just Bytes).
    std::uintmax_t SparseSize = 0;
    // The reason it must be refused for, or empty when it must load.
    std::string Expected;
  };

  // The kinds, by name.
  static std::vector<std::string> Kinds();
  // The kind at size N, with the refusal it gets under the reader's limits.
  static TFile Make(const std::string& kind, std::size_t n);
  // Each kind at the size of a known attack, and at the largest size that
  // loads.
  static std::vector<TFile> Attacks();
  static std::vector<TFile> AtTheLimits();
  // Writes the file (sparse where it has a hole).
  static void Write(const TFile& file, const std::string& path);

  // A small sound model: one material, one object with one triangle.
  static std::string SmallModel();
};

}  // namespace karvelin
