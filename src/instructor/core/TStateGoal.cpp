/*
 * Checks an element and a state word against the catalog once, then compares that state with the
 * live component whenever asked. Parse looks up the words of the element's kind through Words and
 * keeps a pointer to the component, which therefore has to outlive the goal. Holds finds the
 * component's type again by dynamic_cast and reads its present values, so its answer changes as
 * the circuit moves.
 */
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

// The fields are set only after every check has passed, so a refused call leaves the earlier goal
// in force.
TScriptText TStateGoal::Parse(std::string_view element, std::string_view state, const TElementCatalog& catalog) {
  const TElement* e = catalog.Find(element);
  if (!e) return {QT_TRANSLATE_NOOP("Script", "unknown element %1"), {TScenarioCommand::Quoted(element)}};
  const auto words = Words(TElementCatalog::KindName(e->Kind));
  const TScriptText kind = TScenarioCommand::KindWithArticle(e->Kind);
  if (words.empty())
    return {QT_TRANSLATE_NOOP("Script", "a state of %1 (%2) cannot be asked for"), {TScenarioCommand::Quoted(element), kind}};
  if (std::find(words.begin(), words.end(), state) == words.end()) {
    std::string list;
    for (std::string_view w : words) list += (list.empty() ? "" : ", ") + std::string(w);
    return {QT_TRANSLATE_NOOP("Script", "%1 is %2: its states are %3, not %4"),
            {TScenarioCommand::Quoted(element), kind, list, TScenarioCommand::Quoted(state)}};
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
    // Between 0 and NeutralTravel the armature is on its way, and neither up nor down holds.
    const bool down = r->Next() ? r->NeutralAngle() == NeutralTravel : r->Sost() == 2;
    if (FState == "up") return up;
    if (FState == "down") return down;
    if (FState == "plus") return r->PolarAngle() == -std::int8_t(PolarTravel);
    if (FState == "minus") return r->PolarAngle() == PolarTravel;
    if (FState == "fed") return r->Bsost();
    if (FState == "unfed") return !r->Bsost();
  } else if (const auto* k = dynamic_cast<const TKont*>(FComponent)) {
    // A contact whose Sost is neither 1 nor 2 meets neither word.
    return FState == "front" ? k->Sost() == 1 : k->Sost() == 2;
  } else if (const auto* l = dynamic_cast<const TGifAnimator*>(FComponent)) {
    return (l->FrameIndex() != 0) == (FState == "lit");
  } else if (const auto* b = dynamic_cast<const TCheckBox*>(FComponent)) {
    return b->Checked() == (FState == "on");
  }
  // Also reached before a successful Parse, since a cast of the null FComponent matches no branch.
  return false;
}

}  // namespace karvelin
