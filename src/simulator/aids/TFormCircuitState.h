#pragma once
#include <vector>

#include "TCircuitState.h"

namespace karvelin {

class TComponent;
class TForm1;

// The main window's circuit as a TCircuitState: terms are contact sides
// ("NAME front" / "NAME back"), the operator's check boxes by name and the
// hold "conder"; feeds are relays and motors (their coil commanded) and the
// panel lamps (lit).
class TFormCircuitState : public TCircuitState {
 public:
  explicit TFormCircuitState(const TForm1& form) : FForm(form) {}

  int TermIndex(std::string_view key) const override;
  bool TermClosed(int index) const override;
  int FeedIndex(std::string_view element) const override;
  bool Fed(int index) const override;

 private:
  struct TEntry {
    const TComponent* Element;
    int Side;  // contacts: 1 front, 2 back; 0 otherwise
  };
  int Add(std::vector<TEntry>& list, TEntry e) const;

  const TForm1& FForm;
  mutable std::vector<TEntry> FTerms;
  mutable std::vector<TEntry> FFeeds;
};

}  // namespace karvelin
