#pragma once
#include <memory>

#include "TStationWindow.h"

namespace karvelin {

class TProgram;

// The desktop program's present main window, lent to a class's station: its
// clock and model are the program's session's; its catalog and board are
// made here, for the station's player.
class TDeskWindow : public TStationWindow {
 public:
  explicit TDeskWindow(TProgram& program);
  ~TDeskWindow() override;

  TScheduler& Scheduler() override;
  TForm1& Form() override;
  const TElementCatalog& Catalog() const override { return *FCatalog; }
  TBoard& Board() override { return *FBoard; }

 private:
  TProgram& FProgram;
  std::unique_ptr<TElementCatalog> FCatalog;
  std::unique_ptr<TBoard> FBoard;
};

}  // namespace karvelin
