/*
 * Turns the words of a script line into a filled step, and later carries that step out, by way of
 * one table row per command. A parser checks its words against the catalog, the circuit or the
 * netlist and leaves what it found in the step's Element, Number, Other and Text; an empty text
 * returned means success. The row's run function trusts those fields and casts Element unchecked,
 * so a step must be run by the row that parsed it. Parsers index their words without counting
 * them, so the caller has to compare the count with ArgCount first. Failures while running are
 * thrown as TScenarioError with the step's line.
 */
#include "TScenarioCommand.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "TBoard.h"
#include "TBoardAids.h"
#include "TCircuitExplainer.h"
#include "TEventLog.h"
#include "TElementCatalog.h"
#include "TMeter.h"
#include "TNetlist.h"
#include "TPngFile.h"
#include "TScenarioContext.h"
#include "TScenarioScript.h"
#include "TScenarioStep.h"
#include "TScheduler.h"
#include "TStateDump.h"
#include "Unit1.h"

namespace karvelin {

namespace {

// Three outcomes rather than a bool, because callers word the two failures differently: "-5" and
// "1.5" are NotWhole, while a string of thirty nines is TooLarge.
enum class TWhole { Ok, NotWhole, TooLarge };

// Digits only, no sign. A number too large for `value` is TooLarge, so that
// the message can say so.
TWhole WholeNumber(std::string_view text, std::int64_t& value) {
  // An empty word has no character for the loop to refuse, and from_chars would fail on it, so
  // without this test it would be reported as TooLarge.
  if (text.empty()) return TWhole::NotWhole;
  for (char c : text)
    if (c < '0' || c > '9') return TWhole::NotWhole;
  // With digits alone left, overflow is the one way this can fail. from_chars then leaves `value`
  // untouched, so callers must look at the result before they use the number.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? TWhole::Ok : TWhole::TooLarge;
}

// Decodes one UTF-8 character at the start of `text`; its length, or 0 when
// the bytes there are not well-formed UTF-8 (overlong forms, surrogates and
// values beyond U+10FFFF included).
std::size_t Utf8Length(std::string_view text, char32_t& code) {
  // Bytes are compared as unsigned, since a plain char may be signed and 0xC3 would then be
  // negative. The text must not be empty, because the lead byte is read at once.
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = b(0);
  std::size_t length;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // The range starts at 0xC2 because 0xC0 and 0xC1 could begin nothing but overlong forms. The
    // mask in each branch keeps the lead's payload bits.
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // Tested before the following bytes are read, so a character cut off at the end of the text is
  // refused instead of being read past the view.
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: for C3 A9 the lead gives 3, then 3 << 6 | 0x29 is 0xE9.
    code = (code << 6) | (b(i) & 0x3F);
  }
  // The smallest value that needs this many bytes. E0 80 80 decodes to 0, below 0x800, and is
  // refused as overlong; F4 90 80 80 decodes to 0x110000 and fails the upper limit.
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

// Article and noun are marked for translation as one phrase, so a language can inflect them
// together. There is no default label, which lets a compiler that checks enum switches point out a
// kind without a case.
TScriptText TScenarioCommand::KindWithArticle(TElementKind kind) {
  switch (kind) {
    case TElementKind::Relay: return QT_TRANSLATE_NOOP("Script", "a relay");
    case TElementKind::Contact: return QT_TRANSLATE_NOOP("Script", "a contact");
    case TElementKind::Lamp: return QT_TRANSLATE_NOOP("Script", "a lamp");
    case TElementKind::Indicator: return QT_TRANSLATE_NOOP("Script", "an indicator picture");
    case TElementKind::Picture: return QT_TRANSLATE_NOOP("Script", "a picture");
    case TElementKind::CircuitPicture: return QT_TRANSLATE_NOOP("Script", "a circuit picture");
    case TElementKind::CheckBox: return QT_TRANSLATE_NOOP("Script", "a check box");
    case TElementKind::RadioGroup: return QT_TRANSLATE_NOOP("Script", "a radio group");
    case TElementKind::TrackBar: return QT_TRANSLATE_NOOP("Script", "a track bar");
    case TElementKind::Label: return QT_TRANSLATE_NOOP("Script", "a label");
    case TElementKind::Timer: return QT_TRANSLATE_NOOP("Script", "a timer");
  }
  return QT_TRANSLATE_NOOP("Script", "an element");
}

namespace {

// Looks up an element that must be of one of the given kinds; `what` says
// which kinds, for the message ("a check box").
TScriptText NamedElement(std::string_view name, const TElementCatalog& catalog,
                         std::initializer_list<TElementKind> kinds, const char* what, TScenarioStep& step) {
  // Names match exactly. The search that ignores case runs after a miss and merely supplies the
  // suggestion; its element is never accepted.
  const TElement* e = catalog.Find(name);
  if (!e) {
    if (const TElement* near = catalog.FindIgnoringCase(name))
      return {QT_TRANSLATE_NOOP("Script", "unknown element %1 (did you mean %2?)"),
              {TScenarioCommand::Quoted(name), TScenarioCommand::Quoted(near->Name)}};
    return {QT_TRANSLATE_NOOP("Script", "unknown element %1"), {TScenarioCommand::Quoted(name)}};
  }
  for (TElementKind k : kinds) {
    if (e->Kind == k) {
      // Element is set on a match alone. This check is what makes the static_casts in later code
      // valid, so a kind added to a caller's list must suit the cast of that command.
      step.Element = e->Component;
      return {};
    }
  }
  return {QT_TRANSLATE_NOOP("Script", "%1 is %2, not %3"),
          {TScenarioCommand::Quoted(name), TScenarioCommand::KindWithArticle(e->Kind), TScriptText(what)}};
}

// `what` is a text with %1 for a name put in (or none).
TScriptText NumberInRange(std::string_view text, std::int64_t min, std::int64_t max, TScriptText what,
                          TScenarioStep& step) {
  const std::string range = std::to_string(min) + ".." + std::to_string(max);
  // The number is parsed straight into the step, so after an out-of-range error the step still
  // holds the refused value and must not be run.
  const TWhole whole = WholeNumber(text, step.Number);
  if (whole == TWhole::NotWhole)
    return {QT_TRANSLATE_NOOP("Script", "%1 must be a whole number %2, got %3"),
            {std::move(what), range, TScenarioCommand::Quoted(text)}};
  // TooLarge is tested first because step.Number was not written in that case. For speed 26 the
  // message shows the range as 0..25.
  if (whole == TWhole::TooLarge || step.Number < min || step.Number > max)
    return {QT_TRANSLATE_NOOP("Script", "%1 %2 out of range (%3)"),
            {std::move(what), TScenarioCommand::Printable(text), range}};
  return {};
}

// No lower bound is tested, since WholeNumber already refuses a sign. A wait of 0 passes, as does
// 360000000; 360000001 is too long.
TScriptText ParseWait(std::span<const std::string_view> args, const TElementCatalog&, TScenarioStep& step) {
  const TWhole whole = WholeNumber(args[0], step.Number);
  if (whole == TWhole::NotWhole)
    return {QT_TRANSLATE_NOOP("Script", "wait needs a whole number of milliseconds >= 0, got %1"),
            {TScenarioCommand::Quoted(args[0])}};
  if (whole == TWhole::TooLarge || step.Number > TScenarioCommand::MaxWait)
    return {QT_TRANSLATE_NOOP("Script", "wait of %1 ms is too long (at most %2)"),
            {TScenarioCommand::Printable(args[0]), std::to_string(TScenarioCommand::MaxWait)}};
  return {};
}

// Stores 1 or 0, which the set and paths rows compare with 0. The words are case-sensitive, so
// "ON" is refused.
TScriptText ParseOnOff(std::string_view word, TScenarioStep& step) {
  if (word == "on")
    step.Number = 1;
  else if (word == "off")
    step.Number = 0;
  else
    return {QT_TRANSLATE_NOOP("Script", "expected on or off, got %1"), {TScenarioCommand::Quoted(word)}};
  return {};
}

// The element is checked before the state word, so a line with both wrong reports the name.
// CheckBox is the single kind let through because the row casts to TCheckBox.
TScriptText ParseSet(std::span<const std::string_view> args, const TElementCatalog& catalog, TScenarioStep& step) {
  if (TScriptText error = NamedElement(args[0], catalog, {TElementKind::CheckBox},
                                       QT_TRANSLATE_NOOP("Script", "a check box"), step))
    return error;
  return ParseOnOff(args[1], step);
}

TScriptText ParseSelect(std::span<const std::string_view> args, const TElementCatalog& catalog,
                        TScenarioStep& step) {
  if (TScriptText error = NamedElement(args[0], catalog, {TElementKind::RadioGroup},
                                       QT_TRANSLATE_NOOP("Script", "a radio group"), step))
    return error;
  // The cast holds because NamedElement has just let through nothing but a radio group.
  const auto* group = static_cast<const TRadioGroup*>(step.Element);
  // The size is made signed before 1 is taken off, so a group without items gives the range 0..-1,
  // which refuses every index, instead of a huge unsigned limit. Five items give 0..4.
  return NumberInRange(args[1], 0, std::int64_t(group->Items().size()) - 1,
                       {QT_TRANSLATE_NOOP("Script", "item of %1"), {group->Name()}}, step);
}

// No element goes into the step: the row takes the track bar from the form when it runs.
TScriptText ParseSpeed(std::span<const std::string_view> args, const TElementCatalog&, TScenarioStep& step) {
  return NumberInRange(args[0], 0, 25, TScriptText(QT_TRANSLATE_NOOP("Script", "speed position")), step);
}

// The kinds differ but share one row, which clicks them through TControl; a kind added here must
// derive from it.
TScriptText ParseClick(std::span<const std::string_view> args, const TElementCatalog& catalog,
                       TScenarioStep& step) {
  return NamedElement(args[0], catalog,
                      {TElementKind::Relay, TElementKind::Contact, TElementKind::Indicator,
                       TElementKind::CircuitPicture},
                      QT_TRANSLATE_NOOP("Script", "a relay, contact, indicator picture or im_ch"), step);
}

TScriptText ParsePaths(std::span<const std::string_view> args, const TElementCatalog&, TScenarioStep& step) {
  return ParseOnOff(args[0], step);
}

// The file is not touched while parsing, so a path that cannot be written shows up when the step
// runs, after earlier steps have taken effect.
TScriptText ParseSnapshot(std::span<const std::string_view> args, const TElementCatalog&, TScenarioStep& step) {
  if (args[0].empty()) return QT_TRANSLATE_NOOP("Script", "snapshot needs a file name");
  step.Text = std::string(args[0]);
  return {};
}

// Any element of the window may be named as faulty: a trainee who names the
// wrong kind of element is wrong, not out of the language.
TScriptText ParseName(std::span<const std::string_view> args, const TElementCatalog& catalog,
                      TScenarioStep& step) {
  // Whatever can be faulty can be named, the line wires (no element of the
  // window) included.
  if (!catalog.Form().Circuit().FaultKinds(args[0]).empty()) {
    // The name is kept as typed, and Element stays unset on this path, so RunName may use Text
    // alone.
    step.Text = std::string(args[0]);
    return {};
  }
  // Every kind that KindWithArticle words is listed, so the error left to report is an unknown
  // name.
  TScriptText error = NamedElement(args[0], catalog,
                                   {TElementKind::Relay, TElementKind::Contact, TElementKind::Lamp,
                                    TElementKind::Indicator, TElementKind::Picture, TElementKind::CheckBox,
                                    TElementKind::RadioGroup, TElementKind::TrackBar, TElementKind::Label,
                                    TElementKind::Timer, TElementKind::CircuitPicture},
                                   QT_TRANSLATE_NOOP("Script", "an element"), step);
  if (error.Empty()) step.Text = std::string(args[0]);
  return error;
}

// The operator's verdict goes into the log as a row of its own.
void RunName(const TScenarioStep& s, TScenarioContext& c) {
  // The row is written before the listener is called, so whatever the listener does comes after it
  // in the log. An empty std::function would throw when called, hence the test.
  c.Out << c.Scheduler.Now() << ',' << s.Text << ",named,faulty\n";
  if (c.OnName) c.OnName(s.Text);
}

// Writes the composed board as it stands, 1189 x 967 in picture coordinates.
// The file appears whole or not at all.
void RunSnapshot(const TScenarioStep& s, TScenarioContext& c) {
  c.Board.Update();
  std::string error;
  if (TPngFile::Write(s.Text, c.Board.Raster(), error)) return;
  // The reason names the file again: shown as short and printable as the name.
  const std::string name = TScenarioCommand::Printable(s.Text);
  // The search resumes behind the inserted name. A short printable name is replaced by itself, so
  // resuming at the same place would find it again forever. An empty file name would loop too,
  // which ParseSnapshot rules out.
  for (std::size_t at = 0; (at = error.find(s.Text, at)) != std::string::npos; at += name.size())
    error.replace(at, s.Text.size(), name);
  // The name is cut at the usual length, but npos lifts the limit for the reason, so its end is
  // not lost behind a long path.
  throw TScenarioError{s.Line, {QT_TRANSLATE_NOOP("Script", "cannot write snapshot %1: %2"),
                                {TScenarioCommand::Quoted(s.Text), TScenarioCommand::Printable(error, std::string::npos)}}};
}

// Only the relays (the motors among them) and the lamps have a feed to explain.
TScriptText ParseExplain(std::span<const std::string_view> args, const TElementCatalog& catalog,
                         TScenarioStep& step) {
  return NamedElement(args[0], catalog, {TElementKind::Relay, TElementKind::Lamp},
                      QT_TRANSLATE_NOOP("Script", "a relay, motor or lamp"), step);
}

// explain,TIME,NAME,fed|not fed,WHY: the log's format is not translated.
void RunExplain(const TScenarioStep& s, TScenarioContext& c) {
  const TCircuit& circuit = c.Form.Circuit();
  // A new explainer is made for each step, so the answer is about the circuit at this moment. The
  // lookup by name relies on ParseExplain having let through only relays and lamps.
  const auto answer = TCircuitExplainer(circuit).Explain(circuit.FeedIndex(s.Element->Name()));
  c.Out << "explain," << c.Scheduler.Now() << ',' << s.Element->Name() << ',' << (answer.Fed ? "fed" : "not fed")
        << ',';
  // The reason is free text, so it goes through the log's field writer and not straight into the
  // stream.
  TEventLog::WriteField(c.Out, answer.Why);
  c.Out << '\n';
}

// Writes status,TIME,TEXT for the circuit as a whole, so nothing is read from the step.
void RunStatus(const TScenarioStep&, TScenarioContext& c) {
  c.Out << "status," << c.Scheduler.Now() << ',';
  TEventLog::WriteField(c.Out, TCircuitExplainer(c.Form.Circuit()).Status());
  c.Out << '\n';
}

// An element that can have a fault: a contact, a relay, a motor, a lamp or a
// line wire L1, L2 (which has no picture, so the catalog does not list it).
TScriptText FaultableElement(std::string_view name, const TElementCatalog& catalog, TScenarioStep& step) {
  const TCircuit& circuit = catalog.Form().Circuit();
  if (!circuit.FaultKinds(name).empty()) {
    // The circuit's own key is stored, not the word typed, because RunFault and RunRepair hand
    // Text to the circuit and write it into the log. Number is left alone, which RunRepair depends
    // on.
    step.Text = circuit.FaultKey(name);
    return {};
  }
  // Reached only by names without fault kinds, so a place whose faults are followed has already
  // been accepted above.
  if (circuit.IsPlace(name))
    return {QT_TRANSLATE_NOOP("Script", "%1 is a place of the sheet whose fault the circuit does not follow (a "
                                        "junction, a part of the point machines, or one that cuts nothing off)"),
            {TScenarioCommand::Quoted(name)}};
  // Borrowed for its unknown-name message and its suggestion. As the name is not in the catalog,
  // the empty kind list and the empty `what` are never used.
  if (!catalog.Find(name)) return NamedElement(name, catalog, {}, "", step);
  return {QT_TRANSLATE_NOOP("Script", "%1 cannot have a fault (faults are set on contacts, relays, motors, lamps, "
                                      "the line wires L1, L2, the sheet's wire segments WIRE:A-B and its "
                                      "terminals)"),
          {TScenarioCommand::Quoted(name)}};
}

// Lists the kinds for a message, with a comma before each one but the first; no kinds give an
// empty text.
std::string KindList(const std::vector<TFaultKind>& kinds) {
  std::string list;
  for (TFaultKind k : kinds) list += (list.empty() ? "" : ", ") + std::string(TCircuit::FaultName(k));
  return list;
}

TScriptText ParseFault(std::span<const std::string_view> args, const TElementCatalog& catalog, TScenarioStep& step) {
  if (TScriptText error = FaultableElement(args[0], catalog, step)) return error;
  bool known = false;
  // `known` has to be consulted before the kind is used: it tells whether the word named a fault
  // at all. A real fault is still refused below when this element does not offer it, and the
  // message then lists those it does.
  const TFaultKind kind = TCircuit::FaultByName(args[1], known);
  const std::vector<TFaultKind> kinds = catalog.Form().Circuit().FaultKinds(args[0]);
  if (!known || std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
    return {QT_TRANSLATE_NOOP("Script", "%1 is not a fault of %2 (%3)"),
            {TScenarioCommand::Quoted(args[1]), TScenarioCommand::Quoted(args[0]), KindList(kinds)}};
  // The enumerator travels as a plain number and RunFault casts it back.
  step.Number = std::int64_t(kind);
  return {};
}

TScriptText ParseRepair(std::span<const std::string_view> args, const TElementCatalog& catalog, TScenarioStep& step) {
  if (args[0] == "all") {
    // -1 stands for all. A single repair leaves Number as it came, and RunRepair takes 0 to mean
    // one element, so the step must arrive with Number at 0.
    step.Number = -1;
    return {};
  }
  return FaultableElement(args[0], catalog, step);
}

// Logged before it acts: TIME,NAME,fault,KIND (none when repaired; nothing
// for the repair of an element without a fault).
void RunFault(const TScenarioStep& s, TScenarioContext& c) {
  const auto kind = TFaultKind(s.Number);
  // Written before SetFault so that the change rows the fault sets off follow their cause in the
  // log.
  c.Out << c.Scheduler.Now() << ',' << s.Text << ",fault," << TCircuit::FaultName(kind) << '\n';
  c.Form.Circuit().SetFault(s.Text, kind);
}

void RunRepair(const TScenarioStep& s, TScenarioContext& c) {
  TCircuit& circuit = c.Form.Circuit();
  if (s.Number == 0) {
    // A healthy element stays as it is: the log holds changes only.
    if (circuit.Fault(s.Text) == TFaultKind::None) return;
    c.Out << c.Scheduler.Now() << ',' << s.Text << ",fault,none\n";
    circuit.Repair(s.Text);
    return;
  }
  // The list is asked for again on every pass because each repair shortens it; with no faults
  // nothing is written.
  while (!circuit.Faults().empty()) {
    // A copy, since the repair removes the entry this name comes from while the name is still in
    // use.
    const std::string element = circuit.Faults().front().first;
    c.Out << c.Scheduler.Now() << ',' << element << ",fault,none\n";
    circuit.Repair(element);
  }
}

// Points are the netlist's nodes, by name or alias, as the sheet has them.
TScriptText ParseMeasure(std::span<const std::string_view> args, const TElementCatalog&, TScenarioStep& step) {
  // The indices found here are used later on the context's meter, so that meter must be built on
  // this same netlist, as the runner's is.
  const TNetlist& netlist = TMeter::SheetNetlist();
  int points[2];
  for (int i = 0; i < 2; ++i) {
    points[i] = netlist.NodeIndex(args[std::size_t(i)]);
    if (points[i] < 0)
      return {QT_TRANSLATE_NOOP("Script", "unknown point %1 (points are the netlist's nodes)"),
              {TScenarioCommand::Quoted(args[std::size_t(i)])}};
  }
  // The first word is the black lead and the second the red; RunMeasure passes them on in this
  // order, and swapping them would turn the sign of the reading.
  step.Number = points[0];
  step.Other = points[1];
  // Both names as typed, joined by one blank. RunMeasure splits at the first blank, so the first
  // name must not contain one: "A B" splits at 1 into A and B.
  step.Text = std::string(args[0]) + ' ' + std::string(args[1]);
  return {};
}

// measure,TIME,A,B,VOLTS: the red lead (B) against the black (A), as the
// circuit stands now.
void RunMeasure(const TScenarioStep& s, TScenarioContext& c) {
  // Tested here because parsers see the catalog but not the context, so a missing meter cannot be
  // noticed earlier.
  if (!c.Meter) throw TScenarioError{s.Line, QT_TRANSLATE_NOOP("Script", "there is no meter here")};
  const TReading reading = c.Meter->Read(int(s.Number), s.Other);
  const std::size_t blank = s.Text.find(' ');
  c.Out << "measure," << c.Scheduler.Now() << ',';
  TEventLog::WriteField(c.Out, s.Text.substr(0, blank));
  c.Out << ',';
  TEventLog::WriteField(c.Out, s.Text.substr(blank + 1));
  c.Out << ',' << reading.Text() << '\n';
  // Only the pointer is tested, so a caller without a listener must pass null and not a pointer to
  // an empty function.
  if (c.OnMeasure) (*c.OnMeasure)(int(s.Number), s.Other);
}

// Columns are name, usage, argument count, parser and run function; --help lists the rows in this
// order. The runner recognises "wait" by its name and cuts the time into slices to keep the run's
// bounds, so renaming that row would send waits through its own function, which advances in one
// go.
const TScenarioCommand kCommands[] = {
    {"wait", "wait MS", 1, ParseWait,
     [](const TScenarioStep& s, TScenarioContext& c) { c.Scheduler.AdvanceBy(s.Number); }},
    {"set", "set NAME on|off", 2, ParseSet,
     [](const TScenarioStep& s, TScenarioContext&) {
       static_cast<TCheckBox*>(s.Element)->SetChecked(s.Number != 0);
     }},
    {"select", "select NAME INDEX", 2, ParseSelect,
     [](const TScenarioStep& s, TScenarioContext&) {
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
    {"explain", "explain NAME", 1, ParseExplain, RunExplain},
    {"status", "status", 0, nullptr, RunStatus},
    {"fault", "fault NAME KIND", 2, ParseFault, RunFault},
    {"repair", "repair NAME|all", 1, ParseRepair, RunRepair},
    {"paths", "paths on|off", 1, ParsePaths,
     [](const TScenarioStep& s, TScenarioContext& c) {
       // Without aids the command does nothing and the script goes on, unlike measure, which fails
       // without a meter.
       if (c.Aids) c.Aids->SetCurrentPaths(s.Number != 0);
     }},
    {"measure", "measure A B", 2, ParseMeasure, RunMeasure},
};

}  // namespace

// `i` counts bytes and `chars` counts characters, so the cut never splits a character.
std::string TScenarioCommand::Printable(std::string_view text, std::size_t maxChars) {
  std::string s;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++chars) {
    // Tested only while text remains, so exactly 100 characters come out whole and 101 become the
    // first 100 and "...".
    if (chars == maxChars) return s + "...";
    char32_t code = 0;
    const std::size_t length = Utf8Length(text.substr(i), code);
    // Besides malformed bytes this catches the control ranges, DEL and the byte-order mark, which
    // would be invisible or break the line.
    if (length == 0 || code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0xFEFF) {
      static const char hex[] = "0123456789ABCDEF";
      // A malformed byte has length 0 but is taken as one, or the loop would never move on. C3 28
      // gives \xC3 and then a plain bracket; the valid control C2 85 gives \xC2\x85 and counts as
      // one character.
      for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k) {
        const auto byte = static_cast<unsigned char>(text[i + k]);
        s += {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
      }
      i += std::max<std::size_t>(length, 1);
    } else {
      s.append(text.substr(i, length));
      i += length;
    }
  }
  return s;
}

std::string TScenarioCommand::Quoted(std::string_view word) { return "'" + Printable(word) + "'"; }

std::span<const TScenarioCommand> TScenarioCommand::Table() { return kCommands; }

// Exact, case-sensitive match, null when there is none. The first row wins, so names must be
// unique; the pointer is into a static table and stays valid for steps to keep.
const TScenarioCommand* TScenarioCommand::Find(std::string_view name) {
  for (const TScenarioCommand& c : kCommands)
    if (c.Name == name) return &c;
  return nullptr;
}

}  // namespace karvelin
