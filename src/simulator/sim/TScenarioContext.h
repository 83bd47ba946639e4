#pragma once
#include <ostream>

namespace karvelin {

class TBoard;
class TElementCatalog;
class TForm1;
class TScheduler;

// What a command works on while a script runs.
struct TScenarioContext {
  TScheduler& Scheduler;
  TForm1& Form;
  const TElementCatalog& Catalog;
  std::ostream& Out;
  // The composed board (the circuit picture with every element over it).
  TBoard& Board;
};

}  // namespace karvelin
