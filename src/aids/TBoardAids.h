#pragma once
#include <memory>
#include <string>

#include "TCircuitWires.h"
#include "TCurrentPaths.h"
#include "TRelayMarks.h"
#include "TSubscription.h"

namespace karvelin {

class TBoard;
class TForm1;

// The teaching aids of the board, both off at start so that the classic
// board is unchanged until the trainee turns one on:
// - current paths: the wires through which current flows now, in red
//   (SetCurrentPaths);
// - relay marks: the contacts of the selected relay, or the relay of the
//   selected contact, framed in blue (SetRelayMarks).
// Each setter takes effect at once: the areas that change are marked dirty on
// the board, so a view showing it repaints them.
//
// The wires come from the window's resources (the sheet's tagged wires); the
// paths follow every pass of the circuit.
class TBoardAids {
 public:
  TBoardAids(TForm1& form, TBoard& board);
  ~TBoardAids();
  TBoardAids(const TBoardAids&) = delete;
  TBoardAids& operator=(const TBoardAids&) = delete;

  void SetCurrentPaths(bool on);
  bool CurrentPaths() const { return FPaths->Enabled(); }
  void SetRelayMarks(bool on);
  bool RelayMarks() const { return FMarks.Enabled(); }

  const TCircuitWires& Wires() const { return FWires; }
  const TCurrentPaths& Paths() const { return *FPaths; }
  const TRelayMarks& Marks() const { return FMarks; }

 private:
  TBoard& FBoard;
  TCircuitWires FWires;
  std::unique_ptr<TCurrentPaths> FPaths;
  TRelayMarks FMarks;
  TSubscription FPassDone;
};

}  // namespace karvelin
