#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFolder.h"

namespace karvelin {

// A copy of the generated model folders (Dvig, Rele) in the test program's
// scratch folder, where a test may remove or spoil a file.
class ScratchModelFolder {
 public:
  enum class TDamage { Missing, Empty, Corrupt };

  ScratchModelFolder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("karvelin_views3d_") + info->test_suite_name() + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    FRoot = ScratchFolder() / name;
    std::filesystem::remove_all(FRoot);
    std::filesystem::create_directories(FRoot);
    for (const char* folder : {"Dvig", "Rele"}) {
      std::filesystem::copy(std::filesystem::path(KARVELIN_MODEL_ROOT) / folder, FRoot / folder,
                            std::filesystem::copy_options::recursive);
    }
  }
  ~ScratchModelFolder() { std::filesystem::remove_all(FRoot); }
  ScratchModelFolder(const ScratchModelFolder&) = delete;
  ScratchModelFolder& operator=(const ScratchModelFolder&) = delete;

  std::string Root() const { return FRoot.string(); }
  std::string PathOf(const std::string& folder, const std::string& file) const {
    return (FRoot / folder / file).string();
  }

  void Damage(const std::string& folder, const std::string& file, TDamage damage) {
    const std::filesystem::path p = FRoot / folder / file;
    switch (damage) {
      case TDamage::Missing: std::filesystem::remove(p); break;
      case TDamage::Empty: std::ofstream(p, std::ios::trunc); break;
      case TDamage::Corrupt: {
        // Keep the 3DS signature, make the main chunk claim far more bytes than there are.
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(2);
        f.write("\xFF\xFF\xFF\x7F", 4);
        break;
      }
    }
  }

 private:
  std::filesystem::path FRoot;
};

}  // namespace karvelin
