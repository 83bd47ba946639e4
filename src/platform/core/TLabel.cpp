#include "TLabel.h"

#include <algorithm>
#include <cmath>

#include "TCanvas.h"
#include "TTextRenderer.h"

namespace karvelin {

void TLabel::SetCaption(std::string_view caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  NotifyChange("caption", std::string_view(FCaption));
  AdjustSize();
  Invalidate();
}

void TLabel::AdjustSize() {
  if (!FRenderer) return;
  const TPoint size = FRenderer->TextExtent(FCaption, FFont);
  SetBounds(Left(), Top(), size.X, size.Y);
}

void TLabel::Paint() {
  TCanvas& c = Canvas();
  c.Brush.Color = FColor;
  c.FillRect({0, 0, Width(), Height()});
  TTextRenderer* r = FRenderer ? FRenderer : c.TextRenderer();
  if (r) {
    const TPoint o = c.Origin();
    r->TextOut(c.Target(), c.Clip(), o.X, o.Y, FCaption, FFont);
  }
}

void TLabel::PaintScaled(double scale) {
  // The caption in a font scaled with the label, on the scaled background.
  TCanvas& c = Canvas();
  c.Brush.Color = FColor;
  c.FillRect(TRect{0, 0, Width(), Height()}.Scaled(scale));
  TTextRenderer* r = FRenderer ? FRenderer : c.TextRenderer();
  if (r) {
    TFont font = FFont;
    font.PixelHeight = std::max(1, int(std::lround(FFont.PixelHeight * scale)));
    // Glyphs do not scale exactly with their height (hinting rounds them
    // to whole pixels): a caption that just fits the label at scale 1 takes
    // a pixel less of height rather than lose its last letter.
    const int room = int(std::lround(Width() * scale));
    if (r->TextExtent(FCaption, FFont).X <= Width())
      while (font.PixelHeight > 1 && r->TextExtent(FCaption, font).X > room) --font.PixelHeight;
    const TPoint o = c.Origin();
    r->TextOut(c.Target(), c.Clip(), o.X, o.Y, FCaption, font);
  }
}

}  // namespace karvelin
