/*
 * Lends a canvas to the control for the length of one paint.
 */
#include "TGraphicControl.h"

namespace karvelin {

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

void TGraphicControl::PaintTo(TCanvas& canvas) {
  FCanvas = &canvas;
  Paint();
  FCanvas = nullptr;
}

void TGraphicControl::PaintTo(TCanvas& canvas, double scale) {
  // Scale 1 goes through Paint(), so PaintScaled() overrides need not handle it.
  if (scale == 1.0) {
    PaintTo(canvas);
    return;
  }
  FCanvas = &canvas;
  PaintScaled(scale);
  FCanvas = nullptr;
}

void TGraphicControl::PaintScaled(double) { Paint(); }

}  // namespace karvelin
