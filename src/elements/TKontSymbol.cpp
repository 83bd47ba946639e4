#include "TKontSymbol.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Kont.h"
#include "Rounding.h"
#include "TCanvas.h"

namespace karvelin {

namespace {

// Blade: pivot at (pivot x, 40), 100 design units long.
constexpr int BladeY = 40;
constexpr int BladeLength = 100;

// Draws in design units on a contact's canvas: every coordinate is scaled by
// the contact's own rule, then mirrored about whole-pixel offsets so that a
// mirrored symbol meets the same pixel grid as an unmirrored one. Zoomed, the
// pixel found so is scaled: the symbol meets the sheet's wires just where it
// does at zoom 1, drawn sharp at the size shown.
class TDesignPen {
 public:
  // Set the pen's width first.
  TDesignPen(const TKont& contact, TCanvas& canvas, bool polar, double zoom)
      : FContact(contact), FCanvas(canvas), FPolar(polar), FZoom(zoom) {
    // A line one pixel wide covers the pixel at its coordinates; zoomed, the
    // wide pen covers the pixels that pixel became, from the coordinate on.
    FShift = zoom == 1.0 ? 0 : (canvas.Pen.Width - 1) / 2;
    const int side = contact.Side();
    FOX = (side & 1) ? contact.Px(polar ? 130 : 140) : 0;
    // The neutral layout has no upside-down form.
    FOY = (polar && (side & 2)) ? contact.Px(80) : 0;
  }

  // A pixel coordinate at zoom 1 to the zoom shown.
  int Z(int v) const { return FZoom == 1.0 ? v : int(std::lround(v * FZoom)); }
  int X(int x) const { return Z(std::abs(FOX - FContact.Px(x))); }
  int Y(int y) const { return Z(FPolar ? std::abs(FOY - FContact.Px(y)) : FContact.Px(y)); }
  void MoveTo(int x, int y) { FCanvas.MoveTo(X(x) + FShift, Y(y) + FShift); }
  void LineTo(int x, int y) { FCanvas.LineTo(X(x) + FShift, Y(y) + FShift); }

 private:
  const TKont& FContact;
  TCanvas& FCanvas;
  bool FPolar;
  double FZoom;
  int FShift = 0;
  int FOX;
  int FOY;
};

// The blade's end in design units, rounded here and again when it is scaled.
void LineToBladeEnd(TDesignPen& pen, int pivotX, int degrees) {
  const long double theta = degrees * std::numbers::pi_v<long double> / 180.0L;
  const int dx = int(RoundToInt(BladeLength * std::cos(theta)));
  const int dy = int(RoundToInt(BladeLength * std::sin(theta)));
  pen.LineTo(pivotX + dx, BladeY + dy);
}

void DrawNeutral(const TKont& contact, TDesignPen& pen) {
  const int kind = contact.TypeK();
  const bool front = kind % 3 != 2, back = kind % 3 != 1, kMark = kind / 3 == 1;
  pen.MoveTo(0, 10);  // common lead, dropping to the pivot
  pen.LineTo(30, 10);
  pen.LineTo(30, BladeY);
  LineToBladeEnd(pen, 30, contact.Degrees());
  pen.MoveTo(110, 40);
  if (front) {  // post rising to the lead out to the right edge
    pen.LineTo(110, 10);
    pen.LineTo(140, 10);
    if (kMark) {  // a small triangle in the corner of post and lead
      pen.MoveTo(110, 25);
      pen.LineTo(125, 10);
      pen.LineTo(110, 10);
    }
  }
  pen.MoveTo(110, 80);
  if (back) pen.LineTo(110, 90);  // stub down to the bottom edge
}

void DrawPolar(const TKont& contact, TDesignPen& pen) {
  const int kind = contact.TypeK();
  const bool front = kind % 3 != 2, back = kind % 3 != 1, kMark = kind / 3 == 1;
  pen.MoveTo(0, BladeY);  // lead at mid-height to the pivot
  pen.LineTo(20, BladeY);
  LineToBladeEnd(pen, 20, contact.Degrees());
  pen.MoveTo(110, 0);
  if (front) {  // post down from the top edge, with a cross-bar
    pen.LineTo(110, 17);
    pen.MoveTo(105, 10);
    pen.LineTo(116, 10);
    if (kMark) {
      pen.MoveTo(110, 10);
      pen.LineTo(120, 0);
    }
  }
  pen.MoveTo(110, 80);
  if (back) {  // post up from the bottom edge
    pen.LineTo(110, 63);
    if (kMark) {
      pen.MoveTo(110, 70);
      pen.LineTo(120, 80);
    }
  }
}

}  // namespace

void TKontSymbol::Paint(TKont& contact, TCanvas& canvas, double zoom) {
  canvas.Brush.Color = clWhite;
  const int penWidth = zoom == 1.0 ? contact.PenWidth() : std::max(1, int(std::lround(contact.PenWidth() * zoom)));
  canvas.Pen.Width = penWidth;
  const bool polar = contact.TypeEl() != teNeutral;
  TDesignPen pen(contact, canvas, polar, zoom);

  const int width = pen.Z(contact.Px(polar ? 130 : 140)), height = pen.Z(contact.Px(polar ? 80 : 90));
  if (zoom == 1.0) {  // shown zoomed, the layout's size stays
    // Width first, then height: the top-left corner stays where it is.
    contact.SetWidth(width);
    contact.SetHeight(height);
  }

  // The contact hides what lies beneath it; a green border says the blade is
  // between its contacts.
  canvas.Pen.Color = contact.mov() ? clGreen : clWhite;
  canvas.Rectangle(0, 0, width, height);

  canvas.Pen.Color = clBlack;
  if (polar)
    DrawPolar(contact, pen);
  else
    DrawNeutral(contact, pen);

  if (contact.Selected()) {
    canvas.Brush.Color = clGray;
    canvas.FrameRect({0, 0, width, height}, std::max(1, int(std::lround(zoom))));
  }
}

}  // namespace karvelin
