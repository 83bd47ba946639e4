/*
 * Keeps the materials in a list and, beside it, a map from name to index; adding asks the map
 * first, so the first material of a name wins and later ones are dropped.
 */
#include "TGLMaterialLibrary.h"

namespace karvelin {

int TGLMaterialLibrary::IndexOf(std::string_view name) const {
  const auto it = FIndexByName.find(name);
  return it == FIndexByName.end() ? -1 : it->second;
}

int TGLMaterialLibrary::Add(const TGLLibMaterial& material) {
  const int existing = IndexOf(material.Name);
  if (existing >= 0) return existing;
  FMaterials.push_back(material);
  const int index = static_cast<int>(FMaterials.size() - 1);
  try {
    FIndexByName.emplace(material.Name, index);
  } catch (...) {
    FMaterials.pop_back();  // the list and the index agree whatever happens
    throw;
  }
  return index;
}

}  // namespace karvelin
