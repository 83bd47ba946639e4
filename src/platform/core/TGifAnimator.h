#pragma once
#include <vector>

#include "TMaskedImage.h"
#include "TGraphicControl.h"

namespace karvelin {

// Shows one frame of a multi-frame image, chosen by its frame index; the
// frame's transparent pixels let what lies beneath show. It never animates by
// itself.
class TGifAnimator : public TGraphicControl {
 public:
  explicit TGifAnimator(TComponent* owner) : TGraphicControl(owner) {}

  void SetFrames(std::vector<TMaskedImage> frames) {
    FFrames = std::move(frames);
    Invalidate();
  }
  int FrameCount() const { return int(FFrames.size()); }
  int FrameIndex() const { return FFrameIndex; }
  // Indexes outside the frames are ignored.
  void SetFrameIndex(int index) {
    if (index == FFrameIndex || index < 0 || (index >= FrameCount() && FrameCount() > 0)) return;
    FFrameIndex = index;
    NotifyChange("frame", static_cast<long long>(index));
    Invalidate();
  }

 protected:
  void Paint() override;
  void PaintScaled(double scale) override;

 private:
  std::vector<TMaskedImage> FFrames;
  int FFrameIndex = 0;
};

}  // namespace karvelin
