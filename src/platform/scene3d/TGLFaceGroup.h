#pragma once
#include <cstdint>
#include <vector>

namespace karvelin {

// Triangles of a mesh object that share one material: three vertex indices per
// triangle. MaterialIndex is an index into the mesh's material library, or -1
// for the object's own colour.
struct TGLFaceGroup {
  int MaterialIndex = -1;
  std::vector<std::uint32_t> Indices;
};

}  // namespace karvelin
