/*
 * Picks the data folder by looking for a Dvig folder in each candidate.
 */
#include "TDataFolder.h"

#include <filesystem>
#include <system_error>

#ifndef KARVELIN_DATA_FROM_BINDIR
#define KARVELIN_DATA_FROM_BINDIR "../share/karvelin"
#endif

namespace karvelin {

const char* const TDataFolder::InstalledRelativeToPrograms = KARVELIN_DATA_FROM_BINDIR;

namespace {

bool HoldsModels(const std::filesystem::path& folder) {
  // With an error code, a folder that cannot be examined counts as absent instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_directory(folder / "Dvig", ignored);
}

}  // namespace

std::string TDataFolder::Find(const std::string& programFolder) {
  const std::filesystem::path beside(programFolder);
  if (HoldsModels(beside)) return programFolder;
  // From /opt/k/bin the default gives /opt/k/share/karvelin; the path is tidied as text, without
  // following links.
  const std::filesystem::path installed = (beside / InstalledRelativeToPrograms).lexically_normal();
  if (HoldsModels(installed)) return installed.string();
  return programFolder;
}

}  // namespace karvelin
