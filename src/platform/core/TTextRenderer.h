#pragma once
#include <string_view>

#include "TBitmap.h"
#include "TFont.h"
#include "TPoint.h"
#include "TRect.h"

namespace karvelin {

// Draws UTF-8 text onto a bitmap. The host supplies one (a font engine); the
// core only passes text through.
class TTextRenderer {
 public:
  virtual ~TTextRenderer() = default;
  // Width and height in pixels of the text's box.
  virtual TPoint TextExtent(std::string_view text, const TFont& font) = 0;
  // Draws the text with its box's top-left corner at (x, y) of the bitmap,
  // touching only pixels inside clip.
  virtual void TextOut(TBitmap& target, const TRect& clip, int x, int y, std::string_view text,
                       const TFont& font) = 0;
};

}  // namespace karvelin
