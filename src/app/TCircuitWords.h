// The circuit's texts as a person reads them in the desktop: the "Circuit"
// source texts in the program's language, elements and places cited by the
// sheet's designations ("СП 8-22СП 11-12", "ПК стр20 4"), never by the
// identifiers the scripts and logs use.
//
//   const TCircuitExplainer words = TCircuitWords::Explainer(form.Circuit());
//   words.Explain(feed).Why   // "СП 8-22СП 11-12 front open — section 8-22СП occupied; ..."
#pragma once
#include <QString>
#include <string>

#include "CircuitText.h"
#include "TCircuitExplainer.h"

namespace karvelin {

class TCircuit;

class TCircuitWords {
 public:
  // A source text of the "Circuit" context in the program's language.
  static std::string Translate(const char* source, const char* disambiguation);
  static QString Text(const char* source, const char* disambiguation = nullptr);
  // The sheet's names of the circuit's elements and places; an element the
  // sheet gives no name (the window's boxes that stand for the track
  // sections and the commands) by its role in the circuit ("the box
  // «8-22СП»").
  static TCircuitNames Names(const TCircuit& circuit);
  static TCircuitExplainer Explainer(const TCircuit& circuit);
};

}  // namespace karvelin
