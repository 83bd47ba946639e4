#pragma once
#include <ostream>

namespace karvelin {

// What `karvelin-sim --help` prints: the command line, the script language
// (every command of the table, with what it does), the log and the exit
// status.
class TScenarioHelp {
 public:
  static void Write(std::ostream& out);
};

}  // namespace karvelin
