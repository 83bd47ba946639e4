/*
 * Stores one byte per pixel and widens it to colour on request.
 */
#include "TGreyBitmap.h"

#include <algorithm>

namespace karvelin {

// Negative sizes become 0, giving an empty picture.
TGreyBitmap::TGreyBitmap(int width, int height, std::uint8_t fill)
    : FWidth(std::max(0, width)),
      FHeight(std::max(0, height)),
      FPixels(std::size_t(FWidth) * FHeight, fill) {}

TBitmap TGreyBitmap::ToBitmap() const {
  TBitmap out(FWidth, FHeight);
  for (int y = 0; y < FHeight; ++y) {
    const std::uint8_t* from = Scanline(y);
    std::uint32_t* to = out.Scanline(y);
    // The top byte is set to full: grey 128 becomes 0xFF808080.
    for (int x = 0; x < FWidth; ++x) to[x] = 0xFF000000u | ColorOf(from[x]);
  }
  return out;
}

}  // namespace karvelin
