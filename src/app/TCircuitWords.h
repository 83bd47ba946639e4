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
#include "TScriptText.h"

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

  // An element or a place of the drawing as a fault names it ("SP_K1",
  // "PK2.4", "WIRE:A-B"), as the sheet names it; with the circuit, an
  // element the sheet gives no name by its role.
  static QString Faulty(std::string_view name, const TCircuit* circuit = nullptr);
  // A fault kind by its name in scripts ("front-open"), in words.
  static QString FaultKind(std::string_view name);
  // A node of the netlist, where the meter's leads go ("NPS.1"), as the
  // sheet names it ("НПС 1"); one without a name there is a junction.
  static QString Point(std::string_view node);
  // A change of faults as the attempt records it ("fault SP_K1 front-open",
  // "repair SP_K1", "repair all"), in words: "СП 8-22СП 11-12: front side
  // never closes".
  static QString FaultChange(std::string_view change, const TCircuit* circuit = nullptr);

  // A message about a script or an exercise file ("unknown element 'PPZ'")
  // in the program's language (the "Script" context); the file's own words
  // in it stay as written.
  static QString Script(const TScriptText& text);
};

}  // namespace karvelin
