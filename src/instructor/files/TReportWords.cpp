/*
 * Fills in the fixed words of a report, each looked up through tr during the call, so they follow
 * the translation installed at that moment. The labels that are functions (Element, Point and
 * Change) are left unset here, and the caller assigns them before it builds the page.
 */
#include "TReportWords.h"

namespace karvelin {

TExerciseReport::TLabels TReportWords::Labels() {
  TExerciseReport::TLabels l;
  // toStdString gives UTF-8, so translated words keep letters outside ASCII.
  auto t = [](const QString& s) { return s.toStdString(); };
  l.Heading = t(tr("Exercise report"));
  l.Trainee = t(tr("Trainee"));
  l.Exercise = t(tr("Exercise"));
  l.Task = t(tr("Task"));
  l.Result = t(tr("Result"));
  l.Solved = t(tr("solved"));
  l.NotSolved = t(tr("not solved"));
  l.Time = t(tr("Time taken"));
  l.Actions = t(tr("Actions"));
  l.Named = t(tr("Named rightly"));
  l.NamedWrongly = t(tr("Named wrongly"));
  l.Nothing = t(tr("none"));
  l.Date = t(tr("Date"));
  l.Readings = t(tr("Meter readings"));
  l.At = t(tr("Time"));
  l.Black = t(tr("Black lead"));
  l.Red = t(tr("Red lead"));
  l.Value = t(tr("Volts"));
  l.Told = t(tr("The search"));
  l.Narrowed = t(tr("narrowed"));
  l.Repeated = t(tr("repeated what was known"));
  l.Fewest = t(tr("Fewest readings a halving search needs"));
  l.Mark = t(tr("Mark"));
  l.OverBudget = t(tr("more than the exercise allows"));
  l.FaultChanges = t(tr("Faults changed"));
  l.By = t(tr("By"));
  l.ByInstructor = t(tr("instructor"));
  l.ByScript = t(tr("script"));
  l.ByExercise = t(tr("the exercise"));
  return l;
}

}  // namespace karvelin
