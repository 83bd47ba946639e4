/*
 * Holds the scenario language as a table. A row pairs the function that checks a command's words,
 * if it takes any, with the one that carries the command out. Checking happens while the script is
 * parsed and leaves its result in a TScenarioStep; running reads that step later. The two must
 * agree on the fields they use, because the running half casts Element and narrows Number without
 * testing them again. A check returns an empty string for success and the message otherwise.
 */
#include "TScenarioCommand.h"

#include <charconv>
#include <initializer_list>

#include "TBoard.h"
#include "TElementCatalog.h"
#include "TPngFile.h"
#include "TScenarioContext.h"
#include "TScenarioScript.h"
#include "TScenarioStep.h"
#include "TScheduler.h"
#include "TStateDump.h"
#include "Unit1.h"

namespace karvelin {

namespace {

// Digits only, no sign; false when it is not that or does not fit.
bool WholeNumber(std::string_view text, std::int64_t& value) {
  // Eighteen digits reach at most 10^18 - 1, which fits in 64 bits, so the length test rules out
  // overflow. Leading zeros count towards the 18.
  if (text.empty() || text.size() > 18) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // The result needs no check: the text is known to be digits only and short enough.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return true;
}

std::string WithArticle(std::string_view noun) {
  // Goes by the first letter alone: "element" gives "an element", "check box" gives "a check box".
  const bool vowel = !noun.empty() && std::string_view("aeiou").find(noun[0]) != std::string_view::npos;
  return (vowel ? "an " : "a ") + std::string(noun);
}

// Looks up an element that must be of one of the given kinds; `what` says
// which kinds, for the message.
std::string NamedElement(std::string_view name, const TElementCatalog& catalog,
                         std::initializer_list<TElementKind> kinds, std::string_view what,
                         TScenarioStep& step) {
  const TElement* e = catalog.Find(name);
  if (!e) {
    // The search that ignores case serves the hint only; a name in the wrong case still fails the
    // line.
    std::string message = "unknown element " + TScenarioCommand::Quoted(name);
    if (const TElement* near = catalog.FindIgnoringCase(name))
      message += " (did you mean " + TScenarioCommand::Quoted(near->Name) + "?)";
    return message;
  }
  for (TElementKind k : kinds) {
    if (e->Kind == k) {
      // Element is set only once the kind has matched, which is what lets later code cast it to
      // the class of that kind.
      step.Element = e->Component;
      return {};
    }
  }
  return TScenarioCommand::Quoted(name) + " is " + WithArticle(TElementCatalog::KindName(e->Kind)) + ", not " +
         WithArticle(what);
}

std::string NumberInRange(std::string_view text, std::int64_t min, std::int64_t max,
                          std::string_view what, TScenarioStep& step) {
  const std::string range = std::to_string(min) + ".." + std::to_string(max);
  // A sign is not a digit, so "-1" fails here as not a whole number and never reaches the range
  // test. For the speed command "26" passes here and then gives "speed position 26 out of range
  // (0..25)".
  if (!WholeNumber(text, step.Number))
    return std::string(what) + " must be a whole number " + range + ", got " + TScenarioCommand::Quoted(text);
  if (step.Number < min || step.Number > max)
    return std::string(what) + " " + std::string(text) + " out of range (" + range + ")";
  return {};
}

std::string ParseWait(std::span<const std::string_view> args, const TElementCatalog&,
                      TScenarioStep& step) {
  if (!WholeNumber(args[0], step.Number))
    return "wait needs a whole number of milliseconds >= 0, got " + TScenarioCommand::Quoted(args[0]);
  // The limit itself is allowed; only a larger number is refused.
  if (step.Number > TScenarioCommand::MaxWait)
    return "wait of " + std::string(args[0]) + " ms is too long (at most " +
           std::to_string(TScenarioCommand::MaxWait) + ")";
  return {};
}

std::string ParseSet(std::span<const std::string_view> args, const TElementCatalog& catalog,
                     TScenarioStep& step) {
  // The kind is checked before the second word, so a line with both wrong reports the element.
  std::string error = NamedElement(args[0], catalog, {TElementKind::CheckBox}, "check box", step);
  if (!error.empty()) return error;
  if (args[1] == "on")
    step.Number = 1;
  else if (args[1] == "off")
    step.Number = 0;
  else
    return "expected on or off, got " + TScenarioCommand::Quoted(args[1]);
  return {};
}

std::string ParseSelect(std::span<const std::string_view> args, const TElementCatalog& catalog,
                        TScenarioStep& step) {
  std::string error = NamedElement(args[0], catalog, {TElementKind::RadioGroup}, "radio group", step);
  if (!error.empty()) return error;
  // NamedElement has just accepted a radio group and nothing else, so the cast holds.
  const auto* group = static_cast<const TRadioGroup*>(step.Element);
  // The size is made signed before 1 is taken off. Three items give the range 0..2; an empty group
  // gives 0..-1, which refuses every index instead of wrapping to a huge upper bound.
  return NumberInRange(args[1], 0, std::int64_t(group->Items().size()) - 1,
                       "item of " + group->Name(), step);
}

std::string ParseSpeed(std::span<const std::string_view> args, const TElementCatalog&,
                       TScenarioStep& step) {
  return NumberInRange(args[0], 0, 25, "speed position", step);
}

std::string ParseClick(std::span<const std::string_view> args, const TElementCatalog& catalog,
                       TScenarioStep& step) {
  // The kinds listed here must all be classes derived from TControl, because the click row casts
  // the element to TControl to call Click().
  return NamedElement(args[0], catalog,
                      {TElementKind::Relay, TElementKind::Contact, TElementKind::Indicator,
                       TElementKind::CircuitPicture},
                      "relay, contact, indicator picture or im_ch", step);
}

std::string ParseSnapshot(std::span<const std::string_view> args, const TElementCatalog&,
                         TScenarioStep& step) {
  if (args[0].empty()) return "snapshot needs a file name";
  // Copied, because args are views into the script text and the step is run after parsing.
  step.Text = std::string(args[0]);
  return {};
}

// Any element of the window may be named as faulty: a trainee who names the
// wrong kind of element is wrong, not out of the language.
std::string ParseName(std::span<const std::string_view> args, const TElementCatalog& catalog,
                      TScenarioStep& step) {
  // The list has to name every kind that may be given: one left out would be refused with the odd
  // message that it is not an element.
  std::string error = NamedElement(args[0], catalog,
                                   {TElementKind::Relay, TElementKind::Contact, TElementKind::Lamp,
                                    TElementKind::Indicator, TElementKind::Picture, TElementKind::CheckBox,
                                    TElementKind::RadioGroup, TElementKind::TrackBar, TElementKind::Label,
                                    TElementKind::Timer, TElementKind::CircuitPicture},
                                   "element", step);
  // RunName works from this copy of the word, not from Element.
  if (error.empty()) step.Text = std::string(args[0]);
  return error;
}

// The operator's verdict goes into the log as a row of its own.
void RunName(const TScenarioStep& s, TScenarioContext& c) {
  // At time 1500 a step for PPZ writes "1500,PPZ,named,faulty".
  c.Out << c.Scheduler.Now() << ',' << s.Text << ",named,faulty\n";
  if (c.OnName) c.OnName(s.Text);
}

// Writes the composed board as it stands, 1189 x 967 in picture coordinates.
// The file appears whole or not at all.
void RunSnapshot(const TScenarioStep& s, TScenarioContext& c) {
  // The board is brought up to date first, so that the raster shows the effect of the steps
  // already run.
  c.Board.Update();
  std::string error;
  // A run function returns nothing, so a failed write is thrown with the step's line number; it is
  // the error type that main catches and prints.
  if (!TPngFile::Write(s.Text, c.Board.Raster(), error))
    throw TScenarioError{s.Line, "cannot write snapshot " + TScenarioCommand::Quoted(s.Text) + ": " + error};
}

// Fields stand in the order Name, Usage, ArgCount, Parse, Run. ArgCount must cover every index
// Parse uses, and Parse may be null only when there are no words to check. The order of the rows
// is also the order in which the "unknown command" message lists them.
const TScenarioCommand kCommands[] = {
    {"wait", "wait MS", 1, ParseWait,
     [](const TScenarioStep& s, TScenarioContext& c) { c.Scheduler.AdvanceBy(s.Number); }},
    {"set", "set NAME on|off", 2, ParseSet,
     [](const TScenarioStep& s, TScenarioContext&) {
       static_cast<TCheckBox*>(s.Element)->SetChecked(s.Number != 0);
     }},
    {"select", "select NAME INDEX", 2, ParseSelect,
     [](const TScenarioStep& s, TScenarioContext&) {
       // The index was checked against the group's item count during parsing, so it is within the
       // range the narrowing to int expects.
       static_cast<TRadioGroup*>(s.Element)->SetItemIndex(int(s.Number));
     }},
    {"speed", "speed POSITION", 1, ParseSpeed,
     [](const TScenarioStep& s, TScenarioContext& c) { c.Form.tb_speed->SetPosition(int(s.Number)); }},
    {"click", "click NAME", 1, ParseClick,
     [](const TScenarioStep& s, TScenarioContext&) { static_cast<TControl*>(s.Element)->Click(); }},
    {"snapshot", "snapshot FILE.png", 1, ParseSnapshot, RunSnapshot},
    {"state", "state", 0, nullptr,
     [](const TScenarioStep&, TScenarioContext& c) {
       TStateDump::Write(c.Out, c.Scheduler.Now(), c.Catalog);
     }},
    {"name", "name NAME", 1, ParseName, RunName},
};

}  // namespace

std::string TScenarioCommand::Quoted(std::string_view word) {
  std::string s = "'";
  // The cast matters where char is signed: bytes of UTF-8 letters would be negative there, fall
  // below 0x20 and turn into question marks. A tab becomes '?'.
  for (char c : word) s += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
  return s + "'";
}

std::span<const TScenarioCommand> TScenarioCommand::Table() { return kCommands; }

// The match is exact, including case. The pointer leads into the constant table, so steps can keep
// it for the whole run of the program.
const TScenarioCommand* TScenarioCommand::Find(std::string_view name) {
  for (const TScenarioCommand& c : kCommands)
    if (c.Name == name) return &c;
  return nullptr;
}

}  // namespace karvelin
