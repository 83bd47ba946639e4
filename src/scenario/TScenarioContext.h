#pragma once
#include <functional>
#include <ostream>
#include <string_view>

namespace karvelin {

class TBoard;
class TBoardAids;
class TElementCatalog;
class TForm1;
class TMeter;
class TScheduler;

// What a command works on while a script runs.
struct TScenarioContext {
  TScheduler& Scheduler;
  TForm1& Form;
  const TElementCatalog& Catalog;
  std::ostream& Out;
  // The composed board (the circuit picture with every element over it).
  TBoard& Board;
  // Told when the operator names an element as faulty; may be empty.
  const std::function<void(std::string_view)>& OnName;
  // The board's teaching aids, if the board has them (null: none).
  TBoardAids* Aids;
  // The voltmeter on the sheet's netlist (null: none), and who is told of
  // each reading taken with it, by the leads' points (null: nobody).
  TMeter* Meter;
  const std::function<void(int black, int red)>* OnMeasure;
};

}  // namespace karvelin
