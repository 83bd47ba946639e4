#include "LoadInOrder.h"

namespace karvelin {

std::optional<EGLLoadError> LoadInOrder(std::span<const TMeshFile> files,
                                        const std::filesystem::path& folder) {
  for (const TMeshFile& f : files) {
    try {
      f.Mesh->LoadFromFile((folder / f.FileName).string());
    } catch (const EGLLoadError& e) {
      return e;
    }
  }
  return std::nullopt;
}

}  // namespace karvelin
