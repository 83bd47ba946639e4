#pragma once
#include <string>

#include "TScenarioRunner.h"

namespace karvelin {

// Plays a script's text on the runner from where it stands and returns the
// log it writes. A text that does not parse fails the calling test with the
// parser's message and plays nothing.
std::string PlayScript(TScenarioRunner& runner, const std::string& text, const TScenarioHooks& hooks = {});

}  // namespace karvelin
