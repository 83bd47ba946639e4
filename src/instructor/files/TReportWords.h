#pragma once
#include <QCoreApplication>

#include "TExerciseReport.h"

namespace karvelin {

// The words of a trainee's report in the user's language: the page's
// headings, the columns of its tables, its verdicts. How it names elements,
// points and changes of faults is the caller's, who knows the circuit.
class TReportWords {
  Q_DECLARE_TR_FUNCTIONS(karvelin::TReportWords)

 public:
  static TExerciseReport::TLabels Labels();
};

}  // namespace karvelin
