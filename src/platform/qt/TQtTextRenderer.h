#pragma once
#include "TTextRenderer.h"

namespace karvelin {

// Draws and measures text with Qt's font engine, straight into our bitmaps.
class TQtTextRenderer : public TTextRenderer {
 public:
  TPoint TextExtent(std::string_view text, const TFont& font) override;
  void TextOut(TBitmap& target, const TRect& clip, int x, int y, std::string_view text,
               const TFont& font) override;
};

}  // namespace karvelin
