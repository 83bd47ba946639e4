/*
 * Finds the module file from the running program's own folder, loads it and asks its entry point
 * for the reader. No state is kept here between calls. A failed link read, load or entry lookup
 * ends in std::runtime_error.
 */
#include "TModelReaderModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "TModelReader.h"

#ifndef KARVELIN_MODULES_FROM_BINDIR
#define KARVELIN_MODULES_FROM_BINDIR "../lib/karvelin"
#endif

namespace karvelin {

const char* const TModelReaderModule::InstalledRelativeToPrograms = KARVELIN_MODULES_FROM_BINDIR;

std::string TModelReaderModule::Find(const std::string& programFolder) {
  const std::filesystem::path beside = std::filesystem::path(programFolder) / FileName;
  // With an error code the checks below do not throw: a place that cannot be examined counts as
  // not there.
  std::error_code ignored;
  if (std::filesystem::is_regular_file(beside, ignored)) return beside.string();
  const std::filesystem::path installed =
      (std::filesystem::path(programFolder) / InstalledRelativeToPrograms / FileName).lexically_normal();
  if (std::filesystem::is_regular_file(installed, ignored)) return installed.string();
  return beside.string();
}

const TModelReader& TModelReaderModule::Open() {
  std::error_code error;
  // On Linux this link names the running executable, so neither the working directory nor argv[0]
  // affects the search.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("the model reader cannot be found: " + error.message());
  const std::string module = Find(program.parent_path().string());
  // Opened again on every call: once loaded, the dynamic linker hands back
  // the same module at once, and RTLD_NODELETE keeps it when the handle is
  // closed, so the reader returned stays valid.
  void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    // Called once and kept, since dlerror clears its message when read and may return null.
    const char* why = ::dlerror();
    throw std::runtime_error("the model reader cannot be loaded: " +
                             std::string(why ? why : module.c_str()));
  }
  void* entry = ::dlsym(handle, KARVELIN_MODEL_READER_ENTRY);
  const TModelReader* reader =
      entry ? reinterpret_cast<TKarvelinModelReaderEntry>(entry)() : nullptr;
  ::dlclose(handle);
  // Covers both a module without the entry point and an entry that returns null.
  if (!reader) throw std::runtime_error("the model reader " + module + " is not one of this program");
  return *reader;
}

}  // namespace karvelin
