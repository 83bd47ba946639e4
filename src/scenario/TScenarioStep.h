#pragma once
#include <cstdint>
#include <string>

namespace karvelin {

class TComponent;
class TScenarioCommand;

// One checked line of a script, ready to run.
struct TScenarioStep {
  int Line = 0;
  const TScenarioCommand* Command = nullptr;
  // The element the line names, if any (of the window the script was checked
  // against).
  TComponent* Element = nullptr;
  // Milliseconds, 1/0 for on/off, an item index or a track bar position.
  std::int64_t Number = 0;
  // A second number: the red lead's point of a reading (Number the black's).
  int Other = 0;
  // A file name, for commands that write one.
  std::string Text;
};

}  // namespace karvelin
