#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace karvelin {

// A look at a 3DS file before the reader (assimp 5.2) gets it. That reader
// trusts what a file declares: it follows a keyframer hierarchy of any depth by
// recursion, reads the chunks ahead of a colour by recursion, looks each mesh's
// materials up in a list, and smooths normals by comparing every vertex with
// all others at about the same distance along one fixed direction, which a file
// can arrange for all of its vertices. The walk goes down the chunk tree the way
// the reader does, refuses what our models never come near (each limit is many
// times what the generated models hold), counts the comparisons the reader's
// smoothing would make, and cuts the keyframer section out: the meshes are
// placed as the file stores them, which is where our models' nodes put them.
// The walk's own work is linear in the file's size (plus a sort of the vertices).
class T3dsChunkWalk {
 public:
  static constexpr std::size_t cMaxChunks = 4096;
  static constexpr std::size_t cMaxMaterials = 64;
  static constexpr std::size_t cMaxObjects = 64;
  static constexpr std::size_t cMaxFaces = 32768;
  static constexpr std::size_t cMaxKeyframerNodes = 64;
  static constexpr unsigned cMaxKeyframerLevels = 16;
  static constexpr std::uint64_t cMaxSmoothingComparisons = 8'000'000;

  explicit T3dsChunkWalk(std::span<const char> file);

  // Why the reader must not have the file, or empty.
  const std::string& Refusal() const { return FRefusal; }
  bool Accepted() const { return FRefusal.empty(); }
  // The file as the reader is to get it: without its keyframer section. Empty
  // when the file is refused.
  const std::vector<char>& ForReader() const { return FForReader; }

  // The work counted: chunk headers read, and vertex comparisons the reader's
  // smoothing would make in its costlier pass (as far as the walk went).
  std::size_t Chunks() const { return FChunks; }
  std::uint64_t SmoothingComparisons() const { return FSmoothingComparisons; }

 private:
  struct TChunk {
    std::uint16_t Id;
    std::size_t Data;  // where the chunk's contents begin
    std::size_t End;   // one past its last byte
  };
  struct TMesh {
    std::vector<double> Positions;  // x, y, z of each vertex
    std::vector<std::uint32_t> Corners;  // three vertex indices per face
    std::size_t TexCoords = 0;
  };

  template <typename F>
  void Children(std::size_t from, std::size_t end, F&& each);
  void Editor(const TChunk& c);
  void Object(const TChunk& c);
  void TriMesh(const TChunk& c);
  void ColourHolder(const TChunk& c);
  void Keyframer(const TChunk& c);
  std::size_t ListEnd(const TChunk& c, std::size_t itemBytes) const;
  std::uint16_t U16(std::size_t at) const;
  float F32(std::size_t at) const;
  void EstimateSmoothing();
  [[noreturn]] static void Refuse(std::string why);

  std::span<const char> FFile;
  std::string FRefusal;
  std::vector<char> FForReader;
  std::vector<TChunk> FCutOut;
  std::vector<double> FCorners;  // x, y, z of each face corner, as the reader unshares them
  std::size_t FChunks = 0, FMaterials = 0, FObjects = 0, FFaces = 0, FNodes = 0;
  std::uint64_t FSmoothingComparisons = 0;
};

}  // namespace karvelin
