// The composed board the runner's snapshots write: the circuit picture with
// every element painted over it, in picture coordinates.
#include <gtest/gtest.h>


#include "TBoard.h"
#include "PlayScript.h"
#include "TScenarioRunner.h"

using namespace karvelin;

namespace {

struct BoardAfter : ::testing::Test {
  TScenarioRunner runner;
  TBitmap Play(const std::string& text) {
    PlayScript(runner, text);
    runner.Board().Update();
    return runner.Board().Raster();
  }
  // An element's pixel (element coordinates) on the board.
  static TColor At(const TBitmap& b, const TControl& c, int x, int y) {
    return b.Pixel(c.Left() + x, c.Top() + TForm1::InitialScrollY + y);
  }
  TForm1& F() { return runner.Form(); }
};

TEST_F(BoardAfter, StartUpShowsEnergisedCoilsLimeAndDroppedOnesWhite) {
  const TBitmap b = Play("wait 3000\n");
  // PK is up, MK is down: the centres of their circles.
  EXPECT_EQ(At(b, *F().PK, F().PK->Width() / 2, F().PK->Height() / 2), clLime);
  EXPECT_EQ(At(b, *F().MK, F().MK->Width() / 2, F().MK->Height() / 2), clWhite);
  // Outside a relay's circle the sheet shows through (its corner is blank sheet).
  EXPECT_EQ(At(b, *F().PK, 0, 0), clWhite);
  // The green lamp's centre is green, the red one unlit.
  const TColor g = At(b, *F().L_G, 10, 10);
  EXPECT_GT(GreenOf(g), 150);
  EXPECT_LT(RedOf(g), 100);
}

TEST_F(BoardAfter, ContactBladesRestOnTheirEnds) {
  const TBitmap b = Play("wait 3000\n");
  // PK2_K1 (neutral, left-hand pivot) rests picked up: its blade is
  // horizontal at y = px(40), reaching x = px(130); PK_K2's relay is up too.
  // MK2_K1 rests dropped: blade slanting down to (px(120), px(84)).
  const TKont& up = *F().PK2_K1;
  const TKont& down = *F().MK2_K1;
  EXPECT_EQ(At(b, up, up.Px(80), up.Px(40)), clBlack);
  EXPECT_EQ(At(b, up, up.Px(80), up.Px(70)), clWhite);
  EXPECT_EQ(At(b, down, down.Px(30), down.Px(40)), clBlack);  // the pivot
  EXPECT_EQ(At(b, down, down.Px(80), down.Px(40)), clWhite);  // no horizontal blade
  // The background of a contact at rest is white to its edge.
  EXPECT_EQ(At(b, up, up.Width() - 1, up.Height() - 1), clWhite);
}

TEST_F(BoardAfter, AMovingContactHasAGreenBorder) {
  // 3000 ms: at rest. Unchecking chb_bdr drops OK; 150 ms later its
  // armature is in mid-travel and OK_K1's blade moves.
  const TBitmap b = Play("wait 3000\nset chb_bdr off\nwait 250\n");
  ASSERT_TRUE(F().OK_K1->mov());
  EXPECT_EQ(At(b, *F().OK_K1, 0, 0), clGreen);
}

}  // namespace
