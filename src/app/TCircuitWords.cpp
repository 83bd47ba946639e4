/*
 * Turns circuit identifiers, fault records and script messages into text in the program's
 * language. Source strings go through Qt's translation contexts, "Circuit" or "Script", while
 * names go through TPointNames, with an element's role in the circuit as the fallback. Names() and
 * Explainer() hand these same lookups to other code as callbacks, so its names match those that
 * Faulty() and FaultChange() show.
 */
#include "TCircuitWords.h"

#include <QCoreApplication>

#include "TCircuit.h"
#include "TPointNames.h"

namespace karvelin {

std::string TCircuitWords::Translate(const char* source, const char* disambiguation) {
  return Text(source, disambiguation).toStdString();
}

QString TCircuitWords::Text(const char* source, const char* disambiguation) {
  return source ? QCoreApplication::translate("Circuit", source, disambiguation) : QString();
}

namespace {

std::string Element(std::string_view element, const TCircuit* circuit) {
  std::string shown = TPointNames::OfElement(element);
  // OfElement() giving back the identifier itself is taken to mean that the sheet has no name for
  // it. The role is then tried, and the identifier stays if the circuit has no such row.
  if (shown != element || !circuit) return shown;
  const int row = circuit->RowIndex(element);
  return row >= 0 ? TCircuitWords::Translate(circuit->Rows()[std::size_t(row)].Role, nullptr) : shown;
}

QString Junction() { return QCoreApplication::translate("Circuit", "junction"); }

std::string Place(std::string_view place) { return TPointNames::OfPlace(place, Junction().toStdString()); }

}  // namespace

TCircuitNames TCircuitWords::Names(const TCircuit& circuit) {
  // The lambda keeps a reference, so the circuit must outlive the returned names and an explainer
  // built on them.
  return {[&circuit](std::string_view element) { return Element(element, &circuit); }, Place};
}

// With no circuit given, "PK2.4" and "WIRE:A-B" count as places and "SP_K1" as an element.
QString TCircuitWords::Faulty(std::string_view name, const TCircuit* circuit) {
  // A place of the drawing is a node or a wire segment. Without the circuit
  // to ask, by its form: an element's name has no dot.
  const bool place = circuit ? circuit->IsPlace(name)
                             : name.starts_with("WIRE:") || name.find('.') != std::string_view::npos;
  return QString::fromStdString(place ? Place(name) : Element(name, circuit));
}

QString TCircuitWords::Point(std::string_view node) {
  const std::string shown = TPointNames::OnSheet(node);
  return shown.empty() ? Junction() : QString::fromStdString(shown);
}

QString TCircuitWords::FaultKind(std::string_view name) {
  bool known = false;
  const TFaultKind kind = TCircuit::FaultByName(name, known);
  return known ? Text(TCircuit::FaultWords(kind)) : QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QString TCircuitWords::FaultChange(std::string_view change, const TCircuit* circuit) {
  const QStringList words = QString::fromUtf8(change.data(), qsizetype(change.size())).split(' ');
  // "fault SP_K1 front-open" splits into three words and "repair all" into two; a record of
  // another shape is returned as it came.
  if (words.size() == 3 && words[0] == QLatin1String("fault"))
    return QCoreApplication::translate("Circuit", "%1: %2")
        .arg(Faulty(words[1].toStdString(), circuit), FaultKind(words[2].toStdString()));
  if (words.size() == 2 && words[0] == QLatin1String("repair"))
    return words[1] == QLatin1String("all")
               ? QCoreApplication::translate("Circuit", "every fault repaired")
               : QCoreApplication::translate("Circuit", "%1 repaired").arg(Faulty(words[1].toStdString(), circuit));
  return words.join(' ');
}

QString TCircuitWords::Script(const TScriptText& text) {
  return QString::fromStdString(text.Say([](const char* source, const char* disambiguation) {
    return QCoreApplication::translate("Script", source, disambiguation).toStdString();
  }));
}

TCircuitExplainer TCircuitWords::Explainer(const TCircuit& circuit) {
  return TCircuitExplainer(circuit, Translate, Names(circuit));
}

}  // namespace karvelin
