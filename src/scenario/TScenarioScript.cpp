/*
 * Turns script text into checked steps without running any of them. Parse cuts the text into lines
 * and words, finds the command by the first word and lets that command's own Parse fill a step.
 * The first problem stops the work and is kept with its line number in FError. Steps hold pointers
 * to elements of the catalog's window, so that window must outlive them.
 */
#include "TScenarioScript.h"

#include "TScenarioCommand.h"

namespace karvelin {

namespace {

// Words are separated by blanks.
std::vector<std::string_view> Words(std::string_view line) {
  // The views point into the caller's text and last only as long as it does; a step that keeps a
  // word copies it.
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (true) {
    i = line.find_first_not_of(" \t\r\v\f", i);
    if (i == std::string_view::npos) break;
    const std::size_t end = line.find_first_of(" \t\r\v\f", i);
    // For the last word end is npos, and substr cuts the oversized count down to what is left.
    words.push_back(line.substr(i, end - i));
    if (end == std::string_view::npos) break;
    i = end;
  }
  return words;
}

std::string CommandList() {
  std::string list;
  for (const TScenarioCommand& c : TScenarioCommand::Table()) {
    if (!list.empty()) list += ", ";
    list += c.Name;
  }
  return list;
}

}  // namespace

bool TScenarioScript::Parse(std::string_view text, const TElementCatalog& catalog) {
  // A second call starts afresh. After a failure the steps before the bad line stay here, so go by
  // the return value.
  FSteps.clear();
  FError.reset();
  if (text.size() > MaxSize) {
    FError = TScenarioError{0, {QT_TRANSLATE_NOOP("Script", "the script is longer than %1 bytes, the most a script may be"),
                                {std::to_string(MaxSize)}}};
    return false;
  }
  // The byte-order mark some editors put in front of UTF-8 text.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    // Lines end in LF, CR LF or a lone CR, whatever the editor wrote.
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // CR LF must count as one break or line numbers would drift: in "a\r\nb" end is 1 and the next
    // line starts at 3. At the end of the text substr gives an empty view and start passes the
    // size, which ends the loop.
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    ++lineNumber;
    // A # cuts the line even inside a word: "wait 5#x" is read as "wait 5".
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;

    const TScenarioCommand* command = TScenarioCommand::Find(words[0]);
    if (!command) {
      FError = TScenarioError{lineNumber, {QT_TRANSLATE_NOOP("Script", "unknown command %1 (commands: %2)"),
                                           {TScenarioCommand::Quoted(words[0]), CommandList()}}};
      return false;
    }
    // words is not empty here, so the subtraction cannot wrap. The commands' Parse functions index
    // args without checking the count and rely on this test.
    if (words.size() - 1 != command->ArgCount) {
      FError = TScenarioError{lineNumber, {words.size() - 1 < command->ArgCount
                                               ? QT_TRANSLATE_NOOP("Script", "missing argument, usage: %1")
                                               : QT_TRANSLATE_NOOP("Script", "too many arguments, usage: %1"),
                                           {std::string(command->Usage)}}};
      return false;
    }
    TScenarioStep step;
    step.Line = lineNumber;
    step.Command = command;
    if (command->Parse) {
      TScriptText problem = command->Parse(std::span<const std::string_view>(words).subspan(1), catalog, step);
      if (problem) {
        FError = TScenarioError{lineNumber, std::move(problem)};
        return false;
      }
    }
    FSteps.push_back(std::move(step));
  }
  return true;
}

}  // namespace karvelin
