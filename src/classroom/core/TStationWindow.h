#pragma once

namespace karvelin {

class TBoard;
class TElementCatalog;
class TForm1;
class TMeter;
class TScheduler;

// The window a station works on: its clock, its model, the catalog of its
// elements, the board drawn from it and the meter on its sheet. A headless station makes windows of
// its own; the desktop program lends its main window, where the trainee
// works with the mouse.
class TStationWindow {
 public:
  virtual ~TStationWindow() = default;
  virtual TScheduler& Scheduler() = 0;
  virtual TForm1& Form() = 0;
  virtual const TElementCatalog& Catalog() const = 0;
  virtual TBoard& Board() = 0;
  virtual TMeter& Meter() = 0;
};

}  // namespace karvelin
