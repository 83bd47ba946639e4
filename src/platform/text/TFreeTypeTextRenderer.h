#pragma once
#include <string>

#include "TTextRenderer.h"

namespace karvelin {

// Draws text with FreeType from one font file, the same on screen and in
// headless snapshots. Without the font file it measures and draws nothing.
class TFreeTypeTextRenderer : public TTextRenderer {
 public:
  // The font of the speed label and the controls: DejaVu Sans, from the
  // fonts-dejavu-core package.
  static constexpr const char* DefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit TFreeTypeTextRenderer(std::string fontFile = DefaultFontFile);
  ~TFreeTypeTextRenderer() override;
  TFreeTypeTextRenderer(const TFreeTypeTextRenderer&) = delete;
  TFreeTypeTextRenderer& operator=(const TFreeTypeTextRenderer&) = delete;

  bool Ready() const { return FFace != nullptr; }

  TPoint TextExtent(std::string_view text, const TFont& font) override;
  void TextOut(TBitmap& target, const TRect& clip, int x, int y, std::string_view text,
               const TFont& font) override;

 private:
  bool SetSize(int pixelHeight);
  void* FLibrary = nullptr;  // FT_Library
  void* FFace = nullptr;     // FT_Face
  int FSize = 0;
};

}  // namespace karvelin
