#pragma once
#include <cstdint>
#include <vector>

#include "TBitmap.h"
#include "TColor.h"
#include "TPixelAllocator.h"
#include "TRect.h"

namespace karvelin {

// An 8-bit grey picture, a quarter of a TBitmap's memory: the circuit sheet,
// black lines on white with in-between greys at their edges. Grey g is the
// colour (g, g, g) wherever the picture is drawn.
class TGreyBitmap {
 public:
  TGreyBitmap() = default;
  TGreyBitmap(int width, int height, std::uint8_t fill = 255);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
  TRect Bounds() const { return {0, 0, FWidth, FHeight}; }

  std::uint8_t Grey(int x, int y) const { return FPixels[std::size_t(y) * FWidth + x]; }
  TColor Pixel(int x, int y) const { return ColorOf(Grey(x, y)); }
  const std::uint8_t* Scanline(int y) const { return FPixels.data() + std::size_t(y) * FWidth; }
  std::uint8_t* Scanline(int y) { return FPixels.data() + std::size_t(y) * FWidth; }

  // The picture as a colour bitmap.
  TBitmap ToBitmap() const;

  static constexpr TColor ColorOf(std::uint8_t g) { return RGB(g, g, g); }

 private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<std::uint8_t, TPixelAllocator<std::uint8_t>> FPixels;
};

}  // namespace karvelin
