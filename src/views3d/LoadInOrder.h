#pragma once
#include <filesystem>
#include <optional>
#include <span>

#include "EGLLoadError.h"
#include "TGLFreeForm.h"

namespace karvelin {

struct TMeshFile {
  TGLFreeForm* Mesh;
  const char* FileName;
};

// Loads each mesh from folder/FileName, one after the other. The first file that
// cannot be read ends the loading: its error is returned and the meshes after it
// are left as they were.
std::optional<EGLLoadError> LoadInOrder(std::span<const TMeshFile> files,
                                        const std::filesystem::path& folder);

}  // namespace karvelin
