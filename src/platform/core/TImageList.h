#pragma once
#include <vector>

#include "TComponent.h"
#include "TMaskedImage.h"

namespace karvelin {

class TCanvas;

// Images of one size, each with a transparency mask.
class TImageList : public TComponent {
 public:
  TImageList(TComponent* owner, int width, int height)
      : TComponent(owner), FWidth(width), FHeight(height) {}

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  int Count() const { return int(FImages.size()); }
  const TMaskedImage& Image(int index) const { return FImages[std::size_t(index)]; }

  // Images of another size are not taken; returns whether it was.
  bool Add(TMaskedImage image) {
    if (image.Image.Width() != FWidth || image.Image.Height() != FHeight ||
        image.Mask.size() != std::size_t(FWidth) * FHeight)
      return false;
    FImages.push_back(std::move(image));
    return true;
  }

 private:
  int FWidth;
  int FHeight;
  std::vector<TMaskedImage> FImages;
};

}  // namespace karvelin
