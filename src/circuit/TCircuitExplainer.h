// The circuit in words, for the trainee: why a relay, motor or lamp is fed or
// not, and one sentence for what the circuit is doing now (the status bar).
// Qt-free: texts are made from the "Circuit" source texts through the
// TTranslate given (CircuitText.h), the identity by default, and cite
// elements and places through the TCircuitNames given, their identifiers by
// default (what the scenario log writes).
//
//   TCircuitExplainer words(form.Circuit(), translate, names);
//   TCircuitExplainer::TAnswer a = words.Explain(form.Circuit().FeedIndex("NPS"));
//   a.Fed, a.Why    // "SP_K1 front open — section 8-22СП occupied; ..."
//   words.Status()  // "Throw to minus refused: section 8-22СП occupied."
//
// Why cites each term by its name ("SP_K1 front", "sk_m", "conder") with
// "closed" or "open" and its meaning: fed, the branch that conducts, term by
// term; not fed, for each parallel branch the first term that is open (a
// contact whose blade is moving is open). The answers read the circuit as it
// is at the call; they allocate (they are not for a pass).
#pragma once
#include <string>
#include <string_view>

#include "CircuitText.h"
#include "TCircuitFaults.h"

namespace karvelin {

class TCircuit;
class TCircuitStatus;
struct TCircuitNode;

class TCircuitExplainer {
 public:
  explicit TCircuitExplainer(const TCircuit& circuit, TTranslate translate = Untranslated, TCircuitNames names = {});

  struct TAnswer {
    bool Fed = false;
    std::string Why;
  };
  // For a feed of the circuit (TCircuit::FeedIndex).
  TAnswer Explain(int feed) const;
  // What the circuit is doing now and, when a command of the trainee is not
  // carried out, why.
  std::string Status() const;
  // The same from other rules than the circuit's own (a test changes a row).
  std::string Status(const TCircuitStatus& rules) const;
  // A term by name, in words ("SP_K1 front" with the identity).
  std::string TermName(int term) const;
  // What a fault set on an element does where that is not to be seen in
  // any feed: that it changes nothing on this sheet (a contact wired off
  // it); empty otherwise.
  std::string FaultEffect(std::string_view element, TFaultKind kind) const;

 private:
  std::string Tr(const char* source) const { return FTranslate(source, nullptr); }
  std::string Tr(TCircuitSource source) const { return FTranslate(source.Text, source.Disambiguation); }
  std::string Cite(int term) const;
  std::string ElementName(int term) const;
  std::string PlaceMeaning(std::string_view place) const;
  void Conducting(const TCircuitNode* node, std::string& out) const;
  void Open(const TCircuitNode* node, std::string& out) const;
  void Reasons(const TCircuitNode* node, std::string& out) const;

  const TCircuit& FCircuit;
  TTranslate FTranslate;
  TCircuitNames FNames;
};

}  // namespace karvelin
