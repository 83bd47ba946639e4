#pragma once
#include <cstdint>
#include <vector>

#include "TBitmap.h"

namespace karvelin {

// One image of an image list: the picture and its transparency mask
// (Mask[y * width + x] != 0 where the image is opaque).
struct TMaskedImage {
  TBitmap Image;
  std::vector<std::uint8_t> Mask;

  bool Opaque(int x, int y) const { return Mask[std::size_t(y) * Image.Width() + x] != 0; }
};

}  // namespace karvelin
