#pragma once
#include <vector>

#include "TGLLibMaterial.h"
#include "TGLMeshObject.h"

namespace karvelin {

// What a model reader makes of a file: its materials and its triangle meshes.
// A face group's MaterialIndex indexes Materials, or is -1. A material the
// file gives no name has an empty Name.
struct TModelContents {
  std::vector<TGLLibMaterial> Materials;
  std::vector<TGLMeshObject> Meshes;
};

}  // namespace karvelin
