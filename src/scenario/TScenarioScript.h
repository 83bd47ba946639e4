#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TScenarioStep.h"
#include "TScriptText.h"

namespace karvelin {

class TElementCatalog;

// What is wrong with a script or an exercise file, at which line: Message in
// English, as karvelin-sim and the logs write it; Text, the same to be said
// in the reader's language.
struct TScenarioError {
  TScenarioError() = default;
  TScenarioError(int line, TScriptText text) : Line(line), Message(text.English()), Text(std::move(text)) {}

  int Line = 0;  // 1-based; 0 when the problem is not on a line
  std::string Message;
  TScriptText Text;
};

// A scenario script: one command a line, `#` starts a comment, blank lines
// are ignored. The whole text is checked before anything runs; the first bad
// line is the error. Lines may end in LF, CR LF or CR; a leading UTF-8
// byte-order mark is skipped.
class TScenarioScript {
 public:
  // The longest script, in bytes (4 MiB, some 600,000 lines). The checked
  // steps take up to about 17 bytes of memory for every byte of script: a
  // script this long runs in under 90 MB.
  static constexpr std::size_t MaxSize = std::size_t(4) << 20;

  // Checks the text against the elements of a window; the steps then refer
  // to that window's elements. Returns false and sets Error() on a bad line.
  bool Parse(std::string_view text, const TElementCatalog& catalog);

  const std::vector<TScenarioStep>& Steps() const { return FSteps; }
  const std::optional<TScenarioError>& Error() const { return FError; }

 private:
  std::vector<TScenarioStep> FSteps;
  std::optional<TScenarioError> FError;
};

}  // namespace karvelin
