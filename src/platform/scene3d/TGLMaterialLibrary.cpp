#include "TGLMaterialLibrary.h"

namespace karvelin {

int TGLMaterialLibrary::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < FMaterials.size(); ++i) {
    if (FMaterials[i].Name == name) return static_cast<int>(i);
  }
  return -1;
}

int TGLMaterialLibrary::Add(const TGLLibMaterial& material) {
  const int existing = IndexOf(material.Name);
  if (existing >= 0) return existing;
  FMaterials.push_back(material);
  return static_cast<int>(FMaterials.size() - 1);
}

}  // namespace karvelin
