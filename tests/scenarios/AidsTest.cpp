// The board's teaching aids: the current paths drawn from the sheet's tagged
// wires, and the marks of a selected relay's contacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "TBoard.h"
#include "TBoardAids.h"
#include "TCircuit.h"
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

// The wires' ways against the table's networks. Every term a way names for a
// feed is one that feed's network reads (or one no network reads, a contact
// that acts through the drawing alone); and after every pass, a relay, motor
// or lamp fed through its network has a branch of its wires whose terms are
// all closed, so that no coil is fed with its wires dark.
class TWiresAgainstTable {
 public:
  TWiresAgainstTable(const TCircuitWires& wires, const TCircuit& circuit) : FWires(wires), FCircuit(circuit) {
    // Looked up once: the check runs after every pass.
    for (const TSheetWire& w : wires.Wires())
      for (const TWireWay& way : w.Ways) {
        if (way.Terms.empty()) continue;  // the feed's own wires, common to its branches
        TBranch b{circuit.FeedIndex(way.Feed), {}};
        for (const std::string& t : way.Terms) b.Terms.push_back(circuit.TermIndex(t));
        FBranches.push_back(std::move(b));
      }
  }

  // Terms a way names that its feed's network does not read, though another
  // network does (a contact no network reads acts through the drawing).
  std::set<std::string> Unread() const {
    std::set<int> anywhere;
    for (int f = 0; f < FCircuit.FeedCount(); ++f)
      for (int t : FCircuit.FeedTerms(f)) anywhere.insert(t);
    std::set<std::string> out;
    for (const TSheetWire& w : FWires.Wires())
      for (const TWireWay& way : w.Ways) {
        const std::vector<int> read = FCircuit.FeedTerms(FCircuit.FeedIndex(way.Feed));
        for (const std::string& t : way.Terms) {
          const int term = FCircuit.TermIndex(t);
          if (anywhere.count(term) && std::find(read.begin(), read.end(), term) == read.end())
            out.insert(way.Feed + ": " + t);
        }
      }
    return out;
  }
  // A relay, motor or lamp fed through its network (not a motor running on
  // to the end of its swing) whose wires part into branches (ways that name
  // terms) has one branch whose terms are all closed.
  void Check(std::int64_t now) {
    ++Passes;
    std::set<int> branched, lit;
    for (const TBranch& b : FBranches) {
      if (!FCircuit.Fed(b.Feed) || !FCircuit.NetworkClosed(FCircuit.FeedNetwork(b.Feed))) continue;
      branched.insert(b.Feed);
      if (std::all_of(b.Terms.begin(), b.Terms.end(), [this](int t) { return FCircuit.TermClosed(t); }))
        lit.insert(b.Feed);
    }
    for (int f : branched)
      if (!lit.count(f) && !HeldByAMotor(f) && ++Disagreements <= 5)
        First += std::string(FCircuit.FeedElement(f)) + " fed with every branch of its wires dark at " +
                 std::to_string(now) + " ms" + OpenTerms(FCircuit.FeedElement(f)) + "; ";
  }
  int Passes = 0, Disagreements = 0;
  std::string First;

 private:
  std::string OpenTerms(const std::string& feed) const {
    std::set<std::string> open;
    for (const TSheetWire& w : FWires.Wires())
      for (const TWireWay& way : w.Ways)
        if (way.Feed == feed)
          for (const std::string& t : way.Terms)
            if (!FCircuit.TermClosed(FCircuit.TermIndex(t))) open.insert(t);
    std::string out;
    for (const std::string& t : open) out += ", " + t + " open";
    return out.empty() ? out : " (" + out.substr(2) + ")";
  }
  // A relay whose network reads a running motor is held by that motor's
  // current: its branch is the motor's wires.
  bool HeldByAMotor(int feed) const {
    for (int t : FCircuit.FeedTerms(feed))
      if (FCircuit.TermKind(t) == TCircuit::TTermKind::Running && FCircuit.TermClosed(t)) return true;
    return false;
  }

