// The model reader module: where a program finds it, and what a program gets
// when it is not there (a clean load error, start-up goes on).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "EGLLoadError.h"
#include "ScratchFolder.h"
#include "TGLFreeForm.h"
#include "TModelReaderModule.h"

namespace karvelin {
namespace {

namespace fs = std::filesystem;

constexpr const char* cChildVariable = "KARVELIN_TEST_WITHOUT_READER";

void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

TEST(ModelReaderModule, FoundBesideTheProgramThenInTheInstalledFolder) {
  struct TCase {
    const char* What;
    bool Beside, Installed;
    const char* Expected;  // relative to the case's folder
  };
  const std::string installed =
      (fs::path("bin") / TModelReaderModule::InstalledRelativeToPrograms / TModelReaderModule::FileName)
          .lexically_normal()
          .string();
  const std::string beside = std::string("bin/") + TModelReaderModule::FileName;
  const TCase cases[] = {
      {"build tree", true, false, beside.c_str()},
      {"both: the program's own wins", true, true, beside.c_str()},
      {"installed", false, true, installed.c_str()},
      {"neither: the message names the place beside", false, false, beside.c_str()},
  };
  int n = 0;
  for (const TCase& c : cases) {
    const fs::path root = ScratchFolder() / ("find-" + std::to_string(n++));
    fs::create_directories(root / "bin");
    if (c.Beside) Touch(root / "bin" / TModelReaderModule::FileName);
    if (c.Installed) Touch(root / installed);
    EXPECT_EQ(TModelReaderModule::Find((root / "bin").string()), (root / c.Expected).string()) << c.What;
  }
}

// In the copy of this test program that MissingModule makes in a folder with
// no reader beside it: a load gives one clean error and an empty mesh.
void LoadWithoutTheModule() {
  const fs::path model = ScratchFolder() / "part.3ds";
  std::ofstream(model) << "MM";
  TGLFreeForm mesh;
  try {
    mesh.LoadFromFile(model.string());
    ADD_FAILURE() << "loaded without a reader";
  } catch (const EGLLoadError& e) {
    EXPECT_EQ(e.FileName(), model.string());
    EXPECT_EQ(e.Reason().rfind("the model reader cannot be loaded: ", 0), 0u) << e.Reason();
  }
  EXPECT_TRUE(mesh.Empty());
}

TEST(ModelReaderModule, MissingModule) {
  if (std::getenv(cChildVariable)) return LoadWithoutTheModule();
  const fs::path folder = ScratchFolder() / "alone";
  fs::create_directories(folder);
  const fs::path copy = folder / "test_copy";
  fs::copy_file(fs::read_symlink("/proc/self/exe"), copy);
  ASSERT_FALSE(fs::exists(TModelReaderModule::Find(folder.string())));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv(cChildVariable, "1", 1);
    execl(copy.c_str(), copy.c_str(), "--gtest_filter=ModelReaderModule.MissingModule", nullptr);
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the copy crashed";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace karvelin
