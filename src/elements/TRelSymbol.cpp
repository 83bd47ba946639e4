#include "TRelSymbol.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ReleSE.h"
#include "TCanvas.h"

namespace karvelin {

namespace {

// The four families of relay symbols; the kind picks the family and what is
// drawn inside it.
enum class TFamily { HorizontalCircle, VerticalCircle, Rectangle, DiodeCircle, None };

TFamily FamilyOf(std::uint8_t kind) {
  if (kind <= 7 || kind == 20) return TFamily::HorizontalCircle;
  if (kind <= 15) return TFamily::VerticalCircle;
  if (kind <= 19) return TFamily::Rectangle;
  if (kind == 21) return TFamily::DiodeCircle;
  return TFamily::None;
}

// Where the coil fill starts, as offsets of a family's two fill points.
struct TFillOffset {
  std::int16_t Dx;
  std::int16_t Dy;
};

// A line one pixel wide covers the pixel at its coordinates; zoomed, its
// wide pen must cover the pixels that pixel became (from the coordinate on,
// not centred on it) to stay on the sheet's wires.
int LineShift(const TCanvas& canvas, double zoom) { return zoom == 1.0 ? 0 : (canvas.Pen.Width - 1) / 2; }

// Draws in design units on a relay's canvas, at the relay's own scale. Zoomed,
// the pixel found so is scaled: the symbol meets the sheet's wires just where
// it does at zoom 1, drawn sharp at the size shown.
class TDesignPen {
 public:
  // Set the pen's width first.
  TDesignPen(const TRel& relay, TCanvas& canvas, double zoom)
      : FRelay(relay), FCanvas(canvas), FZoom(zoom), FShift(LineShift(canvas, zoom)) {}

  double Zoom() const { return FZoom; }
  int S(int v) const {
    const int px = FRelay.Scale(std::int16_t(v));
    return FZoom == 1.0 ? px : int(std::lround(px * FZoom));
  }
  // Width and height of the symbol in pixels, as SetSize left them.
  int Width = 0;
  int Height = 0;
  void MoveTo(int x, int y) { FCanvas.MoveTo(S(x) + FShift, S(y) + FShift); }
  void LineTo(int x, int y) { FCanvas.LineTo(S(x) + FShift, S(y) + FShift); }
  void Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }
  // Recolours, with the brush, the area of whatever colour lies under the
  // point. Zoomed, a point that lands on the outline (small sizes round it
  // there) fills nothing: it would recolour the outline and the leads.
  void FillAt(int x, int y) {
    const int px = S(x), py = S(y);
    const TColor under = FCanvas.GetPixel(px, py);
    if (FZoom != 1.0 && under == FCanvas.Pen.Color) return;
    FCanvas.FloodFill(px, py, under, TFillStyle::fsSurface);
  }

