// Rasterisation rules of the canvas, on small buffers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TCanvas.h"

using namespace karvelin;

namespace {

// Renders a bitmap as rows of characters: '.' white, '#' black, 'o' other.
std::vector<std::string> Rows(const TBitmap& b) {
  std::vector<std::string> rows;
  for (int y = 0; y < b.Height(); ++y) {
    std::string r;
    for (int x = 0; x < b.Width(); ++x) {
      const TColor c = b.Pixel(x, y);
      r += c == clWhite ? '.' : c == clBlack ? '#' : 'o';
    }
    rows.push_back(r);
  }
  return rows;
}

TEST(Canvas, LineExcludesItsEndPixelAndMovesThePen) {
  TBitmap b(6, 3);
  TCanvas c(b);
  c.MoveTo(0, 1);
  c.LineTo(5, 1);
  EXPECT_EQ(Rows(b), (std::vector<std::string>{"......", "#####.", "......"}));
  EXPECT_EQ(c.PenPos(), (TPoint{5, 1}));
  c.LineTo(5, 1);  // a zero-length line draws nothing
  EXPECT_EQ(b.Pixel(5, 1), clWhite);
}

TEST(Canvas, DiagonalAndReverseLines) {
  TBitmap b(4, 4);
  TCanvas c(b);
  c.MoveTo(3, 3);
  c.LineTo(0, 0);
  EXPECT_EQ(Rows(b), (std::vector<std::string>{"....", ".#..", "..#.", "...#"}));
}

TEST(Canvas, RectanglesExcludeRightAndBottomEdges) {
  struct Case {
    const char* name;
    void (*draw)(TCanvas&);
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {"FillRect",
       [](TCanvas& c) {
         c.Brush.Color = clBlack;
         c.FillRect({1, 1, 4, 3});
       },
       {".....", ".###.", ".###.", "....."}},
      {"FrameRect uses the brush",
       [](TCanvas& c) {
         c.Pen.Color = clLime;
         c.Brush.Color = clBlack;
         c.FrameRect({0, 0, 5, 4});
       },
       {"#####", "#...#", "#...#", "#####"}},
      {"Rectangle: pen border, brush inside",
       [](TCanvas& c) {
         c.Pen.Color = clBlack;
         c.Brush.Color = clLime;
         c.Rectangle(0, 0, 4, 4);
       },
       {"####.", "#oo#.", "#oo#.", "####."}},
  };
  for (const Case& k : cases) {
    TBitmap b(5, 4);
    TCanvas c(b);
    k.draw(c);
    EXPECT_EQ(Rows(b), k.want) << k.name;
  }
}

TEST(Canvas, EllipseStaysInItsBoxAndClosesItsInside) {
  TBitmap b(12, 10);
  TCanvas c(b);
  c.Brush.Color = clWhite;
  c.Ellipse(1, 1, 11, 9);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (x < 1 || x >= 11 || y < 1 || y >= 9) {
        EXPECT_EQ(b.Pixel(x, y), clWhite) << x << "," << y;
      }
  // The box's edge midpoints are on the outline.
  EXPECT_EQ(b.Pixel(1, 4), clBlack);
  EXPECT_EQ(b.Pixel(10, 4), clBlack);
  EXPECT_EQ(b.Pixel(5, 1), clBlack);
  EXPECT_EQ(b.Pixel(5, 8), clBlack);
  // A fill from the centre stays inside.
  c.Brush.Color = clLime;
  c.FloodFill(6, 5, c.GetPixel(6, 5), TFillStyle::fsSurface);
  EXPECT_EQ(b.Pixel(6, 5), clLime);
  EXPECT_EQ(b.Pixel(0, 0), clWhite);
  EXPECT_EQ(b.Pixel(11, 9), clWhite);
}

// The ellipse found a row at a time is the ellipse judged pixel by pixel: a
// pixel of the ring inscribed in the box takes the pen, one of the inner
// ellipse (the box less the pen's width) whose four neighbours are in it too
// takes the brush. Boxes round and flat, odd and even, thin and empty, with
// pens up to wider than the box, drawn shifted and clipped.
TEST(Canvas, EllipseIsJudgedAtEveryPixelsCentre) {
  const auto in = [](long long x, long long y, long long l, long long t, long long r, long long b) {
    if (r <= l || b <= t) return false;
    const long long w = r - l, h = b - t, u = 2 * x + 1 - l - r, v = 2 * y + 1 - t - b;
    return u * u * h * h + v * v * w * w <= w * w * h * h;
  };
  const TPoint origin{3, 2};
  const TRect clip{6, 5, 20, 25};  // cuts boxes on every side
  for (int width = 0; width <= 23; ++width)
    for (int height : {0, 1, 2, 3, 6, 7, 16, 29})
      for (int pen = 1; pen <= 5; pen += 2) {
        TBitmap got(48, 40), want(48, 40);
        TCanvas c(got);
        c.SetOrigin(origin.X, origin.Y);
        c.SetClip(clip);
        c.Pen.Width = pen;
        c.Brush.Color = clLime;
        const int l = 2, t = 1, r = l + width, b = t + height;
        c.Ellipse(r, b, l, t);  // corners either way round
        const int il = l + pen - 1, it = t + pen - 1, ir = r - pen + 1, ib = b - pen + 1;
        for (int y = t; y < b; ++y)
          for (int x = l; x < r; ++x) {
            if (!in(x, y, l, t, r, b) || !clip.Contains({x + origin.X, y + origin.Y})) continue;
            const bool inside = in(x, y, il, it, ir, ib) && in(x - 1, y, il, it, ir, ib) &&
                                in(x + 1, y, il, it, ir, ib) && in(x, y - 1, il, it, ir, ib) &&
                                in(x, y + 1, il, it, ir, ib);
            want.SetPixel(x + origin.X, y + origin.Y, inside ? clLime : clBlack);
          }
        ASSERT_EQ(Rows(got), Rows(want)) << width << " x " << height << ", pen " << pen;
      }
}

TEST(Canvas, FloodFillIsFourConnectedAndStopsAtAnyOtherColour) {
  // Two white areas touch only at a corner: the fill must not cross it.
  TBitmap b(4, 4);
  TCanvas c(b);
  c.Brush.Color = clBlack;
  c.FillRect({2, 0, 4, 2});
  c.FillRect({0, 2, 2, 4});
  c.SetPixel(1, 1, clGray);  // another colour stops the fill too
  c.Brush.Color = clLime;
  c.FloodFill(0, 0, clWhite, TFillStyle::fsSurface);
  EXPECT_EQ(Rows(b), (std::vector<std::string>{"oo##", "oo##", "##..", "##.."}));
}

TEST(Canvas, FloodFillDoesNothingWhenTheStartHasAnotherColour) {
  TBitmap b(3, 3);
  TCanvas c(b);
  c.Brush.Color = clBlack;
  c.FloodFill(1, 1, clLime, TFillStyle::fsSurface);
  EXPECT_EQ(Rows(b), (std::vector<std::string>{"...", "...", "..."}));
}

TEST(Canvas, OriginAndClipConfineDrawingToTheElement) {
  // An element at (2, 1), 3 x 2, on a 7 x 4 board.
  TBitmap b(7, 4);
  TCanvas c(b);
  c.SetOrigin(2, 1);
  c.SetClip(TRect::FromBounds(2, 1, 3, 2));
  c.MoveTo(-5, 0);
  c.LineTo(10, 0);
  c.Brush.Color = clLime;
  c.FloodFill(0, 1, clWhite, TFillStyle::fsSurface);  // fills only the clip
  EXPECT_EQ(Rows(b), (std::vector<std::string>{".......", "..###..", "..ooo..", "......."}));
  EXPECT_EQ(c.GetPixel(0, 0), clBlack);
  EXPECT_EQ(c.GetPixel(-1, 0), clInvalid);  // outside the clip
  c.FloodFill(-1, 0, clWhite, TFillStyle::fsSurface);
  EXPECT_EQ(b.Pixel(1, 1), clWhite);
}

TEST(Canvas, WidePenLinesAreThicker) {
  TBitmap b(6, 5);
  TCanvas c(b);
  c.Pen.Width = 3;
  c.MoveTo(1, 2);
  c.LineTo(5, 2);
  // Pixels 1..4 are the line; the square pen reaches one pixel around them.
  EXPECT_EQ(Rows(b), (std::vector<std::string>{"......", "######", "######", "######", "......"}));
}

}  // namespace

