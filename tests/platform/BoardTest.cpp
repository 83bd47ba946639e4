// Composing light-weight controls into one raster, dirty areas only.
#include <gtest/gtest.h>

#include "TBoard.h"
#include "TCanvas.h"
#include "TForm.h"
#include "TGraphicControl.h"
#include "TImage.h"
#include "TImageList.h"

using namespace karvelin;

namespace {

// Paints its area in one colour and counts its paints.
struct Patch : TGraphicControl {
  // The form is both owner and parent: as owner it frees the patch, which is why the tests never
  // delete one, and as parent it shows it.
  Patch(TForm* f, TRect r, TColor c, bool paintWhole = false)
      : TGraphicControl(f), colour(c), whole(paintWhole) {
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
    SetParent(f);
  }
  // Coordinates are the control's own, so the fill starts at (0, 0) wherever the patch stands on
  // the form.
  void Paint() override {
    ++paints;
    Canvas().Brush.Color = colour;
    Canvas().FillRect({0, 0, Width(), Height()});
  }
  bool NeedsWholePaint() const override { return whole; }
  TColor colour;
  bool whole;
  int paints = 0;
};

struct Board : ::testing::Test {
  TForm form{nullptr, nullptr};
};

TEST_F(Board, PaintsInStackingOrderOverTheBottomPicture) {
  auto* picture = new TImage(&form);
  picture->SetParent(&form);
  picture->SetBounds(0, -10, 20, 20);  // the area starts above the window's origin
  picture->SetPicture(TBitmap(20, 20, clGray));
  new Patch(&form, TRect::FromBounds(2, -8, 6, 6), clBlack);
  new Patch(&form, TRect::FromBounds(4, -6, 6, 6), clLime);
  // Raster pixels count from the board's corner, not the form's: the black patch at (2, -8) starts
  // at raster (2, -8 + 10) = (2, 2) and the lime one at (4, 4), ending before 10. Pixel (5, 5)
  // lies in both and so shows the stacking order.
  TBoard board(form, TRect::FromBounds(0, -10, 20, 20));
  board.Update();
  const TBitmap& r = board.Raster();
  EXPECT_EQ(r.Pixel(0, 0), clGray);
  EXPECT_EQ(r.Pixel(2, 2), clBlack);
  EXPECT_EQ(r.Pixel(5, 5), clLime);  // the later control lies over the earlier
  EXPECT_EQ(r.Pixel(9, 9), clLime);
  EXPECT_EQ(r.Pixel(10, 10), clGray);
  EXPECT_FALSE(board.HasDirty());
}

TEST_F(Board, RecomposesOnlyWhatWasInvalidated) {
  auto* a = new Patch(&form, TRect::FromBounds(0, 0, 4, 4), clBlack);
  auto* b = new Patch(&form, TRect::FromBounds(10, 0, 4, 4), clBlack);
  TBoard board(form, TRect::FromBounds(0, 0, 20, 10));
  board.Update();
  // The first Update painted both patches, so the counts restart here to hold only the second
  // one's paints.
  a->paints = b->paints = 0;
  // Writing the field tells the board nothing; without the Invalidate that follows, the old colour
  // would stay in the raster.
  a->colour = clLime;
  a->Invalidate();
  const auto& done = board.Update();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0], TRect::FromBounds(0, 0, 4, 4));
  EXPECT_EQ(a->paints, 1);
  EXPECT_EQ(b->paints, 0);
  EXPECT_EQ(board.Raster().Pixel(1, 1), clLime);
}

TEST_F(Board, AHiddenControlLeavesWhatIsBeneath) {
  auto* a = new Patch(&form, TRect::FromBounds(0, 0, 4, 4), clBlack);
  TBoard board(form, TRect::FromBounds(0, 0, 8, 8));
  board.Update();
  a->SetVisible(false);
  board.Update();
  // White is what the raster holds where no control paints.
  EXPECT_EQ(board.Raster().Pixel(1, 1), clWhite);
}

TEST_F(Board, AControlThatMustBePaintedWholeWidensTheArea) {
  auto* whole = new Patch(&form, TRect::FromBounds(0, 0, 10, 10), clBlack, true);
  auto* over = new Patch(&form, TRect::FromBounds(8, 8, 4, 4), clLime);
  TBoard board(form, TRect::FromBounds(0, 0, 20, 20));
  board.Update();
  whole->paints = 0;
  // Only (8, 8)-(12, 12) is asked for, but it touches the patch that cannot be painted in part.
  // The area therefore grows to the union with that patch's (0, 0)-(10, 10), which gives (0,
  // 0)-(12, 12), still as one rectangle.
  over->Invalidate();
  const auto& done = board.Update();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0], TRect::FromBounds(0, 0, 12, 12));
  EXPECT_EQ(whole->paints, 1);
}

// A layer that covers one area with a colour while shown; showing or hiding
// it marks that area dirty at the next Update.
struct Veil : TBoardLayer {
  TRect area;
  TColor colour;
  // shown is what the test wants and painted is what the raster was last composed with; a
  // difference between them means there is work to do.
  bool shown = false, painted = false;
  Veil(TRect r, TColor c) : area(r), colour(c) {}
  // Comparing the two flags catches hiding as well as showing, and an unchanged veil leaves the
  // board clean. The flag is brought up to date before Paint reads it.
  void Prepare(TBoard& board) override {
    if (shown != painted) board.InvalidateBoard(area);
    painted = shown;
  }
  void Paint(TBitmap& raster, const TRect& r, double scale) override {
    // The area is in board units, so it is scaled to the raster first and then cut to the part
    // being composed, which keeps pixels outside that part untouched.
    if (painted) raster.Fill(area.Scaled(scale).Intersect(r), colour);
  }
};

