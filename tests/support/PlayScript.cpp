/*
 * Parses the text against the runner's own catalog and collects the log in a string; a parse error
 * is a non-fatal failure, so the caller carries on with an empty log.
 */
#include "PlayScript.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TScenarioScript.h"

namespace karvelin {

std::string PlayScript(TScenarioRunner& runner, const std::string& text, const TScenarioHooks& hooks) {
  TScenarioScript script;
  if (!script.Parse(text, runner.Catalog())) {
    ADD_FAILURE() << "line " << script.Error()->Line << ": " << script.Error()->Message << "\nin:\n" << text;
    return {};
  }
  std::ostringstream log;
  runner.Run(script, log, hooks);
  return log.str();
}

}  // namespace karvelin
