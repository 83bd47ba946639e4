/*
 * Decodes the built-in lamp GIF and checks its four frames in two ways. The first test samples a
 * few telling pixels for colour, outline and transparency; the second compares whole frames with
 * the XPM pictures compiled into the test. Both rely on the frame order, as the frame number is
 * the index into their tables.
 */
#include <gtest/gtest.h>

#include "KarvelinAssets.h"
#include "TGifImage.h"
#include "TXpmImage.h"
#include "lamp0.xpm"
#include "lamp1.xpm"
#include "lamp2.xpm"
#include "lamp3.xpm"

namespace karvelin {
namespace {

TEST(LampTest, FourFramesUnlitGreenYellowRed) {
  TGifImage gif;
  std::string error;
  ASSERT_TRUE(gif.Decode(assets::LampGif(), error)) << error;
  ASSERT_EQ(gif.FrameCount(), 4);
  ASSERT_EQ(gif.Width(), 21);
  ASSERT_EQ(gif.Height(), 20);
  // Entry f judges frame f. The tests use ranges for the channels, so a slightly different shade
  // still passes.
  struct {
    const char* What;
    bool (*Is)(TColor);
  } const expected[] = {
      {"white-ish", [](TColor c) { return RedOf(c) > 200 && GreenOf(c) > 200 && BlueOf(c) > 200; }},
      {"green", [](TColor c) { return GreenOf(c) > 150 && RedOf(c) < 80 && BlueOf(c) < 80; }},
      {"yellow", [](TColor c) { return RedOf(c) > 200 && GreenOf(c) > 180 && BlueOf(c) < 80; }},
      {"red", [](TColor c) { return RedOf(c) > 180 && GreenOf(c) < 80 && BlueOf(c) < 80; }},
  };
  for (int f = 0; f < 4; ++f) {
    const TMaskedImage& frame = gif.Frame(f);
    const TColor centre = frame.Image.Pixel(10, 10);
    EXPECT_TRUE(expected[f].Is(centre)) << "frame " << f << " should be " << expected[f].What << ", is "
                                        << std::hex << centre;
    // Dark ring around the disc, wire stubs at both sides, nothing in the corners.
    EXPECT_LT(RedOf(frame.Image.Pixel(10, 2)), 80) << f;
    // Columns 0 and 20 are the outermost of the 21, so the stubs reach the very edge where the
    // sheet's wire goes on.
    for (int x : {0, 20}) {
      EXPECT_TRUE(frame.Opaque(x, 10)) << f;
      EXPECT_EQ(frame.Image.Pixel(x, 10), clBlack) << f;
    }
    EXPECT_FALSE(frame.Opaque(0, 0)) << f;
    EXPECT_FALSE(frame.Opaque(20, 19)) << f;
  }
}

TEST(LampTest, FramesAreTheirXpmSourcesOverWhite) {
  // The built-in GIF is written from these frames and must give them back
  // pixel for pixel: painted pixels as drawn, the rest white and unmasked.
  TGifImage gif;
  std::string error;
  ASSERT_TRUE(gif.Decode(assets::LampGif(), error)) << error;
  const std::span<const char* const> sources[] = {lamp0_xpm, lamp1_xpm, lamp2_xpm, lamp3_xpm};
  ASSERT_EQ(gif.FrameCount(), 4);
  for (int f = 0; f < 4; ++f) {
    TMaskedImage want;
    ASSERT_TRUE(TXpmImage::Parse(sources[f], want, error)) << error;
    // The GIF frames are expected to hold white where nothing is painted, so the same white is put
    // into the XPM picture before the images are compared. The masks are compared separately.
    for (int y = 0; y < want.Image.Height(); ++y)
      for (int x = 0; x < want.Image.Width(); ++x)
        if (!want.Opaque(x, y)) want.Image.SetPixel(x, y, clWhite);
    EXPECT_EQ(gif.Frame(f).Mask, want.Mask) << f;
    EXPECT_EQ(gif.Frame(f).Image, want.Image) << f;
  }
}

}  // namespace
}  // namespace karvelin
