#pragma once
#include <ostream>

namespace karvelin {

class TElementCatalog;
class TForm1;
class TScheduler;

// What a command works on while a script runs.
struct TScenarioContext {
  TScheduler& Scheduler;
  TForm1& Form;
  const TElementCatalog& Catalog;
  std::ostream& Out;
};

}  // namespace karvelin
