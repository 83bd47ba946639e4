#include "TCircuitExplainer.h"

#include <initializer_list>
#include <iterator>
#include <span>

#include "TCircuit.h"

namespace karvelin {

namespace {

// A translated template with %1, %2 ... put in.
std::string Arg(std::string text, std::initializer_list<std::string> args) {
  int n = 1;
  for (const std::string& a : args) {
    const std::string mark = "%" + std::to_string(n++);
    if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), a);
  }
  return text;
}

void Append(std::string& out, const std::string& part, const char* separator = "; ") {
  if (!out.empty()) out += separator;
  out += part;
}

std::span<const TCircuitNode> Under(const TCircuitNode* node) { return {node, node->Size}; }

}  // namespace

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
  TCircuitSource Name, Closed, Open, Moving;
};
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
    default: return nullptr;
  }
}

}  // namespace

// A place of the drawing that has let go, or a contact side no condition
// reads held open, by the names of the netlist.
std::string TCircuitExplainer::PlaceMeaning(std::string_view place) const {
  constexpr std::string_view kWire = "WIRE:";
  using TSide = std::pair<std::string_view, const char*>;
  for (const auto& [side, words] :
       {TSide{" front", QT_TRANSLATE_NOOP("Circuit", "cut off: the front side of %1 never closes (faulty)")},
        TSide{" back", QT_TRANSLATE_NOOP("Circuit", "cut off: the back side of %1 never closes (faulty)")}})
    if (place.ends_with(side)) {
      const std::string element(place.substr(0, place.size() - side.size()));
      return Arg(Tr(words), {FNames.Element ? FNames.Element(element) : element});
    }
  const std::string name = FNames.Place ? FNames.Place(place)
                           : place.starts_with(kWire) ? std::string(place.substr(kWire.size()))
                                                      : std::string(place);
  if (place.starts_with(kWire)) return Arg(Tr(QT_TRANSLATE_NOOP("Circuit", "cut off: the wire %1 is broken")), {name});
  return Arg(Tr(QT_TRANSLATE_NOOP("Circuit", "cut off: the terminal %1 is loose")), {name});
}

std::string TCircuitExplainer::Cite(int term) const {
  const TTermWords& words = kTermWords[std::size_t(FCircuit.TermKind(term))];
  const std::string element = ElementName(term);
  if (const std::string_view cut = FCircuit.TermCutBy(term); !cut.empty())
    return Arg(Tr(words.Open), {element, PlaceMeaning(cut)});
  if (const char* fault = FaultMeaning(FCircuit.TermFault(term)))
    return Arg(Tr(FCircuit.TermClosed(term) ? words.Closed : words.Open), {element, Tr(fault)});
  if (FCircuit.TermClosed(term))
    return Arg(Tr(words.Closed), {element, Tr(FCircuit.TermMeaning(term, true))});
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
      Conducting(FCircuit.RowNetwork(node->Index).data(), out);
      break;
    case TCircuitNode::Series:
      for (const TCircuitNode* m = node + 1; m < node + node->Size; m += m->Size) Conducting(m, out);
      break;
    case TCircuitNode::Parallel:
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
      for (const TCircuitNode* m = node + 1; m < node + node->Size; m += m->Size)
        if (!FCircuit.NetworkClosed(Under(m))) {
          Open(m, out);
          break;
        }
      break;
    case TCircuitNode::Parallel:
      for (const TCircuitNode* m = node + 1; m < node + node->Size; m += m->Size) Open(m, out);
      break;
  }
}

