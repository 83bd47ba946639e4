/*
 * Builds a message by putting arguments, which are messages themselves, into the numbered places
 * of a translated pattern.
 */
#include "TScriptText.h"

namespace karvelin {

TScriptText::TScriptText(const char* source, std::vector<TScriptText> args) : FSource(source), FArgs(std::move(args)) {}

TScriptText::TScriptText(std::string verbatim) : FVerbatim(std::move(verbatim)) {}

std::string TScriptText::Say(const TTranslate& translate) const {
  if (!FSource) return FVerbatim;
  const std::string pattern = translate(FSource, nullptr);
  std::string said;
  said.reserve(pattern.size());
  // %1..%9 take the arguments; anything else after % stays as written.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t arg = std::size_t(pattern[i + 1] - '1');
      // With two arguments, %3 has nothing to take and is copied as it stands.
      if (arg < FArgs.size()) {
        // The inserted text is not scanned again, so a %1 inside a word of the file stays as it
        // is.
        said += FArgs[arg].Say(translate);
        ++i;
        continue;
      }
    }
    said += c;
  }
  return said;
}

}  // namespace karvelin
