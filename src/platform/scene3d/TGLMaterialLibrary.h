#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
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
  // Looked up by a name given as a string_view without making a string of it.
  struct TNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  std::vector<TGLLibMaterial> FMaterials;
  std::unordered_map<std::string, int, TNameHash, std::equal_to<>> FIndexByName;
  std::string FTexturePaths;
};

}  // namespace karvelin
