/*
 * Decodes UTF-8 text, loads each character's glyph through FreeType and either adds up the
 * advances or blends the glyph into a bitmap. Measuring and drawing both go through SetSize first,
 * which sets the one face they share and turns them away when there is no face. A glyph that fails
 * to load is skipped by both, taking no width.
 */
#include "TFreeTypeTextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace karvelin {

namespace {

FT_Library Lib(void* p) { return static_cast<FT_Library>(p); }
FT_Face Face(void* p) { return static_cast<FT_Face>(p); }

// Decodes one UTF-8 code point; malformed bytes come out as U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  // The lead byte tells how many continuation bytes follow; a stray continuation byte gives -1.
  int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the lead byte's payload bits: E2 82 AC starts as 2, then becomes 0x82 and finally
  // 0x20AC.
  char32_t cp = b0 & (0x3F >> extra);
  while (extra-- > 0) {
    // The byte that does not fit is left unread, so decoding resumes with it as a new character.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

// Adding 127 rounds to nearest: 100 under 200 at coverage 128 gives 38427 / 255 = 150. Coverage 0
// keeps under, 255 gives over.
std::uint8_t Blend(std::uint8_t under, std::uint8_t over, unsigned coverage) {
  return std::uint8_t((under * (255 - coverage) + over * coverage + 127) / 255);
}

}  // namespace

// A failure throws nothing; it leaves FFace null, which Ready reports.
TFreeTypeTextRenderer::TFreeTypeTextRenderer(std::string fontFile) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return;
  FLibrary = lib;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, fontFile.c_str(), 0, &face) == 0) FFace = face;
}

TFreeTypeTextRenderer::~TFreeTypeTextRenderer() {
  // The face goes first, because closing the library also destroys its faces.
  if (FFace) FT_Done_Face(Face(FFace));
  if (FLibrary) FT_Done_FreeType(Lib(FLibrary));
}

bool TFreeTypeTextRenderer::SetSize(int pixelHeight) {
  if (!FFace) return false;
  if (pixelHeight == FSize) return true;
  // The font's height in pixels is its em size, as in the layout's font sizes.
  if (FT_Set_Pixel_Sizes(Face(FFace), 0, FT_UInt(std::max(1, pixelHeight))) != 0) return false;
  // Remembered only once FreeType has accepted it, so a refused size is tried again next time.
  FSize = pixelHeight;
  return true;
}

TPoint TFreeTypeTextRenderer::TextExtent(std::string_view text, const TFont& font) {
  if (!SetSize(font.PixelHeight)) return {0, 0};
  FT_Face face = Face(FFace);
  long advance = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (FT_Load_Char(face, NextCodePoint(text, i), FT_LOAD_DEFAULT) == 0)
      advance += face->glyph->advance.x;
  }
  // FreeType counts in 64ths of a pixel; adding 63 rounds up, so 130 becomes 3. The height is the
  // font's line height, whatever the text.
  return {int((advance + 63) >> 6), int((face->size->metrics.height + 63) >> 6)};
}

void TFreeTypeTextRenderer::TextOut(TBitmap& target, const TRect& clip, int x, int y,
                                    std::string_view text, const TFont& font) {
  if (!SetSize(font.PixelHeight)) return;
  FT_Face face = Face(FFace);
  const TRect area = clip.Intersect(target.Bounds());
  // y is the top of the line, while bitmap_top below counts upwards from the baseline.
  const int baseline = y + int(face->size->metrics.ascender >> 6);
  // The pen stays in 64ths, so fractions of an advance add up instead of being cut off at each
  // glyph.
  long penX = long(x) << 6;
  for (std::size_t i = 0; i < text.size();) {
    if (FT_Load_Char(face, NextCodePoint(text, i), FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    const int left = int(penX >> 6) + g->bitmap_left;
    const int top = baseline - g->bitmap_top;
    for (unsigned row = 0; row < bm.rows; ++row) {
      const int py = top + int(row);
      for (unsigned col = 0; col < bm.width; ++col) {
        const int px = left + int(col);
        if (!area.Contains({px, py})) continue;
        // Rows lie pitch bytes apart, which can be more than the width.
        const unsigned coverage = bm.buffer[row * unsigned(bm.pitch) + col];
        if (coverage == 0) continue;
        const TColor under = target.Pixel(px, py);
        target.SetPixel(px, py,
                        RGB(Blend(RedOf(under), RedOf(font.Color), coverage),
                            Blend(GreenOf(under), GreenOf(font.Color), coverage),
                            Blend(BlueOf(under), BlueOf(font.Color), coverage)));
      }
    }
    penX += g->advance.x;
  }
}

}  // namespace karvelin
