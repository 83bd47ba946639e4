// A message about a script or an exercise file as a person reads it: a
// source text with %1, %2... and what goes in each, a word of the file as it
// is (quoted, a number) or a text of its own. The source is English, written
// QT_TRANSLATE_NOOP("Script", "...") so that Qt's lupdate finds it without
// this core seeing Qt; Say() puts it together through a TTranslate (the
// identity for karvelin-sim and the logs, the program's language in the
// desktop, where the translator takes the "Script" context).
//
//   TScriptText(QT_TRANSLATE_NOOP("Script", "unknown element %1"), {TScenarioCommand::Quoted(name)})
//       .Say(Untranslated)  // "unknown element 'PPZ'"
#pragma once
#include <string>
#include <vector>

#include "CircuitText.h"

namespace karvelin {

class TScriptText {
 public:
  // No message: what a check that passed gives.
  TScriptText() = default;
  // A source text of the "Script" context with what goes in its %1, %2...
  TScriptText(const char* source, std::vector<TScriptText> args = {});
  // Words as they are, never translated (a file's words, numbers).
  TScriptText(std::string verbatim);  // NOLINT: a word goes in where a text may
  TScriptText(std::string_view verbatim) : TScriptText(std::string(verbatim)) {}

  bool Empty() const { return !FSource && FVerbatim.empty(); }
  explicit operator bool() const { return !Empty(); }
  // The message put together in the language `translate` gives.
  std::string Say(const TTranslate& translate) const;
  // In the source's English, as the logs and karvelin-sim write it.
  std::string English() const { return Say(Untranslated); }

 private:
  const char* FSource = nullptr;
  std::string FVerbatim;
  std::vector<TScriptText> FArgs;
};

}  // namespace karvelin
