#pragma once
#include <cstdint>
#include <vector>

#include "TVector3.h"

namespace karvelin {

// Triangles of one material of a generated model: three vertex indices each,
// wound counter-clockwise as seen from outside.
struct TModelMesh {
  int Material = 0;
  std::vector<TVector3> Vertices;
  std::vector<std::uint32_t> Indices;
};

}  // namespace karvelin
