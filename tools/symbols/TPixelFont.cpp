/*
 * Draws short labels from glyphs held as strings, one character per cell. TextOut looks up each
 * character, fills a square for every set cell and moves the pen right. A character with no glyph
 * still takes its full width, so columns stay aligned.
 */
#include "TPixelFont.h"

namespace karvelin {

namespace {

// Five rows of three cells each, row by row; 'X' marks a set cell.
const char* GlyphOf(char c) {
  // Folds ASCII lower case only; the table has no lower-case entries.
  if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  // TextOut reads indexes 0 to 14 without checking the length, so a new glyph needs exactly 15
  // cells. 'L' splits into X.., X.., X.., X.., XXX.
  switch (c) {
    case 'A': return ".X.X.XXXXX.XX.X";
    case 'B': return "XX.X.XXX.X.XXX.";
    case 'C': return ".XXX..X..X...XX";
    case 'D': return "XX.X.XX.XX.XXX.";
    case 'E': return "XXXX..XX.X..XXX";
    case 'F': return "XXXX..XX.X..X..";
    case 'G': return ".XXX..X.XX.X.XX";
    case 'H': return "X.XX.XXXXX.XX.X";
    case 'I': return "XXX.X..X..X.XXX";
    case 'J': return "..X..X..XX.X.X.";
    case 'K': return "X.XX.XXX.X.XX.X";
    case 'L': return "X..X..X..X..XXX";
    case 'M': return "X.XXXXXXXX.XX.X";
    case 'N': return "XX.X.XX.XX.XX.X";
    case 'O': return ".X.X.XX.XX.X.X.";
    case 'P': return "XX.X.XXX.X..X..";
    case 'Q': return ".X.X.XX.XXX..XX";
    case 'R': return "XX.X.XXX.X.XX.X";
    case 'S': return ".XXX...X...XXX.";
    case 'T': return "XXX.X..X..X..X.";
    case 'U': return "X.XX.XX.XX.XXXX";
    case 'V': return "X.XX.XX.X.X..X.";
    case 'W': return "X.XX.XXXXXXXX.X";
    case 'X': return "X.XX.X.X.X.XX.X";
    case 'Y': return "X.XX.X.X..X..X.";
    case 'Z': return "XXX..X.X.X..XXX";
    case '0': return "XXXX.XX.XX.XXXX";
    case '1': return ".X.XX..X..X.XXX";
    case '2': return "XX...X.X.X..XXX";
    case '3': return "XX...X.X...XXX.";
    case '4': return "X.XX.XXXX..X..X";
    case '5': return "XXXX..XX...XXX.";
    case '6': return ".XXX..XXXX.XXXX";
    case '7': return "XXX..X.X..X..X.";
    case '8': return "XXXX.XXXXX.XXXX";
    case '9': return "XXXX.XXXX..XXX.";
    case '-': return "......XXX......";
    case '+': return "....X.XXX.X....";
    case ':': return "....X.....X....";
    case '/': return "..X..X.X.X..X..";
    case '.': return ".............X.";
    case ',': return "..........X.X..";
    case '%': return "X.X..X.X.X..X.X";
    case '=': return "...XXX...XXX...";
    case '(': return ".X.X..X..X...X.";
    case ')': return ".X...X..X..X.X.";
    // Space ends here too, as does each byte of a multi-byte character, which therefore leaves
    // several blanks.
    default: return nullptr;
  }
}

}  // namespace

void TPixelFont::TextOut(TCanvas& canvas, int x, int y, std::string_view text, TColor colour, int zoom) {
  // FillRect paints with the canvas's brush, so the caller's colour is kept and put back at the
  // end.
  const TColor old = canvas.Brush.Color;
  canvas.Brush.Color = colour;
  for (char c : text) {
    if (const char* g = GlyphOf(c))
      for (int row = 0; row < GlyphHeight; ++row)
        for (int col = 0; col < GlyphWidth; ++col)
          if (g[row * GlyphWidth + col] == 'X')
            canvas.FillRect(TRect::FromBounds(x + col * zoom, y + row * zoom, zoom, zoom));
    // The extra column is the gap between characters: 8 pixels a step at zoom 2. TextWidth uses
    // the same step and so counts the gap after the last character.
    x += (GlyphWidth + 1) * zoom;
  }
  canvas.Brush.Color = old;
}

}  // namespace karvelin
