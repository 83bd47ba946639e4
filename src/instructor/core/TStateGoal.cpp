#include "TStateGoal.h"

#include <algorithm>

#include "TElementCatalog.h"
#include "TScenarioCommand.h"
#include "Unit1.h"

namespace karvelin {

namespace {

constexpr std::string_view kRelayWords[] = {"up", "down", "plus", "minus", "fed", "unfed"};
constexpr std::string_view kContactWords[] = {"front", "back"};
constexpr std::string_view kLampWords[] = {"lit", "dark"};
constexpr std::string_view kBoxWords[] = {"on", "off"};

}  // namespace

std::span<const std::string_view> TStateGoal::Words(std::string_view kind) {
  if (kind == "relay") return kRelayWords;
  if (kind == "contact") return kContactWords;
  if (kind == "lamp") return kLampWords;
  if (kind == "check box") return kBoxWords;
  return {};
}

std::string TStateGoal::Parse(std::string_view element, std::string_view state, const TElementCatalog& catalog) {
  const TElement* e = catalog.Find(element);
  if (!e) return "unknown element " + TScenarioCommand::Quoted(element);
  const std::string_view kind = TElementCatalog::KindName(e->Kind);
  const auto words = Words(kind);
  if (words.empty()) return "a state of " + TScenarioCommand::Quoted(element) + " (a " + std::string(kind) + ") cannot be asked for";
  if (std::find(words.begin(), words.end(), state) == words.end()) {
    std::string list;
    for (std::string_view w : words) list += (list.empty() ? "" : ", ") + std::string(w);
    return TScenarioCommand::Quoted(element) + " is a " + std::string(kind) + ": its states are " + list +
           ", not " + TScenarioCommand::Quoted(state);
  }
  FComponent = e->Component;
  FElement = std::string(element);
  FState = std::string(state);
  return {};
}

bool TStateGoal::Holds() const {
  if (const auto* r = dynamic_cast<const TRel*>(FComponent)) {
    // A relay without a neutral chain has no armature to watch: its state is the command.
    const bool up = r->Next() ? r->NeutralAngle() == 0 : r->Sost() == 1;
    const bool down = r->Next() ? r->NeutralAngle() == NeutralTravel : r->Sost() == 2;
    if (FState == "up") return up;
    if (FState == "down") return down;
    if (FState == "plus") return r->PolarAngle() == -std::int8_t(PolarTravel);
    if (FState == "minus") return r->PolarAngle() == PolarTravel;
    if (FState == "fed") return r->Bsost();
    if (FState == "unfed") return !r->Bsost();
  } else if (const auto* k = dynamic_cast<const TKont*>(FComponent)) {
    return FState == "front" ? k->Sost() == 1 : k->Sost() == 2;
  } else if (const auto* l = dynamic_cast<const TGifAnimator*>(FComponent)) {
    return (l->FrameIndex() != 0) == (FState == "lit");
  } else if (const auto* b = dynamic_cast<const TCheckBox*>(FComponent)) {
    return b->Checked() == (FState == "on");
  }
  return false;
}

}  // namespace karvelin
