/*
 * Answers whether a named term is closed or a feed is fed by reading the form's components. A name
 * is first turned into an index, which keeps the component found; later queries use the index and
 * read the component's present state. Terms and feeds have separate lists, so an index from one
 * means nothing in the other.
 */
#include "TFormCircuitState.h"

#include "Unit1.h"

namespace karvelin {

// Entries are only appended, so an index stays valid; asking for the same name twice gives two
// entries.
int TFormCircuitState::Add(std::vector<TEntry>& list, TEntry e) const {
  list.push_back(e);
  return int(list.size()) - 1;
}

int TFormCircuitState::TermIndex(std::string_view key) const {
  if (key == "conder") return Add(FTerms, {FForm.conder, 0});
  const std::size_t space = key.find(' ');
  if (space == std::string_view::npos) {
    if (auto* box = FForm.FindComponentAs<TCheckBox>(key)) return Add(FTerms, {box, 0});
    return -1;
  }
  const std::string_view side = key.substr(space + 1);
  auto* contact = FForm.FindComponentAs<TKont>(key.substr(0, space));
  if (!contact || (side != "front" && side != "back")) return -1;
  // Side holds the value Sost() must have for this side to be closed: 1 for "NAME front", 2 for
  // "NAME back". With any other Sost() both sides are open.
  return Add(FTerms, {contact, side == "front" ? 1 : 2});
}

// index must come from TermIndex and not be -1, as it is used without a check.
bool TFormCircuitState::TermClosed(int index) const {
  const TEntry& e = FTerms[std::size_t(index)];
  if (auto* contact = dynamic_cast<const TKont*>(e.Element)) return contact->Sost() == e.Side;
  if (auto* box = dynamic_cast<const TCheckBox*>(e.Element)) return box->Checked();
  if (auto* timer = dynamic_cast<const TTimer*>(e.Element)) return timer->Enabled();
  return false;
}

int TFormCircuitState::FeedIndex(std::string_view element) const {
  const TComponent* c = FForm.FindComponent(element);
  if (dynamic_cast<const TRel*>(c) || dynamic_cast<const TGifAnimator*>(c)) return Add(FFeeds, {c, 0});
  return -1;
}

bool TFormCircuitState::Fed(int index) const {
  const TComponent* c = FFeeds[std::size_t(index)].Element;
  if (auto* relay = dynamic_cast<const TRel*>(c)) return relay->Bsost();
  // FeedIndex admits only relays and animators, so what is not a TRel here is a TGifAnimator;
  // frame 0 counts as not fed.
  return static_cast<const TGifAnimator*>(c)->FrameIndex() != 0;
}

}  // namespace karvelin
