#include <gtest/gtest.h>

#include "KarvelinAssets.h"

namespace karvelin {
namespace {

constexpr TColor LightGrey = RGB(192, 192, 192);

struct TListCase {
  const char* Name;
  std::vector<TMaskedImage> (*Load)();
  std::size_t Count;
  int Width;
  int Height;
  // Pixels where the image meets a wire of the sheet: opaque in every image.
  std::vector<TPoint> Joins;
};
void PrintTo(const TListCase& c, std::ostream* os) { *os << c.Name; }

class ImageListTest : public ::testing::TestWithParam<TListCase> {};

TEST_P(ImageListTest, SizesMasksAndJoins) {
  const TListCase& c = GetParam();
  const std::vector<TMaskedImage> images = c.Load();
  ASSERT_EQ(images.size(), c.Count);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const TMaskedImage& m = images[i];
    ASSERT_EQ(m.Image.Width(), c.Width) << i;
    ASSERT_EQ(m.Image.Height(), c.Height) << i;
    ASSERT_EQ(m.Mask.size(), std::size_t(c.Width) * c.Height) << i;
    int opaque = 0;
    for (int y = 0; y < c.Height; ++y)
      for (int x = 0; x < c.Width; ++x) {
        opaque += m.Opaque(x, y);
        // Transparent pixels carry no drawing; drawn ones are black line art.
        if (!m.Opaque(x, y)) {
          EXPECT_EQ(m.Image.Pixel(x, y), clWhite) << i << " at " << x << "," << y;
        }
      }
    EXPECT_GT(opaque, 0) << i;
    EXPECT_LT(opaque, c.Width * c.Height / 2) << i << ": mostly transparent line art";
    for (TPoint p : c.Joins) EXPECT_TRUE(m.Opaque(p.X, p.Y)) << i << " join " << p.X << "," << p.Y;
  }
  // The images of a list differ from each other.
  for (std::size_t i = 1; i < images.size(); ++i) EXPECT_NE(images[i].Image, images[i - 1].Image) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ImageListTest,
    ::testing::Values(
        TListCase{"il_Dvig", assets::DvigImages, 5, 27, 39, {{0, 4}, {0, 34}, {26, 4}, {26, 34}}},
        TListCase{"il_sk", assets::SwitchImages, 3, 86, 53, {{80, 0}, {72, 52}, {60, 52}}},
        TListCase{"il_sk2", assets::SwitchBladeImages, 2, 30, 19, {{0, 9}, {29, 3}, {29, 15}}},
        TListCase{"il_bt", assets::ButtonImages, 2, 80, 45, {{79, 30}}}),
    [](const ::testing::TestParamInfo<TListCase>& p) { return std::string(p.param.Name); });

// The knife of a point machine contact: image, first column.
struct TKnifeCase {
  int Image;
  int Column;
};
void PrintTo(const TKnifeCase& c, std::ostream* os) { *os << "image " << c.Image; }

class DvigKnifeTest : public ::testing::TestWithParam<TKnifeCase> {};

TEST_P(DvigKnifeTest, KnifePostsAndMark) {
  const auto [index, column] = GetParam();
  const TMaskedImage m = assets::DvigImages().at(std::size_t(index));
  for (int y = 0; y < 39; ++y) {
    EXPECT_TRUE(m.Opaque(column, y)) << y;
    const TColor left = m.Image.Pixel(column, y);
    EXPECT_TRUE(left != clBlack && RedOf(left) == GreenOf(left) && RedOf(left) < 255) << "grey left column, row " << y;
    EXPECT_EQ(m.Image.Pixel(column + 1, y), clBlack) << y;
    EXPECT_EQ(m.Image.Pixel(column + 2, y), clBlack) << y;
  }
  // Posts: columns 0-1 and 25-26, rows 0-8 and 30-37, wherever the knife leaves them visible.
  for (int x : {0, 1, 25, 26})
    for (int y = 0; y < 39; ++y) {
      if (x >= column && x <= column + 2) continue;
      const bool post = y <= 8 || (y >= 30 && y <= 37);
      const bool contactLine = index == 0 && x == 25;
      if (post) {
        EXPECT_TRUE(m.Opaque(x, y)) << x << "," << y;
      } else if (!contactLine) {
        EXPECT_FALSE(m.Opaque(x, y)) << x << "," << y;
      }
    }
  // The two-dot mark, unless the knife hides it.
  if (column > 13 || column + 2 < 13) {
    EXPECT_EQ(m.Image.Pixel(13, 31), clBlack);
    EXPECT_EQ(m.Image.Pixel(13, 34), clBlack);
    EXPECT_FALSE(m.Opaque(13, 32));
    EXPECT_FALSE(m.Opaque(13, 20));
  }
  // Only the closed-right image joins the right-hand posts with a light line.
  for (int y = 9; y < 30; ++y) {
    if (index == 0) {
      EXPECT_EQ(m.Image.Pixel(25, y), LightGrey) << y;
    } else {
      EXPECT_FALSE(m.Opaque(25, y)) << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Images, DvigKnifeTest,
                         ::testing::Values(TKnifeCase{0, 22}, TKnifeCase{1, 19}, TKnifeCase{2, 12},
                                           TKnifeCase{3, 6}, TKnifeCase{4, 2}));

}  // namespace
}  // namespace karvelin
