#include "LoadInOrder.h"

#include <exception>

namespace karvelin {

std::optional<EGLLoadError> LoadInOrder(std::span<const TMeshFile> files,
                                        const std::filesystem::path& folder) {
  for (const TMeshFile& f : files) {
    const std::string fileName = (folder / f.FileName).string();
    try {
      f.Mesh->LoadFromFile(fileName);
    } catch (const EGLLoadError& e) {
      return e;
    } catch (const std::exception& e) {
      // LoadFromFile gives nothing else; this is the last line before start-up.
      return EGLLoadError(fileName, e.what());
    }
  }
  return std::nullopt;
}

}  // namespace karvelin
