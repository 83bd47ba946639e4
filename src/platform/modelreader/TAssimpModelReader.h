#pragma once
#include <string>

#include "TModelReader.h"

namespace karvelin {

// The model reader of the module: the file's bytes go through assimp's reader
// for the extension, triangulated, with normals worked out afresh.
class TAssimpModelReader final : public TModelReader {
 public:
  TAssimpModelReader();
  bool Reads(const std::string& extension) const override;
  bool Read(const std::vector<char>& bytes, const std::string& extension,
            const std::string& shownName, TModelContents& out,
            std::string& error) const override;

 private:
  // The extensions assimp reads, "*.3ds;*.obj;...", asked once: making an
  // importer sets up every reader it has.
  std::string FExtensions;
};

}  // namespace karvelin
