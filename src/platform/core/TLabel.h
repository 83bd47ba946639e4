#pragma once
#include <string>

#include "TColor.h"
#include "TFont.h"
#include "TGraphicControl.h"

namespace karvelin {

class TTextRenderer;

// A text label on its own background colour. With a text renderer it sizes
// itself to its caption.
class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner) : TGraphicControl(owner) {}

  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string_view caption);
  TColor Color() const { return FColor; }
  void SetColor(TColor c) {
    FColor = c;
    Invalidate();
  }
  TFont& Font() { return FFont; }
  const TFont& Font() const { return FFont; }

  // The renderer used to measure (for auto size) and draw the caption.
  void SetTextRenderer(TTextRenderer* r) {
    FRenderer = r;
    AdjustSize();
  }

 protected:
  void Paint() override;
  void PaintScaled(double scale) override;

 private:
  void AdjustSize();
  std::string FCaption;
  TColor FColor = clBtnFace;
  TFont FFont;
  TTextRenderer* FRenderer = nullptr;
};

}  // namespace karvelin
