#pragma once
#include <string>
#include <vector>

#include "TGLFaceGroup.h"
#include "TVector3f.h"

namespace karvelin {

// One mesh of a free-form object: vertices with a normal each, and the triangles
// grouped by material.
struct TGLMeshObject {
  std::string Name;
  std::vector<TVector3f> Vertices;
  std::vector<TVector3f> Normals;
  std::vector<TGLFaceGroup> FaceGroups;
};

}  // namespace karvelin
