#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "TGLLibMaterial.h"

namespace karvelin {

// Materials shared by the meshes of a scene. Meshes refer to materials by their
// index, which stays valid for the life of the library: materials are only ever
// added.
class TGLMaterialLibrary {
 public:
  std::size_t Count() const { return FMaterials.size(); }
  const TGLLibMaterial& Material(std::size_t i) const { return FMaterials.at(i); }
  // The index of the material of that name, or -1.
  int IndexOf(std::string_view name) const;
  // Adds the material and returns its index. A material of the same name that
  // is already there is kept and its index returned, so a model file loaded
  // twice does not add its materials twice.
  int Add(const TGLLibMaterial& material);

  // Folders in which textures are looked for, separated by ";".
  const std::string& TexturePaths() const { return FTexturePaths; }
  void SetTexturePaths(std::string paths) { FTexturePaths = std::move(paths); }

 private:
  std::vector<TGLLibMaterial> FMaterials;
  std::string FTexturePaths;
};

}  // namespace karvelin
