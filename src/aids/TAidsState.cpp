#include "TAidsState.h"

#include <algorithm>

namespace karvelin {

TAidsState::TAidsState() { FWanted[Index(TAid::Tips)] = true; }

void TAidsState::Set(TAid aid, bool on) {
  // A withheld aid keeps what the trainee had for when it is given back.
  if (Withheld(aid) || Wanted(aid) == on) return;
  FWanted[Index(aid)] = on;
  Tell();
}

void TAidsState::Withhold(std::initializer_list<TAid> aids) {
  std::array<bool, Count> held{};
  for (TAid aid : aids) held[Index(aid)] = true;
  Withhold(held);
}

void TAidsState::Withhold(const std::array<bool, Count>& aids) {
  if (aids == FWithheld) return;
  FWithheld = aids;
  Tell();
}

bool TAidsState::AnyWithheld() const {
  return std::any_of(FWithheld.begin(), FWithheld.end(), [](bool held) { return held; });
}

void TAidsState::Tell() {
  FTold.ForEach([](const std::function<void()>& told) { told(); });
}

}  // namespace karvelin
