#include "TGifAnimator.h"

#include "TCanvas.h"

namespace karvelin {

void TGifAnimator::Paint() {
  if (FFrameIndex < FrameCount()) Canvas().Draw(0, 0, FFrames[std::size_t(FFrameIndex)]);
}

}  // namespace karvelin
