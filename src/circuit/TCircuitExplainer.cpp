/*
 * Turns the circuit's present state into sentences: why a feed is fed or not, what a fault leaves
 * unchanged, and what the status line says. Explain evaluates a feed's network, then walks its
 * tree with Conducting or Open to collect citations from Cite, and wraps them in a remark when the
 * feed and its network disagree. Status instead picks rows of the rule table and uses Reasons for
 * refusals. Wording goes through Tr before Arg fills in the names, so translations keep the %1 and
 * %2 marks. The circuit is only asked, not changed, and the answers hold for the moment of the
 * call.
 */
#include "TCircuitExplainer.h"

#include <initializer_list>
#include <iterator>
#include <span>

#include "TCircuit.h"
#include "TCircuitStatus.h"

namespace karvelin {

namespace {

// A translated template with %1, %2 ... put in.
std::string Arg(std::string text, std::initializer_list<std::string> args) {
  // Marks are filled in order, each at its first occurrence only. An argument whose mark is not in
  // the text is dropped silently, so a template may leave out a detail it does not need.
  int n = 1;
  for (const std::string& a : args) {
    const std::string mark = "%" + std::to_string(n++);
    if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), a);
  }
  return text;
}

// The separator goes in only when something is already there, so a list never starts with one: ""
// plus "a" gives "a", then adding "b" gives "a; b".
void Append(std::string& out, const std::string& part, const char* separator = "; ") {
  if (!out.empty()) out += separator;
  out += part;
}

// A node's Size counts the node itself and everything below it, so the span is the whole subtree.
// The walks below rely on the same layout: the first child is at node + 1 and the next sibling is
// m->Size further on.
std::span<const TCircuitNode> Under(const TCircuitNode* node) { return {node, node->Size}; }

}  // namespace

// An empty translator is replaced by Untranslated, so the texts can be translated without testing
// for one. The callbacks in names stay optional and are tested at each use.
TCircuitExplainer::TCircuitExplainer(const TCircuit& circuit, TTranslate translate, TCircuitNames names)
    : FCircuit(circuit), FTranslate(translate ? std::move(translate) : TTranslate(Untranslated)), FNames(std::move(names)) {}

std::string TCircuitExplainer::ElementName(int term) const {
  const std::string& element = FCircuit.TermElement(term);
  return FNames.Element ? FNames.Element(element) : element;
}

