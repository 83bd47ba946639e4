#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace karvelin {

class TElementCatalog;
struct TScenarioContext;
struct TScenarioStep;

// A command of the scenario language: its name, how many words follow it,
// how those words are checked and how the command runs. The language is the
// table of these rows; a new command is one more row.
class TScenarioCommand {
 public:
  using TParse = std::string (*)(std::span<const std::string_view> args,
                                 const TElementCatalog& catalog, TScenarioStep& step);
  using TRun = void (*)(const TScenarioStep& step, TScenarioContext& context);

  std::string_view Name;
  std::string_view Usage;
  std::size_t ArgCount;
  // Checks the arguments and fills the step; returns what is wrong, or an
  // empty text. May be null for a command without arguments.
  TParse Parse;
  TRun Run;

  static std::span<const TScenarioCommand> Table();
  static const TScenarioCommand* Find(std::string_view name);
  // A word of a script as messages show it: quoted, control characters
  // replaced, so that a message stays one readable line.
  static std::string Quoted(std::string_view word);
  // The largest wait a script may ask for, in ms (about 31 years).
  static constexpr std::int64_t MaxWait = 1'000'000'000'000;
};

}  // namespace karvelin
