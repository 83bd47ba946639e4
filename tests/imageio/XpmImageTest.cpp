/*
 * Checks an XPM reader from source lines to a picture with its opacity mask, then the cutting of
 * that picture into equal parts, and checks that malformed sources fail with a message.
 */
#include <gtest/gtest.h>

#include "TXpmImage.h"

namespace karvelin {
namespace {

/* XPM */
static const char* const TwoImages[] = {
    "4 2 3 1",
    "  c None",
    ". c #000000",
    "x c #C0C0C0",
    ". x.",
    "x  x",
};

TEST(XpmImageTest, ParsesColoursAndTransparencyAndSplitsStrips) {
  TMaskedImage strip;
  std::string error;
  ASSERT_TRUE(TXpmImage::Parse(TwoImages, strip, error)) << error;
  ASSERT_EQ(strip.Image.Width(), 4);
  ASSERT_EQ(strip.Image.Height(), 2);
  EXPECT_EQ(strip.Image.Pixel(0, 0), clBlack);
  EXPECT_EQ(strip.Image.Pixel(2, 0), RGB(192, 192, 192));
  EXPECT_FALSE(strip.Opaque(1, 0));
  // A transparent pixel still has a colour, white here, so only the mask tells it from a pixel
  // drawn white.
  EXPECT_EQ(strip.Image.Pixel(1, 0), clWhite);

  const std::vector<TMaskedImage> images = TXpmImage::Split(strip, 2);
  ASSERT_EQ(images.size(), 2u);
  // Coordinates restart in each part: the second begins at strip column 2, so its (1, 1) is the
  // strip's (3, 1), an x.
  EXPECT_EQ(images[1].Image.Pixel(0, 0), RGB(192, 192, 192));
  EXPECT_EQ(images[1].Image.Pixel(1, 0), clBlack);
  EXPECT_FALSE(images[1].Opaque(0, 1));
  EXPECT_TRUE(images[1].Opaque(1, 1));
}

TEST(XpmImageTest, MalformedSourcesAreErrors) {
  const std::vector<std::vector<const char*>> cases = {
      {"2 1"},                                         // header short
      {"2 1 1 1", ". c #000000"},                      // rows missing
      {"2 1 1 1", ". c #000000", "."},                 // row too short
      {"2 1 1 1", ". c #000000", ".x"},                // undefined colour
      {"2 1 1 1", ". c #00000G", ".."},                // bad colour
      {"0 1 1 1", ". c #000000", ""},                  // empty picture
  };
  for (const auto& lines : cases) {
    // Fresh for each case, so a message left by one cannot satisfy the check on the next.
    TMaskedImage out;
    std::string error;
    EXPECT_FALSE(TXpmImage::Parse(lines, out, error)) << lines[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace karvelin
