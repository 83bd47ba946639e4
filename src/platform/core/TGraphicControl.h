#pragma once
#include "TControl.h"

namespace karvelin {

class TCanvas;

// A control without a window of its own: its parent paints it, in stacking
// order, onto a canvas whose origin is the control's top-left corner and whose
// clip is the control's area.
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner);

  // Paints the control onto the canvas, which the caller has set up.
  void PaintTo(TCanvas& canvas);
  // Paints the control enlarged or reduced by `scale` (device pixels per
  // layout pixel), the canvas's origin at the control's scaled top-left
  // corner. The control's own bounds and state do not change.
  void PaintTo(TCanvas& canvas, double scale);
  // Whether a paint clipped to part of the control may come out wrong (it
  // reads back pixels of its own drawing, as a flood fill does), so that any
  // repaint must cover the whole control.
  virtual bool NeedsWholePaint() const { return false; }

 protected:
  virtual void Paint() {}
  // Paints at a scale other than 1; the default paints at scale 1.
  virtual void PaintScaled(double scale);
  // Valid only while painting.
  TCanvas& Canvas() const { return *FCanvas; }

 private:
  TCanvas* FCanvas = nullptr;
};

}  // namespace karvelin
