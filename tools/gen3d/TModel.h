#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "TModelMaterial.h"
#include "TModelMesh.h"

namespace karvelin {

// One model file to generate: its name within its folder, materials and meshes,
// in the part's own frame (up axis = Y, the axis the part turns about).
struct TModel {
  std::string FileName;
  std::vector<TModelMaterial> Materials;
  std::vector<TModelMesh> Meshes;

  std::size_t TriangleCount() const {
    std::size_t n = 0;
    for (const TModelMesh& m : Meshes) n += m.Indices.size() / 3;
    return n;
  }
};

}  // namespace karvelin
