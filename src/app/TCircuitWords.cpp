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

TCircuitNames TCircuitWords::Names(const TCircuit& circuit) {
  return {[&circuit](std::string_view element) {
            std::string shown = TPointNames::OfElement(element);
            if (shown != element) return shown;
            const int row = circuit.RowIndex(element);
            return row >= 0 ? Translate(circuit.Rows()[std::size_t(row)].Role, nullptr) : shown;
          },
          [](std::string_view place) { return TPointNames::OfPlace(place); }};
}

TCircuitExplainer TCircuitWords::Explainer(const TCircuit& circuit) {
  return TCircuitExplainer(circuit, Translate, Names(circuit));
}

}  // namespace karvelin
