#pragma once
#include <string>

namespace karvelin {

// Where the programs find their data (the 3D model folders Dvig/ and Rele/,
// and any other data folder): beside the program file in the build tree; in
// the installed data folder (share/karvelin, found relative to the program's
// bin folder, so an installation works wherever its prefix is).
class TDataFolder {
 public:
  // `programFolder`: the folder that holds the running program file. The
  // folder beside the program wins when it holds the models; otherwise the
  // installed data folder when it does; otherwise the program's folder, so
  // that a message about missing models names the classic place.
  static std::string Find(const std::string& programFolder);
  // The installed data folder, relative to the folder of the installed
  // programs ("../share/karvelin" for the standard layout).
  static const char* const InstalledRelativeToPrograms;
};

}  // namespace karvelin
