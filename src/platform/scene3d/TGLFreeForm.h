#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "TGLMeshObject.h"
#include "TGLSceneObject.h"

namespace karvelin {

class TGLMaterialLibrary;

// A mesh loaded from a model file. An empty mesh draws nothing; posing it is
// harmless.
class TGLFreeForm : public TGLSceneObject {
 public:
  using TGLSceneObject::TGLSceneObject;

  // The library that receives the materials of loaded files; without one the
  // faces are drawn in the object's colour.
  TGLMaterialLibrary* MaterialLibrary() const { return FMaterialLibrary; }
  void SetMaterialLibrary(TGLMaterialLibrary* library) { FMaterialLibrary = library; }

  // The largest model file read; a model of ours is a hundredth of it.
  static constexpr std::size_t cMaxFileBytes = std::size_t(8) << 20;

  // Replaces the mesh with the contents of the file. The reader is chosen by the
  // file name's extension. A file that is missing, empty, unreadable, too large,
  // corrupt or beyond the limits of T3dsChunkWalk throws EGLLoadError naming the
  // file and the reason (and nothing else), and leaves the mesh empty.
  void LoadFromFile(const std::string& fileName);
  void Clear() { FMeshObjects.clear(); }

  const std::vector<TGLMeshObject>& MeshObjects() const { return FMeshObjects; }
  bool Empty() const { return FMeshObjects.empty(); }
  std::size_t TriangleCount() const;
  // The box around all vertices, in the object's own frame; false when empty.
  bool BoundingBox(TVector3& min, TVector3& max) const;

 private:
  std::vector<TGLMeshObject> ReadMeshes(const std::string& fileName);

  TGLMaterialLibrary* FMaterialLibrary = nullptr;
  std::vector<TGLMeshObject> FMeshObjects;
};

}  // namespace karvelin
