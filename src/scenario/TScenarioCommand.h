#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "TScriptText.h"

namespace karvelin {

class TElementCatalog;
enum class TElementKind;
struct TScenarioContext;
struct TScenarioStep;

// A command of the scenario language: its name, how many words follow it,
// how those words are checked and how the command runs. The language is the
// table of these rows; a new command is one more row.
class TScenarioCommand {
 public:
  using TParse = TScriptText (*)(std::span<const std::string_view> args,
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
  // Text from outside (a script, a file name) as messages show it: control
  // characters, other unprintable characters and bytes that are not UTF-8
  // written as \xNN, and cut after `maxChars` characters with "...", so that
  // a message stays one short readable line.
  static std::string Printable(std::string_view text, std::size_t maxChars = MaxQuoted);
  // A word of a script as messages show it: quoted and Printable.
  static std::string Quoted(std::string_view word);
  // An element's kind with its article, as a message names it ("a check box").
  static TScriptText KindWithArticle(TElementKind kind);
  static constexpr std::size_t MaxQuoted = 100;
  // The largest wait a script may ask for, in ms: 100 hours of virtual time,
  // which an idle circuit runs through in well under a minute.
  static constexpr std::int64_t MaxWait = 360'000'000;
};

}  // namespace karvelin
