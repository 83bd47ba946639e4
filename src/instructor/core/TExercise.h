#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TScenarioScript.h"
#include "TStateGoal.h"

namespace karvelin {

class TElementCatalog;

// An exercise an instructor hands out, read from a `.exercise` text:
//
//   # a comment
//   title: The point does not go to minus
//   title.ru: ...                   (a title or task in another language)
//   aids: off                       (on by default)
//   aid: paths off                  (one aid: paths, marks, details, tips; as aids: by default)
//   meter: off                      (on by default: the trainee may measure)
//   measuring budget: 12            (readings the trainee may take; no limit by default)
//   fault: PPS_PK2 front-open       (hidden from the trainee; any number)
//   name: PPS_PK2                   (an element the trainee must name as faulty)
//   reach: L_Y lit                  (a state the trainee must bring about)
//   wrong names allowed: 1          (0 by default)
//   task:
//     indented lines of the task
//   setup:
//     indented lines of a scenario script, played before the trainee takes over
//
// Solved: every element under `name` named, every `reach` state holding, and
// no more wrong names than allowed. At least one `name` or `reach` is needed.
class TExercise {
 public:
  struct TFault {
    int Line;
    std::string Element, Kind;
  };

  // The longest exercise, in bytes: as long as the longest script.
  static constexpr std::size_t MaxSize = TScenarioScript::MaxSize;

  // Checks the text against a window's elements; false with Error() set at
  // the first bad line. Lines end in LF, CR LF or CR; a leading UTF-8
  // byte-order mark is skipped. The setup may not write files.
  bool Parse(std::string_view text, const TElementCatalog& catalog);
  const std::optional<TScenarioError>& Error() const { return FError; }

  // The title and task in a language ("ru"), or in the file's own words.
  const std::string& Title(std::string_view language = {}) const;
  const std::string& Task(std::string_view language = {}) const;
  bool AidsAllowed() const { return FAidsAllowed; }
  // One aid by its key name (paths, marks, details, tips).
  bool AidAllowed(std::string_view aid) const;
  static constexpr const char* AidNames[] = {"paths", "marks", "details", "tips"};
  bool MeterAllowed() const { return FMeterAllowed; }
  // Readings allowed; -1 for no limit.
  int MeasuringBudget() const { return FMeasuringBudget; }
  const std::vector<TFault>& Faults() const { return FFaults; }
  // The faults as `fault NAME KIND` steps, then the setup's steps.
  const TScenarioScript& FaultScript() const { return FFaultScript; }
  const TScenarioScript& Setup() const { return FSetup; }
  const std::vector<std::string>& ToName() const { return FToName; }
  const std::vector<TStateGoal>& Goals() const { return FGoals; }
  int WrongNamesAllowed() const { return FWrongNamesAllowed; }

 private:
  bool Fail(int line, TScriptText message);

  std::map<std::string, std::string, std::less<>> FTitles, FTasks;
  bool FAidsAllowed = true;
  std::map<std::string, bool, std::less<>> FAids;  // aid: lines
  bool FMeterAllowed = true;
  int FMeasuringBudget = -1;
  std::vector<TFault> FFaults;
  TScenarioScript FFaultScript, FSetup;
  std::vector<std::string> FToName;
  std::vector<TStateGoal> FGoals;
  int FWrongNamesAllowed = 0;
  std::optional<TScenarioError> FError;
};

}  // namespace karvelin
