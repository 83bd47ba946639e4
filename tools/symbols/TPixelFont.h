#pragma once
#include <string_view>

#include "TCanvas.h"

namespace karvelin {

// A tiny block font (3 x 5 cells: capitals, digits and a few signs) for
// labelling review sheets without a font engine. Lower case draws as capitals;
// unknown characters draw as blanks.
class TPixelFont {
 public:
  static constexpr int GlyphWidth = 3;
  static constexpr int GlyphHeight = 5;

  // Draws text with its top-left corner at (x, y), each cell `zoom` pixels square.
  static void TextOut(TCanvas& canvas, int x, int y, std::string_view text, TColor colour, int zoom = 2);
  static int TextWidth(std::string_view text, int zoom = 2) {
    return int(text.size()) * (GlyphWidth + 1) * zoom;
  }
};

}  // namespace karvelin
