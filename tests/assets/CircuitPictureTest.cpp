/*
 * Checks the circuit sheet returned by CircuitPicture() against tables of pixel coordinates. One
 * test fixes the size and the set of greys, one requires given rectangles to be pure white, and
 * one requires a dark pixel wherever a wire has to meet an element. Each test fetches the sheet
 * for itself, so they can run in any order. A change to the layout of the sheet has to be matched
 * in the tables.
 */
#include <gtest/gtest.h>

#include <set>

#include "KarvelinAssets.h"

namespace karvelin {
namespace {

using assets::CircuitPicture;

// A rectangle given by its left, top, width and height. Name serves just to tell in a failure
// message which area was drawn on.
struct TNamedRect {
  const char* Name;
  int X, Y, W, H;  // picture coordinates
};

// One pixel to test. Names may repeat, as each indicator contributes four points under its own
// name.
struct TNamedPoint {
  const char* Name;
  int X;
  int Y;
};

// Relays paint no background and hidden elements are not painted at all:
// whatever the sheet has under them would show. (VZ2's right lead ends on the
// junction dot it shares with PK2_K1's common lead, which reaches 2 pixels in.)
const TNamedRect BlankAreas[] = {
    {"NPS", 587, 225, 48, 32}, {"PPS", 698, 212, 47, 31}, {"R", 842, 715, 32, 48},
    {"OK", 565, 776, 32, 48}, {"Z1", 280, 0, 43, 29}, {"z2", 192, 0, 43, 29},
    {"SP2", 112, 0, 43, 29}, {"SP", 48, 0, 43, 29}, {"PU1", 32, 144, 48, 32},
    {"PU2", 56, 192, 48, 32}, {"MU", 80, 144, 48, 32}, {"MU2", 56, 168, 48, 32},
    {"VZ", 211, 691, 46, 30}, {"PK", 246, 812, 47, 31}, {"MK", 218, 776, 47, 31},
    {"VZ2", 213, 571, 46, 32}, {"PK2", 225, 528, 48, 32}, {"MK2", 267, 501, 48, 32},
    {"Dvigatel", 992, 696, 48, 32}, {"Dvig2", 856, 184, 48, 32},
    {"Dvigatel_PK1", 940, 570, 52, 32}, {"Dvig2_PK1", 940, 226, 52, 32},
    {"3D view corner", 760, 0, 429, 130},
};

// The pixel just outside each element where its lead meets the edge: relays
// (L/R, T/B), contacts (C common, F front, K back).
const TNamedPoint Leads[] = {
    {"NPS.L", 586, 241}, {"NPS.R", 635, 241}, {"PPS.L", 697, 220},
    {"PPS.R", 745, 220}, {"PPS.L2", 697, 235}, {"PPS.R2", 745, 235},
    {"R.T", 858, 714}, {"R.B", 858, 763}, {"OK.T", 581, 775},
    {"OK.B", 581, 824}, {"VZ.L", 210, 706}, {"VZ.R", 257, 706},
    {"PK.L", 245, 828}, {"PK.R", 293, 828}, {"MK.L", 217, 792},
    {"MK.R", 265, 792}, {"VZ2.L", 212, 587}, {"VZ2.R", 261, 587},
    {"PK2.L", 224, 544}, {"PK2.R", 273, 544}, {"MK2.L", 266, 517},
    {"MK2.R", 315, 517}, {"NPS_K1.C", 562, 137}, {"NPS_K1.F", 505, 137},
    {"NPS_K2.C", 560, 382}, {"NPS_K2.F", 503, 382}, {"NPS_K3.C", 643, 636},
    {"NPS_K3.F", 586, 636}, {"NPS_K3.K", 599, 668}, {"NPS_K4.C", 643, 726},
    {"NPS_K4.F", 586, 726}, {"NPS_K4.K", 599, 758}, {"PPS_PK1.C", 532, 241},
    {"PPS_PK1.F", 489, 257}, {"PPS_PK1.K", 489, 225}, {"PPS_PK2.C", 519, 635},
    {"PPS_PK2.F", 476, 651}, {"PPS_PK2.K", 476, 619}, {"PPS_PK3.C", 519, 725},
    {"PPS_PK3.F", 476, 741}, {"PPS_PK3.K", 476, 709}, {"PPS_PK4.C", 594, 878},
    {"PPS_PK4.F", 554, 892}, {"PPS_PK4.K", 554, 862}, {"R_PK1.C", 841, 582},
    {"R_PK1.F", 883, 566}, {"R_PK1.K", 883, 597}, {"R_PK2.C", 842, 640},
    {"R_PK2.F", 884, 624}, {"R_PK2.K", 884, 655}, {"OK_K1.C", 462, 893},
    {"OK_K1.F", 519, 893}, {"OK_K2.C", 462, 533}, {"OK_K2.F", 519, 533},
    {"OK_K2.K", 507, 565}, {"OK_PK1.C", 595, 908}, {"OK_PK1.F", 554, 923},
    {"OK_PK1.K", 554, 892}, {"Z1_K1.C", 323, 40}, {"Z1_K1.F", 272, 40},
    {"z2_K1.C", 238, 39}, {"z2_K1.F", 187, 39}, {"SP2_K1.C", 158, 40},
    {"SP2_K1.F", 107, 40}, {"SP_K1.C", 100, 41}, {"SP_K1.F", 49, 41},
    {"PU1_K1.C", 285, 155}, {"PU1_K1.F", 342, 155}, {"PU2_K1.C", 286, 209},
    {"PU2_K1.F", 343, 209}, {"MU_K1.C", 282, 263}, {"MU_K1.F", 339, 263},
    {"MU2_K1.C", 253, 342}, {"MU2_K1.F", 310, 342}, {"PK_K1.C", 254, 874},
    {"PK_K1.F", 310, 874}, {"PK_K1.K", 298, 905}, {"PK_K2.C", 262, 706},
    {"PK_K2.F", 318, 706}, {"MK_K1.C", 261, 742}, {"MK_K1.F", 317, 742},
    {"MK_K2.C", 219, 906}, {"MK_K2.F", 275, 906}, {"MK_K2.K", 263, 937},
    {"PK2_K1.C", 261, 587}, {"PK2_K1.F", 318, 587}, {"PK2_K1.K", 306, 619},
    {"PK2_K2.C", 283, 409}, {"PK2_K2.F", 330, 409}, {"PK2_K2.K", 320, 436},
    {"MK2_K1.C", 228, 447}, {"MK2_K1.F", 282, 447}, {"MK2_K1.K", 271, 477},
    {"MK2_K2.C", 263, 627}, {"MK2_K2.F", 320, 627},
    // pictures and lamps laid over the sheet
    {"L_G left", 128, 411}, {"L_G right", 150, 411}, {"L_R left", 128, 448},
    {"L_R right", 150, 448}, {"L_Y left", 128, 483}, {"L_Y right", 150, 483},
    {"im_sk feed", 178, 237}, {"im_sk plus", 170, 291}, {"im_sk minus", 158, 291},
    {"im_sk_p common", 84, 411}, {"im_sk_p upper", 115, 405}, {"im_sk_p lower", 115, 417},
    {"im_sk_m common", 83, 482}, {"im_sk_m upper", 114, 476}, {"im_sk_m lower", 114, 488},
    {"im_bt terminal 11", 103, 105},
};

// Indicator pictures (left, top): their four posts are wired from outside.
const TNamedPoint Indicators[] = {
    {"DV_1", 950, 633}, {"DV_2", 949, 705}, {"DV_3", 950, 777}, {"DV_4", 1056, 633},
    {"DV_5", 1056, 705}, {"DV_6", 1056, 777}, {"dv2_1", 858, 280}, {"dv2_2", 859, 352},
    {"DV2_3", 859, 424}, {"dv2_4", 964, 279}, {"DV2_5", 965, 351}, {"DV2_6", 965, 423},
};

// Reading the red channel is enough, because SixteenGreysAtFullSize requires red, green and blue
// to be equal in every colour of the sheet.
int Grey(TColor c) { return RedOf(c); }

TEST(CircuitPictureTest, SixteenGreysAtFullSize) {
  const TGreyBitmap sheet = CircuitPicture();
  ASSERT_EQ(sheet.Width(), 1189);
  ASSERT_EQ(sheet.Height(), 967);
  std::set<TColor> colours;
  for (int y = 0; y < sheet.Height(); ++y)
    for (int x = 0; x < sheet.Width(); ++x) colours.insert(sheet.Pixel(x, y));
  // This is an upper limit: the sheet may use fewer than sixteen colours.
  EXPECT_LE(colours.size(), 16u);
  for (TColor c : colours) {
    EXPECT_TRUE(RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c)) << std::hex << c;
    // Multiples of 17 from 0 to 15 * 17 = 255 are the sixteen evenly spaced greys, so together
    // with equal channels this pins each colour to that scale.
    EXPECT_EQ(RedOf(c) % 17, 0) << std::hex << c;
  }
  // Both ends of the scale must occur, so a blank sheet or one without a pure white ground fails
  // here.
  EXPECT_TRUE(colours.count(clBlack) && colours.count(clWhite));
}

TEST(CircuitPictureTest, NothingUnderRelaysHiddenElementsAndThe3DView) {
  const TGreyBitmap sheet = CircuitPicture();
  for (const TNamedRect& area : BlankAreas) {
    // The right and bottom edges are exclusive. NPS covers x 587 to 634 and y 225 to 256, so its
    // lead at x 635 lies just outside. The 3D view corner ends at 760 + 429 = 1189, exactly the
    // width of the sheet.
    const TRect r = TRect::FromBounds(area.X, area.Y, area.W, area.H);
    int drawn = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) drawn += sheet.Pixel(x, y) != clWhite;
    // Counting first gives one failure per area, with the number of stray pixels, instead of one
    // per pixel.
    EXPECT_EQ(drawn, 0) << area.Name;
  }
}

TEST(CircuitPictureTest, AWireReachesEveryLead) {
  const TGreyBitmap sheet = CircuitPicture();
  std::vector<TNamedPoint> points(std::begin(Leads), std::end(Leads));
  // Each indicator adds four points, one pixel outside its left and right edges at rows 4 and 34.
  // The pictures are 27 wide, so DV_1 at 950, 633 gives x 949 and 977 at y 637 and 667.
  for (const TNamedPoint& p : Indicators)
    for (int dy : {4, 34}) {
      points.push_back({p.Name, p.X - 1, p.Y + dy});
      points.push_back({p.Name, p.X + 27, p.Y + dy});
    }
  // On the scale of 17 the limit 34 lets through the three darkest greys, 0, 17 and 34; the next
  // one, 51, fails.
  for (const TNamedPoint& p : points) EXPECT_LE(Grey(sheet.Pixel(p.X, p.Y)), 34) << p.Name << " at " << p.X << "," << p.Y;
}

}  // namespace
}  // namespace karvelin
