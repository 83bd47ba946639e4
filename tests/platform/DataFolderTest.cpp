// Where the programs find their models: beside themselves in the build tree,
// in share/karvelin relative to bin/ once installed under any prefix.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "ScratchFolder.h"
#include "TDataFolder.h"

namespace karvelin {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, BesideTheProgramThenTheInstalledFolderThenTheClassicPlace) {
  EXPECT_STREQ(TDataFolder::InstalledRelativeToPrograms, "../share/karvelin");
  const fs::path root = ScratchFolder() / "data_folder";
  const struct {
    const char* Name;
    std::initializer_list<const char*> Folders;  // made under root
    const char* Found;                            // relative to root
  } cases[] = {
      {"build tree", {"prefix/bin/Dvig"}, "prefix/bin"},
      {"installed", {"prefix/bin", "prefix/share/karvelin/Dvig"}, "prefix/share/karvelin"},
      {"both: the build tree wins", {"prefix/bin/Dvig", "prefix/share/karvelin/Dvig"}, "prefix/bin"},
      {"neither: the classic place", {"prefix/bin", "prefix/share/karvelin"}, "prefix/bin"},
  };
  for (const auto& c : cases) {
    fs::remove_all(root);
    for (const char* f : c.Folders) fs::create_directories(root / f);
    EXPECT_EQ(fs::path(TDataFolder::Find((root / "prefix/bin").string())), root / c.Found) << c.Name;
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace karvelin
