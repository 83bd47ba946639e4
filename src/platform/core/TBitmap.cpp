/*
 * Sizes, fills and copies within a pixel buffer, cutting rectangles down to the bitmap first so
 * that row pointers stay inside it.
 */
#include "TBitmap.h"

#include <algorithm>

namespace karvelin {

TBitmap::TBitmap(int width, int height, TColor fill) { SetSize(width, height, fill); }

void TBitmap::SetSize(int width, int height, TColor fill) {
  FWidth = std::max(0, width);
  FHeight = std::max(0, height);
  FPixels.assign(std::size_t(FWidth) * FHeight, fill | 0xFF000000u);
}

void TBitmap::Fill(TColor c) { std::fill(FPixels.begin(), FPixels.end(), c | 0xFF000000u); }

void TBitmap::Fill(const TRect& r, TColor c) {
  const TRect a = r.Intersect(Bounds());
  for (int y = a.Top; y < a.Bottom; ++y)
    std::fill(Scanline(y) + a.Left, Scanline(y) + a.Right, c | 0xFF000000u);
}

void TBitmap::CopyFrom(const TBitmap& from, const TRect& src, int dx, int dy) {
  TRect s = src.Intersect(from.Bounds());
  // Clip against the destination.
  TRect d = s.Offset(dx - src.Left, dy - src.Top).Intersect(Bounds());
  if (d.IsEmpty()) return;
  // Clipping may have moved the corner, so the source start is worked back from d: with src.Left
  // -2 and dx 5, d.Left is 7 and sx is 7 - 7 = 0.
  const int sx = d.Left - (dx - src.Left);
  const int sy = d.Top - (dy - src.Top);
  for (int y = 0; y < d.Height(); ++y)
    std::copy_n(from.Scanline(sy + y) + sx, d.Width(), Scanline(d.Top + y) + d.Left);
}

}  // namespace karvelin