TEST_F(Board, LayersPaintOverTheirControlAndUnderTheNextOne) {
  auto* bottom = new Patch(&form, TRect::FromBounds(0, 0, 20, 10), clGray);
  new Patch(&form, TRect::FromBounds(4, 0, 4, 4), clBlack);
  TBoard board(form, TRect::FromBounds(0, 0, 20, 10));
  Veil under({0, 0, 10, 10}, clLime), over({6, 0, 12, 2}, clWhite);
  // A layer tied to a control is painted straight after it; one tied to nullptr comes after all
  // the controls.
  board.AddLayer(under, bottom);
  board.AddLayer(over, nullptr);
  board.Update();
  // A copy, not a reference, because the raster is composed anew below and must be compared with
  // this state at the end.
  const TBitmap plain = board.Raster();
  EXPECT_EQ(plain.Pixel(1, 1), clGray);  // layers start hidden: nothing changes

  under.shown = over.shown = true;
  const std::vector<TRect> dirty = board.Update();  // Prepare's areas are composed at once
  ASSERT_EQ(dirty.size(), 1u);
  // The union of both veils: (0, 0)-(10, 10) and (6, 0)-(12, 2) together span (0, 0)-(12, 10).
  EXPECT_EQ(dirty[0], TRect::FromBounds(0, 0, 12, 10));
  const TBitmap& r = board.Raster();
  EXPECT_EQ(r.Pixel(1, 1), clLime);    // over the bottom picture
  EXPECT_EQ(r.Pixel(5, 3), clBlack);   // under the control that follows it
  EXPECT_EQ(r.Pixel(7, 1), clWhite);   // the top layer over everything
  EXPECT_EQ(r.Pixel(15, 5), clGray);

  under.shown = over.shown = false;
  board.Update();
  EXPECT_EQ(board.Raster(), plain);
  // The veils are declared after the board and so are destroyed before it; they are taken out
  // first so that it does not keep hold of dead layers.
  board.RemoveLayer(under);
  board.RemoveLayer(over);
}

}  // namespace

// An image cleared and put in again is drawn only when looked at; whatever
// the order of clearing, putting in and setting, the picture and the board
// show the last of them.
TEST_F(Board, ImageShowsTheLastPictureWhateverTheSequence) {
  TImageList list(&form, 3, 2);
  TMaskedImage black{TBitmap(3, 2, clBlack), std::vector<std::uint8_t>(6, 1)};
  // The mask runs row by row with 1 for opaque: pixels 0 and 2 of the first row and pixel 1 of the
  // second are drawn, which is what limeOverWhite spells out.
  TMaskedImage lime{TBitmap(3, 2, clLime), {1, 0, 1, 0, 1, 0}};
  ASSERT_TRUE(list.Add(black));
  ASSERT_TRUE(list.Add(lime));
  TBitmap limeOverWhite(3, 2, clWhite);
  for (int x : {0, 2}) limeOverWhite.SetPixel(x, 0, clLime);
  limeOverWhite.SetPixel(1, 1, clLime);
  enum TOp { Put0, Put1, Clear, SetGray };
  // Indexed by TOp, so the entries must keep the enumeration's order; the empty bitmap stands for
  // Clear.
  const TBitmap shown[] = {TBitmap(3, 2, clBlack), limeOverWhite, TBitmap(), TBitmap(3, 2, clGray)};
  const struct {
    const char* What;
    std::vector<TOp> Ops;
  } cases[] = {
      {"put", {Put0}},
      {"put another", {Put0, Put1}},
      {"cleared", {Put0, Clear}},
      {"cleared and put again", {Put1, Clear, Put1}},
      {"cleared and put another", {Put1, Clear, Put0}},
      {"a bitmap over an image", {Put0, SetGray}},
      {"an image over a bitmap", {SetGray, Put1}},
      {"a bitmap cleared", {SetGray, Clear}},
  };
  for (const auto& c : cases) {
    // Each sequence runs once with the picture read only at the end and once with a read after
    // every step, so neither a postponed drawing nor an early one may change the result.
    for (bool lookEveryTime : {false, true}) {
      TForm host(nullptr, nullptr);
      auto* image = new TImage(&host);
      image->SetParent(&host);
      TBoard board(host, TRect::FromBounds(0, 0, 3, 2));
      for (TOp op : c.Ops) {
        if (op == Put0 || op == Put1) image->PutImage(list, op == Put0 ? 0 : 1);
        if (op == Clear) image->Clear();
        if (op == SetGray) image->SetPicture(TBitmap(3, 2, clGray));
        if (lookEveryTime) {
          EXPECT_EQ(image->Picture(), shown[op]) << c.What;
        }
      }
      EXPECT_EQ(image->Picture(), shown[c.Ops.back()]) << c.What;
      board.Update();
      // After Clear the expected bitmap is empty and has no pixel to ask for, so the board's white
      // background is expected instead.
      const TColor topLeft = c.Ops.back() == Clear ? clWhite : shown[c.Ops.back()].Pixel(0, 0);
      EXPECT_EQ(board.Raster().Pixel(0, 0), topLeft) << c.What;
      // This pixel is transparent in the lime image, so after Put1 it must be white; a picture
      // drawn without its mask would show here.
      EXPECT_EQ(board.Raster().Pixel(1, 0), c.Ops.back() == Clear ? clWhite : shown[c.Ops.back()].Pixel(1, 0))
          << c.What;
    }
  }
}
