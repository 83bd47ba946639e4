#pragma once
#include <algorithm>
#include <cmath>

#include "TPoint.h"

namespace karvelin {

// A rectangle whose right and bottom edges are excluded.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  static constexpr TRect FromBounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
  }
  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  constexpr bool Contains(TPoint p) const {
    return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
  }
  constexpr TRect Intersect(const TRect& o) const {
    TRect r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
            std::min(Bottom, o.Bottom)};
    if (r.IsEmpty()) return {};
    return r;
  }
  constexpr TRect Union(const TRect& o) const {
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right),
            std::max(Bottom, o.Bottom)};
  }
  constexpr TRect Offset(int dx, int dy) const {
    return {Left + dx, Top + dy, Right + dx, Bottom + dy};
  }
  // The rectangle at `scale`, each edge rounded to the nearest pixel, so that
  // rectangles that touch still touch when scaled.
  TRect Scaled(double scale) const {
    auto s = [scale](int v) { return int(std::lround(v * scale)); };
    return {s(Left), s(Top), s(Right), s(Bottom)};
  }
  // The pixels the rectangle at `scale` touches at all (edges rounded outward).
  TRect ScaledOut(double scale) const {
    return {int(std::floor(Left * scale)), int(std::floor(Top * scale)), int(std::ceil(Right * scale)),
            int(std::ceil(Bottom * scale))};
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace karvelin
