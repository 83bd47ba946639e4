#pragma once
#include <memory>

#include "TStationWindow.h"

namespace karvelin {

class TMeter;
class TProgram;

// The desktop program's present main window, lent to a class's station: its
// clock, model and meter are the program's session's (the meter the trainee
// reads with in the window); its catalog and board are made here, for the
// station's player.
class TDeskWindow : public TStationWindow {
 public:
  TDeskWindow(TProgram& program, TMeter& meter);
  ~TDeskWindow() override;

  TScheduler& Scheduler() override;
  TForm1& Form() override;
  const TElementCatalog& Catalog() const override { return *FCatalog; }
  TBoard& Board() override { return *FBoard; }
  TMeter& Meter() override { return FMeter; }

 private:
  TProgram& FProgram;
  TMeter& FMeter;
  std::unique_ptr<TElementCatalog> FCatalog;
  std::unique_ptr<TBoard> FBoard;
};

}  // namespace karvelin