  struct TBranch {
    int Feed;
    std::vector<int> Terms;
  };
  const TCircuitWires& FWires;
  const TCircuit& FCircuit;
  std::vector<TBranch> FBranches;  // the ways that name terms
};

// Operator actions at random, as a script: the boxes, the point switch, the
// control relays and waits.
std::string RandomActions(unsigned seed, int actions) {
  std::mt19937 random(seed);
  const char* boxes[] = {"chb_SP", "chb_sp2", "chb_z", "chb_z2", "chb_VK", "chb_bdr"};
  std::string script = std::string(kFreeAndLocked) + "wait 4000\n";
  for (int i = 0; i < actions; ++i) {
    const unsigned action = random() % 10;
    if (action < 3) {
      const unsigned b = random() % 6;
      // Sections and locking relays mostly free, БДР mostly in service.
      const bool on = b == 4 ? random() % 4 == 0 : random() % 5 != 0;
      script += std::string("set ") + boxes[b] + (on ? " on\n" : " off\n");
    } else if (action < 6) {
      script += "select rg_sk " + std::to_string(random() % 3) + "\n";
    } else if (action < 8) {
      script += "select RG_U " + std::to_string(random() % 5) + "\n";
    }
    script += "wait " + std::to_string(random() % 3000 + 1) + "\n";
  }
  return script;
}

struct TJudged {
  int Passes = 0, Disagreements = 0;
  std::string First;
};

// Every scenario script and, given, that many operator actions at random,
// the wires (the sheet's own when none are given) judged after every pass.
TJudged Judge(const TCircuitWires* wires, int randomActions) {
  std::vector<std::string> scripts;
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(KARVELIN_SCENARIOS)) {
    if (e.path().extension() != ".txt") continue;
    std::ifstream f(e.path());
    std::stringstream text;
    text << f.rdbuf();
    scripts.push_back(text.str());
    names.push_back(e.path().filename().string());
  }
  if (randomActions > 0) {
    scripts.push_back(RandomActions(20261217, randomActions));
    names.push_back("random walk");
  }
  TJudged total;
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    const std::string& text = scripts[i];
    TScenarioRunner runner;
    TScenarioScript script;
    if (!script.Parse(text, runner.Catalog())) continue;  // the scripts meant to be refused
    TWiresAgainstTable judge(wires ? *wires : runner.Aids().Wires(), runner.Form().Circuit());
    const TSubscription told =
        runner.Form().PassDone().Subscribe([&] { judge.Check(runner.Form().Scheduler()->Now()); });
    std::ostringstream log;
    runner.Run(script, log);
    total.Passes += judge.Passes;
    total.Disagreements += judge.Disagreements;
    if (total.First.empty() && !judge.First.empty()) total.First = names[i] + ": " + judge.First;
  }
  return total;
}

TEST(WiresAgainstTable, AgreeOverEveryScriptAndARandomWalk) {
  TScenarioRunner runner;
  EXPECT_EQ(TWiresAgainstTable(runner.Aids().Wires(), runner.Form().Circuit()).Unread(), std::set<std::string>{});
  const TJudged run = Judge(nullptr, 3000);
  EXPECT_GT(run.Passes, 40000);
  EXPECT_EQ(run.Disagreements, 0) << run.First;
}

// A way written wrong is caught: the hold's branch of НПС's wires read
// through a contact of ПК.
TEST(WiresAgainstTable, AWayWrittenWrongIsCaught) {
  TScenarioRunner runner;
  std::string text = runner.Form().CircuitWires();
  int changed = 0;
  for (std::size_t at = 0; (at = text.find("NPS: conder", at)) != std::string::npos; ++changed)
    text.replace(at, 11, "NPS: PK_K1 front");
  ASSERT_GT(changed, 0);
  TCircuitWires wires;
  std::string error;
  ASSERT_TRUE(wires.Parse(text, error)) << error;
  EXPECT_EQ(TWiresAgainstTable(wires, runner.Form().Circuit()).Unread(), std::set<std::string>{"NPS: PK_K1 front"});
  EXPECT_GT(Judge(&wires, 0).Disagreements, 0);
}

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