namespace {

// How a term is named and cited, by what it reads (TCircuit::TTermKind
// order). With the identity the name is the term's key ("SP_K1 front") and
// a citation is the key, "closed" or "open", and the meaning.
struct TTermWords {
  // Closed and Open take the element as %1 and the meaning as %2; Name and Moving take the element
  // alone. A null Moving text marks a kind with no blade to be in mid-travel.
  TCircuitSource Name, Closed, Open, Moving;
};
// Indexed directly by TTermKind, so the entries must stay in the enum's order. Neutral and polar
// contacts have equal English texts but separate comments, which lets a translation word them
// differently.
constexpr TTermWords kTermWords[] = {
    {QT_TRANSLATE_NOOP3("Circuit", "%1 front", "a neutral contact"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 front closed — %2", "a neutral contact"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 front open — %2", "a neutral contact"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 front open — the blade is moving", "a neutral contact")},
    {QT_TRANSLATE_NOOP3("Circuit", "%1 back", "a neutral contact"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 back closed — %2", "a neutral contact"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 back open — %2", "a neutral contact"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 back open — the blade is moving", "a neutral contact")},
    {QT_TRANSLATE_NOOP3("Circuit", "%1 front", "a polar contact: the minus side"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 front closed — %2", "a polar contact: the minus side"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 front open — %2", "a polar contact: the minus side"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 front open — the blade is moving", "a polar contact: the minus side")},
    {QT_TRANSLATE_NOOP3("Circuit", "%1 back", "a polar contact: the plus side"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 back closed — %2", "a polar contact: the plus side"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 back open — %2", "a polar contact: the plus side"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 back open — the blade is moving", "a polar contact: the plus side")},
    {QT_TRANSLATE_NOOP3("Circuit", "%1 minus", "a polarity"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 minus closed — %2", "a polarity"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 minus open — %2", "a polarity"), {nullptr, nullptr}},
    {QT_TRANSLATE_NOOP3("Circuit", "%1 plus", "a polarity"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 plus closed — %2", "a polarity"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 plus open — %2", "a polarity"), {nullptr, nullptr}},
    {QT_TRANSLATE_NOOP3("Circuit", "%1 running", "a motor"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 running closed — %2", "a motor"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 running open — %2", "a motor"), {nullptr, nullptr}},
    {QT_TRANSLATE_NOOP3("Circuit", "%1 stopped", "a motor"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 stopped closed — %2", "a motor"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 stopped open — %2", "a motor"), {nullptr, nullptr}},
    {QT_TRANSLATE_NOOP3("Circuit", "%1", "an operator's box"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 closed — %2", "an operator's box"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 open — %2", "an operator's box"), {nullptr, nullptr}},
    {QT_TRANSLATE_NOOP3("Circuit", "%1", "the hold of НПС"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 closed — %2", "the hold of НПС"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 open — %2", "the hold of НПС"), {nullptr, nullptr}},
    {QT_TRANSLATE_NOOP3("Circuit", "%1", "a line wire"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 closed — %2", "a line wire"),
     QT_TRANSLATE_NOOP3("Circuit", "%1 open — %2", "a line wire"), {nullptr, nullptr}},
};
// Catches a kind added at the end of the enum without its words here. It checks the count only;
// swapped entries would still compile.
static_assert(std::size(kTermWords) == std::size_t(TCircuit::TTermKind::Wire) + 1);

}  // namespace

std::string TCircuitExplainer::TermName(int term) const {
  return Arg(Tr(kTermWords[std::size_t(FCircuit.TermKind(term))].Name), {ElementName(term)});
}

namespace {

// A faulty contact is cited by its fault, not by its relay's state.
const char* FaultMeaning(TFaultKind kind) {
  switch (kind) {
    case TFaultKind::FrontOpen: return QT_TRANSLATE_NOOP("Circuit", "its front side never closes (faulty)");
    case TFaultKind::BackOpen: return QT_TRANSLATE_NOOP("Circuit", "its back side never closes (faulty)");
    case TFaultKind::FrontWelded: return QT_TRANSLATE_NOOP("Circuit", "its front side is welded shut");
    case TFaultKind::BackWelded: return QT_TRANSLATE_NOOP("Circuit", "its back side is welded shut");
    // Null tells Cite that no contact fault explains the term, and it goes on to the ordinary
    // meaning.
    default: return nullptr;
  }
}

}  // namespace

// A place of the drawing that has let go, or a contact side no condition
// reads held open, by the names of the netlist.
std::string TCircuitExplainer::PlaceMeaning(std::string_view place) const {
  constexpr std::string_view kWire = "WIRE:";
  using TSide = std::pair<std::string_view, const char*>;
  // The suffixes exclude one another, since "SP_K1 front welded" does not end in " front", so
  // their order does not matter. "SP_K1 front" gives the element "SP_K1" and "cut off: the front
  // side of SP_K1 never closes (faulty)".
  for (const auto& [side, words] :
       {TSide{" front", QT_TRANSLATE_NOOP("Circuit", "cut off: the front side of %1 never closes (faulty)")},
        TSide{" back", QT_TRANSLATE_NOOP("Circuit", "cut off: the back side of %1 never closes (faulty)")},
        TSide{" front welded",
              QT_TRANSLATE_NOOP("Circuit", "cut off: the front side of %1 is welded shut, its back side never closes")},
        TSide{" back welded",
              QT_TRANSLATE_NOOP("Circuit", "cut off: the back side of %1 is welded shut, its front side never closes")}})
    if (place.ends_with(side)) {
      const std::string element(place.substr(0, place.size() - side.size()));
      return Arg(Tr(words), {FNames.Element ? FNames.Element(element) : element});
    }
  // Without a Place callback a wire loses its prefix, "WIRE:A-B" becoming "A-B", and a terminal
  // keeps its name. The kind is tested on the original place below, because the name may no longer
  // show it.
  const std::string name = FNames.Place ? FNames.Place(place)
                           : place.starts_with(kWire) ? std::string(place.substr(kWire.size()))
                                                      : std::string(place);
  if (place.starts_with(kWire)) return Arg(Tr(QT_TRANSLATE_NOOP("Circuit", "cut off: the wire %1 is broken")), {name});
  return Arg(Tr(QT_TRANSLATE_NOOP("Circuit", "cut off: the terminal %1 is loose")), {name});
}

std::string TCircuitExplainer::Cite(int term) const {
  const TTermWords& words = kTermWords[std::size_t(FCircuit.TermKind(term))];
  const std::string element = ElementName(term);
  // The checks run from the most specific cause to the plainest. A cut comes first and is always
  // cited with the open wording, whatever the contact itself is doing.
  if (const std::string_view cut = FCircuit.TermCutBy(term); !cut.empty())
    return Arg(Tr(words.Open), {element, PlaceMeaning(cut)});
  // The fault belongs to the contact, so it is cited for either side while the term's present
  // state picks the wording. With the front welded, the front term reads "closed" and the back
  // term "open", both with "its front side is welded shut".
  if (const char* fault = FaultMeaning(FCircuit.TermFault(term)))
    return Arg(Tr(FCircuit.TermClosed(term) ? words.Closed : words.Open), {element, Tr(fault)});
  if (FCircuit.TermClosed(term))
    return Arg(Tr(words.Closed), {element, Tr(FCircuit.TermMeaning(term, true))});
  // Reached only when the term is not closed. A blade between its sides is told apart from an open
  // side here, because the relay's usual meaning for "open" would mislead during the travel.
  if (FCircuit.TermMoving(term) && words.Moving.Text) return Arg(Tr(words.Moving), {element});
  return Arg(Tr(words.Open), {element, Tr(FCircuit.TermMeaning(term, false))});
}

// Every term of the branch that conducts.
void TCircuitExplainer::Conducting(const TCircuitNode* node, std::string& out) const {
  switch (node->Kind) {
    case TCircuitNode::Term:
      Append(out, Cite(node->Index));
      break;
    case TCircuitNode::Condition:
      // For a Condition node Index is a table row, not a term, so the walk carries on in that
      // row's own network. That network must have a root node, which is read at once.
      Conducting(FCircuit.RowNetwork(node->Index).data(), out);
      break;
    case TCircuitNode::Series:
      // Each member of a conducting series conducts, so all are cited. This holds only if the
      // caller has found the node closed, as Explain does.
      for (const TCircuitNode* m = node + 1; m < node + node->Size; m += m->Size) Conducting(m, out);
      break;
    case TCircuitNode::Parallel:
      // One closed way is enough to explain the current, so later ways are left out even if they
      // conduct too. For A in series with (B open or C closed) the answer cites A and C.
      for (const TCircuitNode* m = node + 1; m < node + node->Size; m += m->Size)
        if (FCircuit.NetworkClosed(Under(m))) {
          Conducting(m, out);
          break;
        }
      break;
  }
}

// For each parallel branch, the first term that is open.
void TCircuitExplainer::Open(const TCircuitNode* node, std::string& out) const {
  switch (node->Kind) {
    case TCircuitNode::Term:
      Append(out, Cite(node->Index));
      break;
    case TCircuitNode::Condition:
      Open(FCircuit.RowNetwork(node->Index).data(), out);
      break;
    case TCircuitNode::Series:
      // Stops at the first open member, as that alone breaks the series. With A closed, (B or C)
      // open and D open, B and C are cited and D is not.
      for (const TCircuitNode* m = node + 1; m < node + node->Size; m += m->Size)
        if (!FCircuit.NetworkClosed(Under(m))) {
          Open(m, out);
          break;
        }
      break;
    case TCircuitNode::Parallel:
      // A parallel is open only when every way is, so each way gives its own citation.
      for (const TCircuitNode* m = node + 1; m < node + node->Size; m += m->Size) Open(m, out);
      break;
  }
}

TCircuitExplainer::TAnswer TCircuitExplainer::Explain(int feed) const {
  const auto network = FCircuit.FeedNetwork(feed);
  const bool fed = FCircuit.Fed(feed);
  // fed is what the element does and closed is what its network says now. They can differ through
  // a fault, a motor finishing its swing, or a pass that has not run yet; the branches below tell
  // these apart. When they agree, the bare list of terms is the answer.
  const bool closed = FCircuit.NetworkClosed(network);
  std::string why;
  if (closed)
    Conducting(network.data(), why);
  else
    Open(network.data(), why);
  // Motors are left out because a running motor with an open circuit gets its own words further
  // down, where Halted tells an obstructed swing from a normal one.
  const bool faulty = FCircuit.Fault(FCircuit.FeedElement(feed)) != TFaultKind::None &&
                      FCircuit.FeedKind(feed) != TCircuitKind::Motor;
  // Lasting causes are tested before the "at the next pass" remarks, which would otherwise promise
  // a change that a cut, a fault or a welded contact prevents.
  if (const std::string_view cut = FCircuit.FeedCutBy(feed); !cut.empty() && closed && !fed) {
    why = Arg(Tr(FCircuit.FeedKind(feed) == TCircuitKind::Lamp
                     ? QT_TRANSLATE_NOOP("Circuit", "its circuit is closed, yet the lamp is %1: %2")
                     : QT_TRANSLATE_NOOP("Circuit", "its circuit is closed, yet its coil is %1: %2")),
              {PlaceMeaning(cut), why});
  } else if (faulty && fed != closed) {
    // What the trainee sees of a relay that does not follow its circuit.
    why = closed ? Arg(Tr(FCircuit.FeedKind(feed) == TCircuitKind::Lamp
                              ? QT_TRANSLATE_NOOP("Circuit", "its circuit is closed, yet the lamp is dark: %1")
                              : QT_TRANSLATE_NOOP("Circuit", "its circuit is closed, yet it stays down: %1")),
                   {why})
                 : Arg(Tr(QT_TRANSLATE_NOOP("Circuit", "its circuit is open, yet it stays up: %1")), {why});
  } else if (const std::string_view by = FCircuit.FeedBridgedBy(feed); !by.empty() && fed && !closed) {
    // The bridge is named as contact, space, side: "MK_K2 front" splits into "MK_K2" and the front
    // wording. Anything not ending in " front" is taken as the back side.
    const bool front = by.ends_with(" front");
    const std::string contact(by.substr(0, by.rfind(' ')));
    why = Arg(Tr(front ? QT_TRANSLATE_NOOP("Circuit",
                                           "its circuit is open, yet it is fed: the front side of %1 is welded shut, "
                                           "joining it straight to its supply: %2")
                       : QT_TRANSLATE_NOOP("Circuit",
                                           "its circuit is open, yet it is fed: the back side of %1 is welded shut, "
                                           "joining it straight to its supply: %2")),
              {FNames.Element ? FNames.Element(contact) : contact, why});
  } else if (fed && !closed) {
    // A motor keeps running after its start circuit opens, so this is normal for it, while for a
    // relay or lamp it lasts only until the next pass.
    why = FCircuit.FeedKind(feed) == TCircuitKind::Motor
              ? Arg(Tr(FCircuit.Halted(feed)
                           ? QT_TRANSLATE_NOOP("Circuit",
                                               "running, yet its point stands short of its end, its start circuit open "
                                               "now: %1")
                           : QT_TRANSLATE_NOOP("Circuit", "running on to the end of its swing, its start circuit open now: %1")),
                    {why})
              : Arg(Tr(QT_TRANSLATE_NOOP("Circuit", "its circuit has opened, it drops at the next pass: %1")), {why});
  } else if (!fed && closed) {
    why = Arg(Tr(QT_TRANSLATE_NOOP("Circuit", "its circuit has closed, it is fed at the next pass: %1")), {why});
  }
  return {fed, why};
}

std::string TCircuitExplainer::FaultEffect(std::string_view element, TFaultKind kind) const {
  // An empty result means there is nothing to add, not that the fault is unknown.
  if (!FCircuit.FaultChangesNothing(element, kind)) return {};
  const std::string name = FNames.Element ? FNames.Element(std::string(element)) : std::string(element);
  return Arg(Tr(QT_TRANSLATE_NOOP("Circuit",
                                  "%1 is wired off this sheet, to circuits it does not draw, on the side the fault "
                                  "holds: the fault changes nothing here")),
             {name});
}

std::string TCircuitExplainer::Status() const { return Status(FCircuit.StatusRules()); }

// The sentence from the status table's rows that hold now (TStatusTable.h).
std::string TCircuitExplainer::Status(const TCircuitStatus& rules) const {
  // A row without a plus text says the same for both polarities, so its minus text serves either
  // way.
  const auto text = [&](const TStatusRow& row) {
    return Tr(rules.Minus(row) || !row.PlusText ? row.MinusText : row.PlusText);
  };
  const TStatusRow* together = rules.First(TStatusPart::Together);
  // Put in front of the later text with no space between, so any spacing has to come from the
  // row's own text. It is empty when no Together row holds.
  const std::string both = together ? text(*together) : "";
  const auto rest = [&] {
    const TStatusRow* r = rules.First(TStatusPart::Rest);
    return r ? text(*r) : std::string();
  };
  // A throw stage takes precedence: every form except Refused returns here, so the refusal part is
  // reached only without a stage or with a Refused one.
  if (const TStatusRow* r = rules.First(TStatusPart::Throw)) switch (r->Form) {
      case TStatusForm::UnderWay:
        return both + Arg(Tr(rules.Minus(*r) ? QT_TRANSLATE_NOOP("Circuit", "Throw to minus under way: %1.")
                                             : QT_TRANSLATE_NOOP("Circuit", "Throw to plus under way: %1.")),
                          {text(*r)});
      case TStatusForm::Alone:
        // The only form that leaves out the Together text.
        return text(*r);
      case TStatusForm::Says:
        return both + text(*r);
      case TStatusForm::SaysThenRest:
        return both + text(*r) + " " + rest();
      case TStatusForm::Refused:
        break;  // a refusal is no stage of a throw
    }
  std::string refused;
  if (const TStatusRow* r = rules.First(TStatusPart::Refusal)) {
    std::string reasons;
    // Reasons names a table row whose network is open; the name must be known to the circuit,
    // since the index is used unchecked. A row without Reasons fills %1 with an empty string.
    if (r->Reasons) Reasons(FCircuit.RowNetwork(FCircuit.RowIndex(r->Reasons)).data(), reasons);
    refused = Arg(text(*r), {reasons});
  }
  return both + refused + rest();
}

// Why a condition is open, in the meanings of its terms: every open member
// of a series; of a parallel, its first way (the others are the exceptions
// to it, such as the button that stands in for the track sections).
void TCircuitExplainer::Reasons(const TCircuitNode* node, std::string& out) const {
  // Skips the closed parts, so the series loop below can visit every member and still list only
  // the open ones. Unlike Open, it does not stop at the first: for A open, B closed and (C or D)
  // open the result is the meanings of A and C.
  if (FCircuit.NetworkClosed(Under(node))) return;
  switch (node->Kind) {
    case TCircuitNode::Term:
      Append(out, Tr(FCircuit.TermMeaning(node->Index, false)), ", ");
      break;
    case TCircuitNode::Condition:
      Reasons(FCircuit.RowNetwork(node->Index).data(), out);
      break;
    case TCircuitNode::Series:
      for (const TCircuitNode* m = node + 1; m < node + node->Size; m += m->Size) Reasons(m, out);
      break;
    case TCircuitNode::Parallel:
      // The first way is sure to be open here, because the parallel as a whole was found open
      // above, so it always gives a reason.
      Reasons(node + 1, out);
      break;
  }
}

}  // namespace karvelin
