#pragma once
#include <string>

namespace karvelin {

class TModelReader;

// The module that reads model files (karvelin-model-reader.so). It is looked
// for beside the running program (the build tree, where programs and tests
// sit together), then in the installed module folder found relative to the
// program's folder; no environment variable or other outside input chooses
// what code is loaded.
class TModelReaderModule {
 public:
  static constexpr const char* FileName = "karvelin-model-reader.so";
  // The installed module folder relative to the programs' folder
  // ("../lib/karvelin" for the standard layout).
  static const char* const InstalledRelativeToPrograms;

  // The module file for a program in `programFolder`: beside it if there,
  // else the installed one if there, else the path beside it (so that the
  // message about a missing module names the build tree's place).
  static std::string Find(const std::string& programFolder);

  // The reader of the module that belongs to the running program, loading
  // the module on first use; it stays loaded for the life of the process.
  // Throws std::runtime_error with the reason when it cannot be loaded.
  static const TModelReader& Open();
};

}  // namespace karvelin
