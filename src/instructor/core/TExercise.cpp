/*
 * Reads an exercise from KEY: VALUE text and then answers for its texts by language and its aids
 * by name. Parse resets the object and walks the lines once, gathering the fault lines and the
 * setup block in two script texts. After the walk it checks the required parts, has both scripts
 * parsed and limits what the setup's steps may do. It stops at the first problem, which Fail
 * stores; what was read until then stays in the object, so the results count only after Parse has
 * returned true.
 */
#include "TExercise.h"

#include <algorithm>

#include "TCircuit.h"
#include "TElementCatalog.h"
#include "TExerciseMarker.h"
#include "TScenarioCommand.h"
#include "Unit1.h"

namespace karvelin {

namespace {

std::string_view Trim(std::string_view s) {
  const std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Lines end in LF, CR LF or a lone CR, whatever the editor wrote.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // A CR LF pair counts as one break: in "a\r\nb" the first line ends at 1 and the next starts
    // at 3. A break at the very end of the text adds no empty line after it.
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  return lines;
}

bool Indented(std::string_view line) { return !line.empty() && (line[0] == ' ' || line[0] == '\t'); }

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  while (true) {
    s = Trim(s);
    if (s.empty()) return words;
    const std::size_t end = s.find_first_of(" \t");
    words.push_back(s.substr(0, end));
    if (end == std::string_view::npos) return words;
    s = s.substr(end);
  }
}

// InLanguage returns a reference, so its last resort must be an object that outlives the call.
const std::string kEmpty;

// A language code as the program names its languages: "ru", "de", "fil".
bool LanguageCode(std::string_view code) {
  return code.size() >= 2 && code.size() <= 3 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Tries the asked language, then the entry under the empty code, which a plain title or task line
// fills. The reference points into the map, so it is good only until the next Parse, which
// replaces the maps.
const std::string& InLanguage(const std::map<std::string, std::string, std::less<>>& texts, std::string_view language) {
  if (auto it = texts.find(language); it != texts.end()) return it->second;
  if (auto it = texts.find(""); it != texts.end()) return it->second;
  return kEmpty;
}

}  // namespace

bool TExercise::Fail(int line, TScriptText message) {
  FError = TScenarioError{line, std::move(message)};
  return false;
}

const std::string& TExercise::Title(std::string_view language) const { return InLanguage(FTitles, language); }
const std::string& TExercise::Task(std::string_view language) const { return InLanguage(FTasks, language); }

// A setting for one aid outranks the general one wherever the two lines stand in the file: with
// "aids: off" and "aid: tips on", tips is allowed and an aid without its own line is not.
bool TExercise::AidAllowed(std::string_view aid) const {
  const auto it = FAids.find(aid);
  return it != FAids.end() ? it->second : FAidsAllowed;
}

bool TExercise::Parse(std::string_view text, const TElementCatalog& catalog) {
  *this = TExercise();
  if (text.size() > MaxSize)
    return Fail(0, {QT_TRANSLATE_NOOP("Script", "the exercise is longer than %1 bytes, the most an exercise may be"),
                    {std::to_string(MaxSize)}});
  // The byte-order mark some editors put in front of UTF-8 text.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::vector<std::string_view> lines = Lines(text);
  // For every line, the first line from it on that is not blank: a block ends
  // at blank lines followed by no indented one, found without looking ahead
  // again from every blank line.
  std::vector<std::size_t> filled(lines.size() + 1, lines.size());
  // Runs backwards so that a blank line can copy the answer of the line after it. The extra last
  // entry, lines.size(), means that only blanks follow. For a setup line, a blank line and an
  // indented line the entries are 0, 2, 2, 3.
  for (std::size_t i = lines.size(); i-- > 0;) filled[i] = Trim(lines[i]).empty() ? filled[i + 1] : i;
  // The scripts keep the file's line numbers: every other line is blank in them.
  std::string faultText, setupText;
  bool setupSeen = false, aidsSeen = false, wrongSeen = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int number = int(i) + 1;
    const std::string_view raw = lines[i];
    faultText += '\n';
    setupText += '\n';
    const std::string_view line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // A block moves i past its own lines, so an indented line met here belongs to none. An
    // unindented # line also ends a block, and indented lines after it land here.
    if (Indented(raw)) return Fail(number, QT_TRANSLATE_NOOP("Script", "an indented line belongs under task: or setup:"));
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return Fail(number, {QT_TRANSLATE_NOOP("Script", "expected KEY: VALUE, got %1"), {TScenarioCommand::Quoted(line)}});
    std::string_view key = Trim(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    std::string_view language;
    if (const std::size_t dot = key.find('.'); dot != std::string_view::npos) {
      language = key.substr(dot + 1);
      key = key.substr(0, dot);
      if (key != "title" && key != "task") return Fail(number, QT_TRANSLATE_NOOP("Script", "only title and task come in languages"));
      // A key such as "title." leaves an empty code, which is refused here, so the empty entry of
      // the maps comes only from a key without a dot.
      if (!LanguageCode(language))
        return Fail(number, {QT_TRANSLATE_NOOP("Script", "a language is two or three small letters (%1.ru), got %2"),
                             {std::string(key), TScenarioCommand::Quoted(language)}});
    }

    // A block: the indented lines that follow (blank lines inside it kept).
    auto block = [&](bool keepIndent) {
      std::string body;
      std::size_t j = i + 1;
      std::size_t indent = std::string_view::npos;
      while (j < lines.size() && filled[j] < lines.size() && Indented(lines[filled[j]])) {
        const std::string_view l = lines[j];
        // The first line with text sets the depth taken off the others. Lines indented by 4, 6 and
        // 2 come out indented by 0, 2 and 0, as a shallower line loses just the blanks it has. A
        // tab counts as one character.
        if (!Trim(l).empty() && indent == std::string_view::npos) indent = l.find_first_not_of(" \t");
        if (keepIndent) {
          // Setup lines go straight into the setup script and body stays empty; the fault script
          // gets a blank line for each to stay in step.
          setupText += l;
          setupText += '\n';
          faultText += '\n';
        } else {
          const std::string_view t = Trim(l).empty() ? std::string_view() : l.substr(std::min(indent, l.find_first_not_of(" \t")));
          body += Trim(t).empty() ? std::string_view() : t;
          body += '\n';
          faultText += '\n';
          setupText += '\n';
        }
        ++j;
      }
      // The outer loop's ++i then goes on at the line after the block. With no indented lines j is
      // i + 1, and i stays as it was.
      i = j - 1;
      while (!body.empty() && body.back() == '\n') body.pop_back();
      return body;
    };
    // Keys that come once: a second one is a mistake, not a change of mind.
    auto once = [&](bool& seen) {
      if (seen) return false;
      seen = true;
      return true;
    };

    if (key == "title" || key == "task") {
      auto& texts = key == "title" ? FTitles : FTasks;
      if (texts.count(language))
        return Fail(number, {QT_TRANSLATE_NOOP("Script", "a second %1"),
                             {std::string(key) + (language.empty() ? "" : "." + std::string(language))}});
      std::string body = value.empty() && key == "task" ? block(false) : std::string(value);
      if (body.empty()) return Fail(number, {QT_TRANSLATE_NOOP("Script", "%1 is empty"), {std::string(key)}});
      texts.emplace(std::string(language), std::move(body));
    } else if (key == "aids") {
      if (!once(aidsSeen)) return Fail(number, {QT_TRANSLATE_NOOP("Script", "a second %1"), {std::string("aids")}});
      if (value != "on" && value != "off") return Fail(number, {QT_TRANSLATE_NOOP("Script", "%1: expected on or off, got %2"), {std::string("aids"), TScenarioCommand::Quoted(value)}});
      FAidsAllowed = value == "on";
    } else if (key == "aid") {
      const auto words = Words(value);
      const auto& names = AidNames;
      if (words.size() != 2 || std::find(std::begin(names), std::end(names), words[0]) == std::end(names) ||
          (words[1] != "on" && words[1] != "off"))
        return Fail(number, QT_TRANSLATE_NOOP("Script", "aid: expected paths, marks, details or tips, then on or off"));
      FAids[std::string(words[0])] = words[1] == "on";
    } else if (key == "meter") {
      if (value != "on" && value != "off") return Fail(number, {QT_TRANSLATE_NOOP("Script", "%1: expected on or off, got %2"), {std::string("meter"), TScenarioCommand::Quoted(value)}});
      FMeterAllowed = value == "on";
    } else if (key == "measuring budget") {
      // At most three characters, all of them digits, reach std::stoi, so it can neither throw nor
      // overflow.
      if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string_view::npos)
        return Fail(number, {QT_TRANSLATE_NOOP("Script", "%1: expected a whole number 0..999"), {std::string("measuring budget")}});
      FMeasuringBudget = std::stoi(std::string(value));
    } else if (key == "fault") {
      const auto words = Words(value);
      if (words.size() != 2) return Fail(number, QT_TRANSLATE_NOOP("Script", "fault: expected NAME KIND"));
      for (const TFault& f : FFaults)
        if (f.Element == words[0])
          return Fail(number, {QT_TRANSLATE_NOOP("Script", "a second fault of %1 (line %2)"),
                               {TScenarioCommand::Quoted(words[0]), std::to_string(f.Line)}});
      faultText.back() = ' ';
      faultText += "fault " + std::string(words[0]) + ' ' + std::string(words[1]) + '\n';
      FFaults.push_back({number, std::string(words[0]), std::string(words[1])});
    } else if (key == "name") {
      const auto words = Words(value);
      if (words.size() != 1) return Fail(number, QT_TRANSLATE_NOOP("Script", "name: expected one element"));
      // The trainee can name only what can be faulty.
      if (catalog.Form().Circuit().FaultKinds(words[0]).empty()) {
        // Having no fault kinds can mean an unknown name or an element that cannot be faulty; the
        // catalog is asked only to choose the message.
        if (!catalog.Find(words[0]))
          return Fail(number, {QT_TRANSLATE_NOOP("Script", "unknown element %1"), {TScenarioCommand::Quoted(words[0])}});
        return Fail(number, {QT_TRANSLATE_NOOP("Script", "%1 cannot be faulty, so the trainee cannot name it (contacts, "
                                                         "relays, motors, lamps and the line wires L1, L2 can)"),
                             {TScenarioCommand::Quoted(words[0])}});
      }
      if (std::find(FToName.begin(), FToName.end(), words[0]) == FToName.end()) FToName.emplace_back(words[0]);
    } else if (key == "reach") {
      const auto words = Words(value);
      if (words.size() != 2) return Fail(number, QT_TRANSLATE_NOOP("Script", "reach: expected NAME STATE"));
      TStateGoal goal;
      if (TScriptText problem = goal.Parse(words[0], words[1], catalog)) return Fail(number, std::move(problem));
      FGoals.push_back(std::move(goal));
    } else if (key == "wrong names allowed") {
      if (!once(wrongSeen)) return Fail(number, {QT_TRANSLATE_NOOP("Script", "a second %1"), {std::string("wrong names allowed")}});
      if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string_view::npos)
        return Fail(number, {QT_TRANSLATE_NOOP("Script", "%1: expected a whole number 0..999"), {std::string("wrong names allowed")}});
      FWrongNamesAllowed = std::stoi(std::string(value));
    } else if (key == "setup") {
      if (!once(setupSeen)) return Fail(number, {QT_TRANSLATE_NOOP("Script", "a second %1"), {std::string("setup")}});
      if (!value.empty()) return Fail(number, QT_TRANSLATE_NOOP("Script", "setup: the script goes on the indented lines below"));
      // The returned text is empty and dropped. What matters is that setupText is filled; it is
      // parsed after the loop, once the remaining keys have been read.
      block(true);
    } else {
      return Fail(number, {QT_TRANSLATE_NOOP("Script", "unknown key %1 (keys: title, task, aids, aid, meter, measuring "
                                                       "budget, fault, name, reach, wrong names allowed, setup)"),
                           {TScenarioCommand::Quoted(key)}});
    }
  }
  // The texts without a language are required because InLanguage falls back on them for a language
  // the exercise does not have.
  if (!FTitles.count("")) return Fail(0, QT_TRANSLATE_NOOP("Script", "no title"));
  if (!FTasks.count("")) return Fail(0, QT_TRANSLATE_NOOP("Script", "no task"));
  if (FToName.empty() && FGoals.empty()) return Fail(0, QT_TRANSLATE_NOOP("Script", "nothing to solve: give a name: or a reach: line"));
  // The script's line numbers are those of the file, so its error is passed on unchanged. Until
  // here a fault line has only had its words counted and its element compared with earlier ones.
  if (!FFaultScript.Parse(faultText, catalog)) return Fail(FFaultScript.Error()->Line, FFaultScript.Error()->Text);
  if (!FSetup.Parse(setupText, catalog)) {
    const TScenarioError& e = *FSetup.Error();
    return Fail(e.Line, {QT_TRANSLATE_NOOP("Script", "setup: %1"), {e.Text}});
  }
  // The setup plays the operator's part: it moves the circuit and may set
  // faults, and writes nothing.
  // It runs at once when the exercise opens: no longer than one wait may be.
  std::int64_t waited = 0;
  for (const TScenarioStep& step : FSetup.Steps()) {
    if (TExerciseMarker::WritesFile(step.Command->Name))
      return Fail(step.Line, {QT_TRANSLATE_NOOP("Script", "setup: %1 writes a file, which an exercise may not do"),
                              {TScenarioCommand::Quoted(step.Command->Name)}});
    // The sum grows only at wait steps and is tested at each, so the error names the line that
    // crosses the limit. A total of exactly MaxWait passes.
    if (step.Command->Name == "wait" && (waited += step.Number) > TScenarioCommand::MaxWait)
      return Fail(step.Line, {QT_TRANSLATE_NOOP("Script", "setup: the waits come to more than %1 ms in all, the most a "
                                                          "setup may wait"),
                              {std::to_string(TScenarioCommand::MaxWait)}});
  }
  return true;
}

}  // namespace karvelin
