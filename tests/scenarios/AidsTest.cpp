// The board's teaching aids: the current paths drawn from the sheet's tagged
// wires, and the marks of a selected relay's contacts.
#include <gtest/gtest.h>

#include <sstream>

#include "TBoard.h"
#include "TBoardAids.h"
#include "TCircuitWires.h"
#include "PlayScript.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"

using namespace karvelin;

namespace {

constexpr const char* kFreeAndLocked = "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\n";
// At rest in plus; then in mid-throw to minus (NPS, PPS, R up, motors running).
const std::string kRest = std::string(kFreeAndLocked) + "wait 3000\n";
const std::string kMidThrow = kRest + "select rg_sk 2\nwait 3150\n";

struct Aids : ::testing::Test {
  TScenarioRunner runner;
  void Play(const std::string& text) { PlayScript(runner, text); }
  const TBitmap& Board() {
    runner.Board().Update();
    return runner.Board().Raster();
  }
  // Whether a sheet pixel lies on a wire the paths aid shows live.
  bool OnLiveWire(int x, int y) {
    const auto& wires = runner.Aids().Wires().Wires();
    for (std::size_t i = 0; i < wires.size(); ++i)
      if (runner.Aids().Paths().Shown(i))
        for (const TRect& r : wires[i].Rects)
          if (r.Contains({x, y})) return true;
    return false;
  }
  // Red, or a tint of it where a dot's antialiased rim covers part of the pixel.
  static bool Red(TColor c) { return RedOf(c) > GreenOf(c) && GreenOf(c) == BlueOf(c); }
};

TEST_F(Aids, EveryWireNamesFeedsAndTermsTheCircuitKnows) {
  ASSERT_GT(runner.Aids().Wires().Wires().size(), 100u);
  EXPECT_EQ(runner.Aids().Paths().UnknownNames(), std::vector<std::string>{});
}

struct TPathCase {
  const char* Name;
  const std::string* Script;
  std::vector<TPoint> Live;  // sheet pixels on wires that conduct now
  std::vector<TPoint> Dead;  // and on wires that do not
};
void PrintTo(const TPathCase& c, std::ostream* os) { *os << c.Name; }

struct Paths : Aids, ::testing::WithParamInterface<TPathCase> {};

// On, the paths recolour the live wires' pixels and nothing else; off again,
// the board is the classic one, pixel for pixel.
TEST_P(Paths, ColourOnlyTheLiveWiresAndLeaveNoTrace) {
  Play(*GetParam().Script);
  const TBitmap classic = Board();
  runner.Aids().SetCurrentPaths(true);
  const TBitmap on = Board();
  int changed = 0;
  for (int y = 0; y < on.Height(); ++y)
    for (int x = 0; x < on.Width(); ++x) {
      if (on.Pixel(x, y) == classic.Pixel(x, y)) continue;
      ++changed;
      ASSERT_TRUE(OnLiveWire(x, y)) << x << "," << y;
      ASSERT_TRUE(Red(on.Pixel(x, y))) << x << "," << y << " " << std::hex << on.Pixel(x, y);
    }
  EXPECT_GT(changed, 300);
  for (TPoint p : GetParam().Live) EXPECT_EQ(on.Pixel(p.X, p.Y), TCurrentPaths::Colour) << p.X << "," << p.Y;
  for (TPoint p : GetParam().Dead) EXPECT_EQ(on.Pixel(p.X, p.Y), clBlack) << p.X << "," << p.Y;

  runner.Aids().SetCurrentPaths(false);
  EXPECT_EQ(Board(), classic);
}

const TPathCase kPathCases[] = {
    // At rest in plus: the control relays ПК, ВЗ and their repeaters, the
    // green lamp, ОК over the line; nothing of the start or the pole changer.
    {"RestInPlus", &kRest,
     {{365, 700}, {405, 840}, {200, 600}, {342 - 6, 724}, {160, 400}},
     {{395, 860}, {560, 636}, {498, 160}, {250, 39}, {180, 486}}},
    // In mid-throw: ППС over НПС's front contact, the line to R and the
    // motors; НПС is held by the motor, so the start branch is dark.
    {"MidThrow", &kMidThrow,
     {{498, 160}, {250, 39}, {600, 688}, {560, 636}, {1010, 905}, {840, 490}, {180, 486}},
     {{355, 250}, {380, 200}, {365, 700}}},
};
INSTANTIATE_TEST_SUITE_P(Cases, Paths, ::testing::ValuesIn(kPathCases),
                         [](const auto& p) { return std::string(p.param.Name); });

// Turned on, only the live wires are recomposed when they change: a throw's
// first pass marks the start branch dirty, not the whole board.
TEST_F(Aids, PathsRecomposeOnlyTheWiresThatChange) {
  Play(kRest);
  runner.Aids().SetCurrentPaths(true);
  Board();
  Play("select rg_sk 2\nwait 100\n");
  long long area = 0;
  for (const TRect& r : runner.Board().Update()) area += (long long)r.Width() * r.Height();
  EXPECT_GT(area, 0);
  EXPECT_LT(area, 1189LL * 967 / 3);
}

// Headless, the wires are judged when the board is next updated, not at
// every pass: the board a throw leaves with the aid on all along is the one
// it leaves with the aid turned on at the end, at every stage of the throw.
TEST(AidsHeadless, PathsJudgedAtTheUpdateShowWhatTheyWouldHaveShownAllAlong) {
  for (const char* wait : {"wait 100\n", "wait 750\n", "wait 3150\n", "wait 8000\n"}) {
    TBitmap boards[2];
    for (int late = 0; late < 2; ++late) {
      TScenarioRunner runner;
      if (!late) runner.Aids().SetCurrentPaths(true);
      TScenarioScript script;
      ASSERT_TRUE(script.Parse(kRest + "select rg_sk 2\n" + wait, runner.Catalog()));
      std::ostringstream log;
      runner.Board().Update();  // the aid is judged once before the throw
      runner.Run(script, log);
      if (late) runner.Aids().SetCurrentPaths(true);
      runner.Board().Update();
      boards[late] = runner.Board().Raster();
    }
    EXPECT_EQ(boards[0], boards[1]) << wait;
  }
}

TEST_F(Aids, ASelectedRelayMarksItsContactsAndAContactItsRelay) {
  TForm1& f = runner.Form();
  const TRect area = runner.Board().Area();
  auto rect = [&](const TControl& c) { return c.BoundsRect().Offset(-area.Left, -area.Top); };
  Play(kRest + "click NPS\n");
  const TBitmap classic = Board();
  EXPECT_TRUE(runner.Aids().Marks().Marked().empty());  // off at start

  runner.Aids().SetRelayMarks(true);
  const TBitmap marked = Board();
  std::vector<TRect> contacts;
  for (TKont* k : {f.NPS_K1, f.NPS_K2, f.NPS_K3, f.NPS_K4}) contacts.push_back(rect(*k));
  EXPECT_EQ(runner.Aids().Marks().Marked(), contacts);
  const TRect k2 = rect(*f.NPS_K2);
  EXPECT_EQ(marked.Pixel(k2.Left, k2.Top), TRelayMarks::Colour);
  EXPECT_EQ(marked.Pixel(k2.Right - 2, k2.Bottom - 2), TRelayMarks::Colour);
  EXPECT_EQ(marked.Pixel(k2.Left + 2, k2.Top + 2), classic.Pixel(k2.Left + 2, k2.Top + 2));
  const TRect nps = rect(*f.NPS);  // the classic selection frame stays
  EXPECT_EQ(marked.Pixel(nps.Left, nps.Top), clGray);

  Play("click NPS_K2\n");
  Board();
  EXPECT_EQ(runner.Aids().Marks().Marked(), std::vector<TRect>{nps});
  Play("click SP_K1\n");  // its relay is hidden: nothing to frame
  Board();
  EXPECT_TRUE(runner.Aids().Marks().Marked().empty());

  Play("click NPS\n");
  runner.Aids().SetRelayMarks(false);
  EXPECT_EQ(Board(), classic);
}

struct TBadTable {
  const char* Name;
  const char* Text;
  const char* Error;
};
void PrintTo(const TBadTable& c, std::ostream* os) { *os << c.Name; }
struct WireTable : ::testing::TestWithParam<TBadTable> {};

TEST(WireTableText, ReadsWaysAndRects) {
  TCircuitWires w;
  std::string error;
  ASSERT_TRUE(w.Parse("# c\nwire NPS: A front, chb_VK; PPS\nrect 1 2 3 4\nrect 5 6 7 1\n\nwire R\n", error)) << error;
  ASSERT_EQ(w.Wires().size(), 2u);
  const TSheetWire& a = w.Wires()[0];
  ASSERT_EQ(a.Ways.size(), 2u);
  EXPECT_EQ(a.Ways[0].Feed, "NPS");
  EXPECT_EQ(a.Ways[0].Terms, (std::vector<std::string>{"A front", "chb_VK"}));
  EXPECT_TRUE(a.Ways[1].Terms.empty());
  EXPECT_EQ(a.Rects, (std::vector<TRect>{TRect::FromBounds(1, 2, 3, 4), TRect::FromBounds(5, 6, 7, 1)}));
  EXPECT_TRUE(w.Wires()[1].Rects.empty());
}

TEST_P(WireTable, RejectsAMalformedLineByNumber) {
  TCircuitWires w;
  std::string error;
  EXPECT_FALSE(w.Parse(GetParam().Text, error));
  EXPECT_EQ(error, GetParam().Error);
  EXPECT_TRUE(w.Wires().empty());
}

const TBadTable kBadTables[] = {
    {"RectBeforeAnyWire", "rect 1 2 3 4\n", "line 1: cannot read 'rect 1 2 3 4'"},
    {"EmptyTerm", "wire NPS: A front,\n", "line 1: cannot read 'wire NPS: A front,'"},
    {"NoFeed", "# x\nwire : A\n", "line 2: cannot read 'wire : A'"},
    {"NegativeRect", "wire R\nrect 1 -2 3 4\n", "line 2: cannot read 'rect 1 -2 3 4'"},
    {"EmptyRect", "wire R\nrect 1 2 0 4\n", "line 2: cannot read 'rect 1 2 0 4'"},
    {"ShortRect", "wire R\nrect 1 2 3\n", "line 2: cannot read 'rect 1 2 3'"},
    {"UnknownLine", "wire R\nwires\n", "line 2: cannot read 'wires'"},
};
INSTANTIATE_TEST_SUITE_P(Cases, WireTable, ::testing::ValuesIn(kBadTables),
                         [](const auto& p) { return std::string(p.param.Name); });

}  // namespace
