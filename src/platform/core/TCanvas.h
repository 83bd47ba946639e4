#pragma once
#include <vector>

#include "TBitmap.h"
#include "TGreyBitmap.h"
#include "TMaskedImage.h"
#include "TPoint.h"
#include "TRect.h"

namespace karvelin {

// Fill styles of FloodFill: surface mode recolours the area that has the
// given colour (the only mode the elements use).
enum class TFillStyle { fsSurface };

// The colour GetPixel returns outside the clip: never equal to a pixel.
constexpr TColor clInvalid = 0xFFFFFFFFu;

class TTextRenderer;

// Draws on a bitmap. Coordinates are relative to the origin; everything is
// clipped to the clip rectangle (in bitmap coordinates) and to the bitmap.
// Pen and brush persist between calls, as they do between paints.
//
// Rasterisation rules:
// - LineTo draws from the current point to (x, y) with the end pixel excluded.
// - Ellipse, Rectangle, FrameRect, FillRect take (left, top, right, bottom)
//   with the right and bottom edges excluded.
// - Ellipse outlines with the pen and fills the inside with the brush; its
//   outline is closed for 4-connected fills.
// - FrameRect draws a one-pixel border in the brush colour; the pen is unused.
// - FloodFill in surface mode recolours, with the brush, every pixel of exactly
//   the given colour that is 4-connected to the start through such pixels; it
//   does nothing when the start pixel has another colour.
class TCanvas {
 public:
  struct TPen {
    TColor Color = clBlack;
    int Width = 1;
  };
  struct TBrush {
    TColor Color = clWhite;
  };

  explicit TCanvas(TBitmap& target);

  TBitmap& Target() const { return *FTarget; }
  void SetOrigin(int x, int y) { FOrigin = {x, y}; }
  TPoint Origin() const { return FOrigin; }
  void SetClip(const TRect& clip) { FClip = clip.Intersect(FTarget->Bounds()); }
  TRect Clip() const { return FClip; }

  TPen Pen;
  TBrush Brush;

  void MoveTo(int x, int y) { FPenPos = {x, y}; }
  TPoint PenPos() const { return FPenPos; }
  void LineTo(int x, int y);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  void FrameRect(const TRect& r);
  // A border `thickness` pixels wide inside r: nested one-pixel frames.
  void FrameRect(TRect r, int thickness);
  void FillRect(const TRect& r);
  TColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);
  void FloodFill(int x, int y, TColor color, TFillStyle style);

  // Draws a bitmap, or the opaque pixels of a masked image, with its top-left
  // corner at (x, y).
  void Draw(int x, int y, const TBitmap& bitmap);
  void Draw(int x, int y, const TGreyBitmap& bitmap);
  void Draw(int x, int y, const TMaskedImage& image);
  // Draws a bitmap, or the opaque pixels of a masked image, stretched to fill
  // `to` (bilinear colours; at a masked image's edge, what lies beneath shows
  // through as much as the transparent pixels weigh).
  void StretchDraw(const TRect& to, const TBitmap& bitmap);
  void StretchDraw(const TRect& to, const TMaskedImage& image);

  // Text, drawn by a renderer the host provides (none: nothing is drawn).
  void SetTextRenderer(TTextRenderer* r) { FTextRenderer = r; }
  TTextRenderer* TextRenderer() const { return FTextRenderer; }

 private:
  bool Visible(int bx, int by) const { return FClip.Contains({bx, by}); }
  void Plot(int bx, int by, TColor c) {
    if (Visible(bx, by)) FTarget->SetPixel(bx, by, c);
  }
  void PenDot(int bx, int by);
  void Stretch(const TRect& to, const TBitmap& bitmap, const std::vector<std::uint8_t>* mask);

  TBitmap* FTarget;
  TPoint FOrigin;
  TRect FClip;
  TPoint FPenPos;
  TTextRenderer* FTextRenderer = nullptr;
  std::vector<TPoint> FFillStack;  // kept between fills so a paint allocates nothing
};

}  // namespace karvelin