TCircuitExplainer::TAnswer TCircuitExplainer::Explain(int feed) const {
  const auto network = FCircuit.FeedNetwork(feed);
  const bool fed = FCircuit.Fed(feed);
  const bool closed = FCircuit.NetworkClosed(network);
  std::string why;
  if (closed)
    Conducting(network.data(), why);
  else
    Open(network.data(), why);
  const bool faulty = FCircuit.Fault(FCircuit.FeedElement(feed)) != TFaultKind::None &&
                      FCircuit.FeedKind(feed) != TCircuitKind::Motor;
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
  } else if (fed && !closed) {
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

bool TCircuitExplainer::Moving(std::initializer_list<const char*> keys) const {
  for (const char* k : keys)
    if (FCircuit.TermMoving(FCircuit.TermIndex(k))) return true;
  return false;
}

bool TCircuitExplainer::Closed(const char* key) const { return FCircuit.TermClosed(FCircuit.TermIndex(key)); }

std::string TCircuitExplainer::Status() const {
  const TCircuit& c = FCircuit;
  const auto fed = [&](const char* element) { return c.Fed(c.FeedIndex(element)); };
  const auto condition = [&](const char* row) { return c.NetworkClosed(c.RowNetwork(c.RowIndex(row))); };
  const bool minus = condition("MinusCommand"), plus = condition("PlusCommand");
  const bool inMinus = Closed("Dvigatel minus");  // the side the point machines were last set to
  const std::string both =
      plus && minus ? Tr(QT_TRANSLATE_NOOP("Circuit", "Plus and minus commanded together, plus wins. ")) : "";
  const auto underWay = [&](bool toMinus, const char* stage) {
    return both + Arg(Tr(toMinus ? QT_TRANSLATE_NOOP("Circuit", "Throw to minus under way: %1.")
                                 : QT_TRANSLATE_NOOP("Circuit", "Throw to plus under way: %1.")),
                      {Tr(stage)});
  };

  if (fed("Dvigatel")) return underWay(inMinus, QT_TRANSLATE_NOOP("Circuit", "the motors are running"));
  if (fed("NPS")) {
    if (plus && minus && !inMinus && fed("PPS") && Closed("PPS plus"))
      return Tr(QT_TRANSLATE_NOOP("Circuit",
                                  "Plus and minus commanded together: plus wins and the point is in plus; НПС stays "
                                  "up and there is no control until one command is withdrawn."));
    if (!Closed("NPS_K1 front")) return underWay(!plus, QT_TRANSLATE_NOOP("Circuit", "НПС picking up"));
    if (fed("PPS")) {
      const bool toMinus = Closed("PPS minus");
      if (!Closed(toMinus ? "PPS_PK2 front" : "PPS_PK2 back"))
        return underWay(toMinus, toMinus ? QT_TRANSLATE_NOOP("Circuit", "ППС turning to minus")
                                         : QT_TRANSLATE_NOOP("Circuit", "ППС turning to plus"));
    }
    if (!fed("PPS") && !fed("R") &&
        (c.NetworkClosed(c.FeedNetwork(c.FeedIndex("PPS"))) || Moving({"NPS_K1 front", "NPS_K2 front"}))) {
      // НПС's contacts have closed ППС's circuit since the last pass.
      const bool toMinus = minus && !plus;
      return underWay(toMinus, toMinus ? QT_TRANSLATE_NOOP("Circuit", "ППС turning to minus")
                                       : QT_TRANSLATE_NOOP("Circuit", "ППС turning to plus"));
    }
    if (!fed("PPS") && !fed("R"))
      return Tr(inMinus ? QT_TRANSLATE_NOOP("Circuit",
                                            "No control: the throw was withdrawn mid-way; НПС drops when the hold of "
                                            "500МК runs out and the point stays in minus.")
                        : QT_TRANSLATE_NOOP("Circuit",
                                            "No control: the throw was withdrawn mid-way; НПС drops when the hold of "
                                            "500МК runs out and the point stays in plus."));
    const bool toMinus = fed("R") ? Closed("R minus") : Closed("PPS minus");
    if (fed("R") && c.TermMoving(c.TermIndex("R_PK1 front")))
      return underWay(toMinus, toMinus ? QT_TRANSLATE_NOOP("Circuit", "Р turning to minus")
                                       : QT_TRANSLATE_NOOP("Circuit", "Р turning to plus"));
    if (!fed("R")) return underWay(toMinus, QT_TRANSLATE_NOOP("Circuit", "Р picking up"));
    if (c.NetworkClosed(c.FeedNetwork(c.FeedIndex("Dvigatel"))))
      return underWay(toMinus, QT_TRANSLATE_NOOP("Circuit", "the motors start"));
    return both + Tr(fed("L_R") ? QT_TRANSLATE_NOOP("Circuit",
                                                    "No control: НПС is up, yet the motors do not start; the red lamp "
                                                    "is lit.")
                                : QT_TRANSLATE_NOOP("Circuit", "No control: НПС is up, yet the motors do not start."));
  }

  // No throw under way: about to start, refused, at rest, or without control.
  const int start = c.FeedIndex("NPS");
  if (c.NetworkClosed(c.FeedNetwork(start))) {
    // Its circuit has closed since the last pass: it picks up at the next,
    // unless it cannot.
    if (c.Fault("NPS") == TFaultKind::None && c.FeedCutBy(start).empty())
      return underWay(!plus, QT_TRANSLATE_NOOP("Circuit", "НПС picking up"));
    return both + Tr(plus ? QT_TRANSLATE_NOOP("Circuit", "Throw to plus commanded, yet НПС does not pick up.")
                          : QT_TRANSLATE_NOOP("Circuit", "Throw to minus commanded, yet НПС does not pick up.")) +
           " " + Rest(inMinus);
  }
  std::string refused;
  const bool needed = condition("ThrowNeeded");
  if ((plus || minus) && needed && !condition("ThrowAllowed")) {
    std::string reasons;
    Reasons(c.RowNetwork(c.RowIndex("ThrowAllowed")).data(), reasons);
    refused = Arg(Tr(plus ? QT_TRANSLATE_NOOP("Circuit", "Throw to plus refused: %1. ")
                          : QT_TRANSLATE_NOOP("Circuit", "Throw to minus refused: %1. ")),
                  {reasons});
  }
  return both + refused + Rest(inMinus);
}

// The state of the point and its control, no throw under way: what the
// lamps and the control relays show.
std::string TCircuitExplainer::Rest(bool inMinus) const {
  const TCircuit& c = FCircuit;
  const auto fed = [&](const char* element) { return c.Fed(c.FeedIndex(element)); };
  if (fed("PK") && fed("L_G")) return Tr(QT_TRANSLATE_NOOP("Circuit", "At rest in plus with control."));
  if (fed("MK") && fed("L_Y")) return Tr(QT_TRANSLATE_NOOP("Circuit", "At rest in minus with control."));
  if (!Closed("chb_bdr"))
    return Tr(fed("L_R") ? QT_TRANSLATE_NOOP("Circuit", "No control: БДР out of service, the red lamp is lit.")
                         : QT_TRANSLATE_NOOP("Circuit", "No control: БДР out of service."));
  if (Moving({"NPS_K4 back", "OK_K1 front", "PK_K1 front", "MK_K1 front", "PK2_K2 front", "MK2_K1 front"}) ||
      (!fed("OK") && c.Fault("OK") == TFaultKind::None && c.FeedCutBy(c.FeedIndex("OK")).empty() &&
       c.NetworkClosed(c.FeedNetwork(c.FeedIndex("OK")))))
    return Tr(inMinus ? QT_TRANSLATE_NOOP("Circuit", "The point is in minus: the control relays are picking up.")
                      : QT_TRANSLATE_NOOP("Circuit", "The point is in plus: the control relays are picking up."));
  if (fed("L_R")) return Tr(QT_TRANSLATE_NOOP("Circuit", "No control: the red lamp is lit."));
  if (fed("L_G")) return Tr(QT_TRANSLATE_NOOP("Circuit", "No control, yet the green lamp is lit."));
  if (fed("L_Y")) return Tr(QT_TRANSLATE_NOOP("Circuit", "No control, yet the yellow lamp is lit."));
  return Tr(QT_TRANSLATE_NOOP("Circuit", "No control: no lamp is lit."));
}

// Why a condition is open, in the meanings of its terms: every open member
// of a series; of a parallel, its first way (the others are the exceptions
// to it, such as the button that stands in for the track sections).
void TCircuitExplainer::Reasons(const TCircuitNode* node, std::string& out) const {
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
      Reasons(node + 1, out);
      break;
  }
}

}  // namespace karvelin
