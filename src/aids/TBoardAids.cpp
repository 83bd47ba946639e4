#include "TBoardAids.h"

#include "Unit1.h"

namespace karvelin {

TBoardAids::TBoardAids(TForm1& form, TBoard& board) : FBoard(board), FMarks(form) {
  std::string error;
  // The table is made by the build from the sheet and checked by the tests:
  // should it not read, the paths aid has no wires to draw.
  if (!FWires.Parse(form.CircuitWires(), error)) FWires = TCircuitWires();
  FPaths = std::make_unique<TCurrentPaths>(FWires, form.Circuit());
  board.AddLayer(*FPaths, form.im_ch);
  board.AddLayer(FMarks, nullptr);
  // Every pass of the circuit may change what conducts, even where no
  // element changes its picture (an operator input, the hold running out).
  FPassDone = form.PassDone().Subscribe([this] { FPaths->PassDone(FBoard); });
}

TBoardAids::~TBoardAids() {
  FPassDone.Reset();
  FBoard.RemoveLayer(FMarks);
  FBoard.RemoveLayer(*FPaths);
}

void TBoardAids::SetCurrentPaths(bool on) {
  FPaths->SetEnabled(on);
  FPaths->Prepare(FBoard);
}

void TBoardAids::SetRelayMarks(bool on) {
  FMarks.SetEnabled(on);
  FMarks.Prepare(FBoard);
}

}  // namespace karvelin
