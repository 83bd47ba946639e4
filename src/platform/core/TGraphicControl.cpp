#include "TGraphicControl.h"

namespace karvelin {

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

void TGraphicControl::PaintTo(TCanvas& canvas) {
  FCanvas = &canvas;
  Paint();
  FCanvas = nullptr;
}

}  // namespace karvelin
