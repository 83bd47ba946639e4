#include "TLabel.h"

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

}  // namespace karvelin