 private:
  const TRel& FRelay;
  TCanvas& FCanvas;
  double FZoom;
  int FShift;
};

void SetSize(TRel& relay, TDesignPen& pen, int width, int height) {
  pen.Width = pen.S(width);
  pen.Height = pen.S(height);
  if (pen.Zoom() != 1.0) return;  // shown zoomed: the layout's size stays
  // Width first, then height: the top-left corner stays where it is.
  relay.SetWidth(pen.Width);
  relay.SetHeight(pen.Height);
}

// One-pixel frames of the layout are as thick as the zoom when zoomed.
int FrameThickness(double zoom) { return std::max(1, int(std::lround(zoom))); }

// The coil as a circle as wide as the element is high, 20 units in from the left.
void HorizontalOutline(TRel& relay, TCanvas& canvas, TDesignPen& pen) {
  SetSize(relay, pen, 120, 80);
  canvas.Pen.Color = clBlack;
  const int h = pen.Height;
  canvas.Ellipse(pen.S(20), 0, pen.S(20) + h, h);
}

// The marks inside a circle, in the horizontal circle's units: none (0, 1),
// one stroke (2, 3), two strokes (4, 5), a chord with the segment below it
// black (6, 7). The upright circle draws them 20 units left and 20 down.
void DrawCircleMarks(int mark, TCanvas& canvas, TDesignPen& pen, int dx, int dy) {
  auto line = [&](int x1, int y1, int x2, int y2) { pen.Line(x1 + dx, y1 + dy, x2 + dx, y2 + dy); };
  switch (mark) {
    case 2:
    case 3:
      line(32, 67, 89, 14);
      break;
    case 4:
    case 5:
      line(28, 62, 86, 8);
      line(37, 72, 94, 19);
      break;
    case 6:
    case 7:
      line(23, 55, 97, 55);
      canvas.Brush.Color = clBlack;
      pen.FillAt(50 + dx, 60 + dy);
      canvas.Brush.Color = clWhite;
      break;
    default:
      break;
  }
}

// A circle's leads, in the horizontal circle's units: one pair at mid-height
// for an even kind, two pairs for an odd one. The upright circle's leads are
// the same turned a quarter (x and y swapped).
void DrawCircleLeads(int kind, TDesignPen& pen, bool upright) {
  auto line = [&](int x1, int y1, int x2, int y2) {
    if (upright)
      pen.Line(y1, x1, y2, x2);
    else
      pen.Line(x1, y1, x2, y2);
  };
  if (kind % 2 == 1) {
    line(0, 20, 25, 20);
    line(95, 20, 120, 20);
    line(0, 60, 25, 60);
    line(95, 60, 120, 60);
  } else {
    line(0, 40, 20, 40);
    line(100, 40, 120, 40);
  }
}

void DrawHorizontalCircle(TRel& relay, TCanvas& canvas, TDesignPen& pen) {
  const std::uint8_t kind = relay.ReleType();
  HorizontalOutline(relay, canvas, pen);
  DrawCircleMarks(kind == 20 ? 0 : kind, canvas, pen, 0, 0);
  DrawCircleLeads(kind, pen, false);
  if (kind == 20) {
    // A second pair of leads meeting the circle below its middle.
    pen.Line(0, 70, 34, 70);
    pen.Line(86, 70, 120, 70);
  }
}

void DrawVerticalCircle(TRel& relay, TCanvas& canvas, TDesignPen& pen) {
  const std::uint8_t kind = relay.ReleType();
  SetSize(relay, pen, 80, 120);
  canvas.Pen.Color = clBlack;
  const int w = pen.Width;
  canvas.Ellipse(0, pen.S(20), w, pen.S(20) + w);
  DrawCircleMarks(kind - 8, canvas, pen, -20, 20);
  DrawCircleLeads(kind, pen, true);
}

// An upright rectangle with a one-pixel frame; its inside shows what lies
// beneath the element.
void DrawRectangle(TRel& relay, TCanvas& canvas, TDesignPen& pen) {
  const std::uint8_t kind = relay.ReleType();
  SetSize(relay, pen, 100, 120);
  canvas.Pen.Color = clBlack;
  canvas.Brush.Color = clBlack;
  canvas.FrameRect({pen.S(20), 0, pen.S(80), pen.S(120)}, FrameThickness(pen.Zoom()));
  if (kind % 2 == 1) {
    pen.Line(0, 40, 20, 40);
    pen.Line(80, 40, 100, 40);
    pen.Line(0, 80, 20, 80);
    pen.Line(80, 80, 100, 80);
  } else {
    pen.Line(0, 60, 20, 60);
    pen.Line(80, 60, 100, 60);
  }
  if (kind >= 18) {
    canvas.Brush.Color = clBlack;
    canvas.FillRect({pen.S(20), pen.S(80), pen.S(80), pen.S(120)});
  }
}

// The horizontal circle with a diode on its horizontal diameter; no leads.
void DrawDiodeCircle(TRel& relay, TCanvas& canvas, TDesignPen& pen) {
  HorizontalOutline(relay, canvas, pen);
  pen.Line(20, 40, 100, 40);
  pen.MoveTo(40, 40);  // triangle pointing right
  pen.LineTo(40, 65);
  pen.LineTo(80, 40);
  pen.LineTo(40, 15);
  pen.LineTo(40, 40);
  pen.MoveTo(80, 40);  // bar at its tip
  pen.LineTo(80, 15);
  pen.LineTo(80, 65);
}

TFillOffset FillOffsetOf(TFamily family) {
  switch (family) {
    case TFamily::HorizontalCircle:
      return {20, 1};
    case TFamily::VerticalCircle:
      return {1, 20};
    case TFamily::Rectangle:
      return {2, 1};
    case TFamily::DiodeCircle:
      return {25, 5};
    case TFamily::None:
      break;
  }
  return {0, 0};
}

}  // namespace

void TRelSymbol::Paint(TRel& relay, TCanvas& canvas, double zoom) {
  canvas.Pen.Color = clBlack;
  canvas.Brush.Color = clWhite;
  canvas.Pen.Width = zoom == 1.0 ? relay.PenWidth() : std::max(1, int(std::lround(relay.PenWidth() * zoom)));

  TDesignPen pen(relay, canvas, zoom);
  // The kinds without a symbol keep the element's size.
  pen.Width = int(std::lround(relay.Width() * zoom));
  pen.Height = int(std::lround(relay.Height() * zoom));
  const TFamily family = FamilyOf(relay.ReleType());
  switch (family) {
    case TFamily::HorizontalCircle:
      DrawHorizontalCircle(relay, canvas, pen);
      break;
    case TFamily::VerticalCircle:
      DrawVerticalCircle(relay, canvas, pen);
      break;
    case TFamily::Rectangle:
      DrawRectangle(relay, canvas, pen);
      break;
    case TFamily::DiodeCircle:
      DrawDiodeCircle(relay, canvas, pen);
      break;
    case TFamily::None:
      break;  // no symbol: the element keeps its size
  }

  // The coil's fill: lime while energised, white otherwise; a relay out of
  // service shows no fill at all. The kinds without a symbol have nothing to fill.
  if (family != TFamily::None && !relay.Destroyed()) {
    const TFillOffset d = FillOffsetOf(family);
    canvas.Brush.Color = relay.Lit() ? clLime : clWhite;
    pen.FillAt(d.Dx + 70, d.Dy + 40);
    pen.FillAt(d.Dx + 20, d.Dy + 20);
  }
  canvas.Brush.Color = clWhite;

  if (relay.Selected()) {
    canvas.Brush.Color = clGray;
    canvas.FrameRect({0, 0, pen.Width, pen.Height}, FrameThickness(zoom));
  }
}

}  // namespace karvelin
