#pragma once
#include <cstdint>
#include <vector>

#include "TColor.h"
#include "TPixelAllocator.h"
#include "TRect.h"

namespace karvelin {

// A 24-bit pixel buffer. Each pixel is held in 32 bits as 0xFFRRGGBB so that a
// display back end can show the buffer as it is; Pixel() returns the 24-bit colour.
class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height, TColor fill = clWhite);

  void SetSize(int width, int height, TColor fill = clWhite);
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
  TRect Bounds() const { return {0, 0, FWidth, FHeight}; }

  TColor Pixel(int x, int y) const { return FPixels[Index(x, y)] & 0xFFFFFFu; }
  void SetPixel(int x, int y, TColor c) { FPixels[Index(x, y)] = c | 0xFF000000u; }
  bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < FWidth && y < FHeight; }

  void Fill(TColor c);
  void Fill(const TRect& r, TColor c);
  // Copies the rectangle src of another bitmap to (dx, dy), clipped to both bitmaps.
  void CopyFrom(const TBitmap& from, const TRect& src, int dx, int dy);

  const std::uint32_t* Scanline(int y) const { return FPixels.data() + std::size_t(y) * FWidth; }
  std::uint32_t* Scanline(int y) { return FPixels.data() + std::size_t(y) * FWidth; }
  const std::uint32_t* Data() const { return FPixels.data(); }

  friend bool operator==(const TBitmap&, const TBitmap&) = default;

 private:
  std::size_t Index(int x, int y) const { return std::size_t(y) * FWidth + x; }
  int FWidth = 0;
  int FHeight = 0;
  std::vector<std::uint32_t, TPixelAllocator<std::uint32_t>> FPixels;
};

}  // namespace karvelin