namespace {

TEST(Canvas, DrawCopiesOnlyWhatTheClipShows) {
  TBitmap picture(4, 3, clBlack);
  picture.SetPixel(3, 2, clLime);
  TBitmap b(6, 5);
  TCanvas c(b);
  c.SetOrigin(1, 1);
  c.SetClip({2, 2, 6, 5});
  c.Draw(0, 0, picture);
  EXPECT_EQ(Rows(b), (std::vector<std::string>{"......", "......", "..###.", "..##o.", "......"}));
  TMaskedImage masked{TBitmap(2, 1, clBlack), {1, 0}};
  c.SetClip(b.Bounds());
  c.Draw(-1, -1, masked);  // the first pixel lands on (0, 0), the second is transparent
  EXPECT_EQ(b.Pixel(0, 0), clBlack);
  EXPECT_EQ(b.Pixel(1, 0), clWhite);
}

// A grey picture lands exactly where its colour copy would, clipped alike,
// even where the clip reaches past the target.
TEST(Canvas, GreyPictureDrawsAsItsColourCopy) {
  TGreyBitmap grey(5, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) grey.Scanline(y)[x] = std::uint8_t(17 * (x + 5 * y) % 256);
  const struct {
    int X, Y;
    TRect Clip;
  } cases[] = {{0, 0, {0, 0, 6, 5}}, {2, 1, {1, 2, 5, 4}}, {-2, -1, {0, 0, 6, 5}}, {3, 3, {-4, -4, 20, 20}}};
  for (const auto& k : cases) {
    TBitmap fromGrey(6, 5), fromColour(6, 5);
    for (TBitmap* b : {&fromGrey, &fromColour}) {
      TCanvas c(*b);
      c.SetOrigin(1, 0);
      c.SetClip(k.Clip);
      if (b == &fromGrey)
        c.Draw(k.X, k.Y, grey);
      else
        c.Draw(k.X, k.Y, grey.ToBitmap());
    }
    EXPECT_EQ(fromGrey, fromColour) << k.X << "," << k.Y;
  }
}

}  // namespace
