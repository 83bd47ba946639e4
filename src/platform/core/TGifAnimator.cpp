/*
 * Draws the current frame at its own size or stretched.
 */
#include "TGifAnimator.h"

#include "TCanvas.h"

namespace karvelin {

void TGifAnimator::Paint() {
  // SetFrames() keeps the index, so it may lie past the end of a shorter set.
  if (FFrameIndex < FrameCount()) Canvas().Draw(0, 0, FFrames[std::size_t(FFrameIndex)]);
}

void TGifAnimator::PaintScaled(double scale) {
  if (FFrameIndex >= FrameCount()) return;
  const TMaskedImage& frame = FFrames[std::size_t(FFrameIndex)];
  Canvas().StretchDraw(TRect{0, 0, frame.Image.Width(), frame.Image.Height()}.Scaled(scale), frame);
}

}  // namespace karvelin
