// A station without a broker: exercises taken up and marked, faults and the
// meter's readings recorded in the attempt, refused commands changing
// nothing, and the console's rebuilt circuit matching the station's.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TMeter.h"
#include "TReadingLine.h"
#include "TStateDump.h"
#include "TStationEngine.h"
#include "TStationMirror.h"

using namespace karvelin;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

template <class TWindow>
std::string Dump(TWindow& window) {
  std::ostringstream out;
  TStateDump::Write(out, window.Scheduler().Now(), window.Catalog());
  return out.str();
}

class StationEngineTest : public ::testing::Test {
 protected:
  StationEngineTest() {
    Engine.OnPublish = [this](const TStationEngine::TOutgoing& o) { Out.push_back(o); };
    Engine.NewAttemptId = [this] { return "attempt-" + std::to_string(++Attempts); };
  }
  std::vector<TStationEngine::TOutgoing> Published(const std::string& leaf) const {
    std::vector<TStationEngine::TOutgoing> r;
    for (const auto& o : Out)
      if (o.Leaf == leaf) r.push_back(o);
    return r;
  }
  bool Command(TClassMessage m) {
    std::string why;
    return Engine.Command(m, why);
  }
  void Act(const char* line) {
    std::string why;
    ASSERT_TRUE(Engine.Act(line, why)) << line << ": " << why;
  }
  void Run(std::int64_t ms) { Engine.AdvanceTo(Engine.Scheduler().Now() + ms); }
  // Exercise 01: the point to minus under control (L_Y lit), after a setup of 3 s.
  void Start() {
    ASSERT_TRUE(Command(TClassMessage("exercise")
                            .Set("name", "01")
                            .SetBody(ReadFile(KARVELIN_EXERCISES "/01-minus-by-control-relays.exercise"))));
    ASSERT_EQ(Engine.Phase(), TStationEngine::TPhase::Running);
    // A fresh window, the setup played: the point in plus under control.
    EXPECT_EQ(Engine.Scheduler().Now(), 3000);
    EXPECT_EQ(Engine.State().Get("lamps"), "green");
  }

  TStationEngine Engine{"station-01", "Иванов"};
  std::vector<TStationEngine::TOutgoing> Out;
  int Attempts = 0;
};

}  // namespace

TEST_F(StationEngineTest, SolvedExerciseGivesOneResultWithTheFaultsChanged) {
  Start();
  ASSERT_TRUE(Command(TClassMessage("fault").Set("element", "NPS_K1").Set("kind", "front-open")));
  ASSERT_TRUE(Command(TClassMessage("repair").Set("element", "NPS_K1")));
  Act("select rg_sk 2");
  Run(20000);
  EXPECT_EQ(Engine.Phase(), TStationEngine::TPhase::Solved);
  Run(5000);
  const auto results = Published("result");
  ASSERT_EQ(results.size(), 1u);
  const TClassMessage& r = results[0].Message;
  EXPECT_EQ(r.Get("id"), "attempt-1");
  EXPECT_EQ(r.Get("solved"), "1");
  EXPECT_EQ(r.Get("mark"), "5");
  EXPECT_EQ(r.Get("trainee"), "Иванов");
  EXPECT_EQ(r.Get("actions"), "1");
  // The instructor's two changes, in order.
  EXPECT_NE(r.Body().find("instructor fault NPS_K1 front-open\n"), std::string::npos) << r.Body();
  EXPECT_NE(r.Body().find("instructor repair NPS_K1\n"), std::string::npos) << r.Body();
  const auto states = Published("state");
  ASSERT_FALSE(states.empty());
  EXPECT_TRUE(states.back().Retain);
  EXPECT_EQ(states.back().Message.Get("lamps"), "yellow");
  EXPECT_EQ(states.back().Message.Get("point"), "minus");
}

TEST_F(StationEngineTest, EndedOrReplacedAttemptIsRecordedUnsolved) {
  Start();
  ASSERT_TRUE(Command(TClassMessage("end")));
  Start();  // a second exercise; then a third replaces it
  Act("select rg_sk 2");
  Start();
  const auto results = Published("result");
  ASSERT_EQ(results.size(), 2u);
  for (const auto& r : results) {
    EXPECT_EQ(r.Message.Get("solved"), "0");
    EXPECT_EQ(r.Message.Get("mark"), "2");
  }
  EXPECT_NE(results[0].Message.Get("id"), results[1].Message.Get("id"));
}

// The meter's readings, taken by the trainee's script or with the window's
// own meter, are marked as in self-study and travel in the result, one a
// line after the faults; where the exercise says "meter: off" every reading
// is refused and none is marked.
TEST_F(StationEngineTest, MeterReadingsAreMarkedAndTravelInTheResult) {
  const std::string text = ReadFile(KARVELIN_EXERCISES "/14-lamp-burnt-out-measured.exercise");
  for (const bool allowed : {true, false}) {
    SCOPED_TRACE(allowed ? "meter: on" : "meter: off");
    std::string body = text;
    if (!allowed) body.replace(body.find("meter: on"), 9, "meter: off");
    ASSERT_TRUE(Command(TClassMessage("exercise").Set("name", "14").SetBody(body)));
    ASSERT_EQ(Engine.Phase(), TStationEngine::TPhase::Running);
    TMeter& meter = Engine.Window().Meter();
    std::string why;
    EXPECT_EQ(Engine.Act("measure МС L_Y.2", why), allowed) << why;
    EXPECT_EQ(Engine.Measured(meter.Point("МС"), meter.Point("L_Y.1"), why), allowed) << why;
    EXPECT_FALSE(Engine.Measured(-1, meter.PointCount(), why));
    EXPECT_EQ(Engine.Progress()->Readings.size(), allowed ? 2u : 0u);
    Act("name L_Y");
    ASSERT_EQ(Engine.Phase(), TStationEngine::TPhase::Solved);
    const TClassMessage r = Published("result").back().Message;
    EXPECT_EQ(r.Get("readings"), allowed ? "2" : "0");
    std::vector<TExerciseResult::TMeasurement> readings;
    std::istringstream lines(r.Body());
    for (std::string line; std::getline(lines, line);)
      if (const auto reading = TReadingLine::Read(line)) readings.push_back(*reading);
    ASSERT_EQ(readings.size(), allowed ? 2u : 0u) << r.Body();
    if (!allowed) {
      EXPECT_EQ(r.Get("mark"), "5");
      continue;
    }
    EXPECT_EQ(readings[0].Black, meter.PointName(meter.Point("МС")));
    EXPECT_EQ(readings[1].Red, meter.PointName(meter.Point("L_Y.1")));
    EXPECT_EQ(readings[0].Value, "24.00");
    EXPECT_EQ(r.Get("fewest_readings"), std::to_string(Engine.LastResult()->FewestReadings));
    // The mark weighs the readings against the fewest, as in self-study.
    EXPECT_EQ(r.Get("mark"), std::to_string(TExerciseResult::MarkOf(true, 2, Engine.LastResult()->FewestReadings, 0)));
  }
}

TEST_F(StationEngineTest, RefusedCommandsAndActionsChangeNothing) {
  Start();
  const std::string before = Dump(Engine.Window());
  const std::size_t logged = Engine.Log().size(), published = Out.size();
  struct TCase {
    const char* What;
    TClassMessage Command;
  };
  const TCase commands[] = {
      {"unknown kind", TClassMessage("format")},
      {"exercise that does not read", TClassMessage("exercise").SetBody("title: x\nfault: NOPE stuck\n")},
      {"fault of no element", TClassMessage("fault").Set("element", "NOPE").Set("kind", "stuck")},
      {"fault kind unknown", TClassMessage("fault").Set("element", "PPS").Set("kind", "melted")},
      {"a second command hidden in a field", TClassMessage("repair").Set("element", "all # x")},
      {"a repair of nothing", TClassMessage("repair")},
  };
  for (const TCase& c : commands) {
    std::string why;
    EXPECT_FALSE(Engine.Command(c.Command, why)) << c.What;
    EXPECT_FALSE(why.empty()) << c.What;
  }
  for (const char* line : {"fault PPS stuck", "repair all", "snapshot /tmp/x.png", "state", "bogus", "set chb_SP"}) {
    std::string why;
    EXPECT_FALSE(Engine.Act(line, why)) << line;
  }
  ASSERT_TRUE(Command(TClassMessage("freeze")));
  std::string why;
  EXPECT_FALSE(Engine.Act("select rg_sk 2", why));
  EXPECT_EQ(Dump(Engine.Window()), before);
  EXPECT_EQ(Engine.Log().size(), logged);
  EXPECT_TRUE(Published("result").empty());
  // The freeze itself said so, with its event and state; nothing else went out.
  EXPECT_EQ(Out.size(), published + 2);
}

TEST_F(StationEngineTest, FrozenStationStandsStill) {
  Start();
  Act("select rg_sk 2");
  Run(300);
  ASSERT_TRUE(Command(TClassMessage("freeze")));
  const std::string frozen = Dump(Engine.Window());
  Run(10000);
  EXPECT_EQ(Dump(Engine.Window()), frozen);
  ASSERT_TRUE(Command(TClassMessage("resume")));
  Engine.AdvanceTo(Engine.Scheduler().Now() + 20000);
  EXPECT_EQ(Engine.Phase(), TStationEngine::TPhase::Solved);
}

// The console's sheet: built from the whole log, or followed action by
// action, it is the station's circuit element for element.
TEST_F(StationEngineTest, MirrorRebuildsTheStationsCircuit) {
  TStationMirror live;
  std::string why;
  ASSERT_TRUE(live.Load(Engine.LogScript(), why)) << why;
  Engine.OnPublish = [&](const TStationEngine::TOutgoing& o) {
    if (o.Leaf == "history") {
      ASSERT_TRUE(live.Load(o.Message.Body(), why)) << why;
    } else if (o.Leaf == "action" && o.Message.Kind() == "clock") {
      live.AdvanceTo(*o.Message.Number("t"));
    } else if (o.Leaf == "action") {
      ASSERT_TRUE(live.Apply(*o.Message.Number("t"), o.Message.Get("command"), why)) << why;
    }
  };
  ASSERT_TRUE(Command(TClassMessage("watch").Set("on", "1")));
  // The exercise starts on a window made ahead of it, which must be as fresh
  // as one made then.
  Engine.PrepareWindow();
  ASSERT_TRUE(Engine.WindowPrepared());
  Start();
  EXPECT_FALSE(Engine.WindowPrepared());
  Act("select rg_sk 2");
  Run(1700);
  ASSERT_TRUE(Command(TClassMessage("fault").Set("element", "PPS").Set("kind", "stuck")));
  Act("click NPS");
  Act("select rg_sk 0");
  Run(1234);
  Act("set chb_sp2 off");
  Run(4321);
  live.AdvanceTo(Engine.Scheduler().Now());
  EXPECT_EQ(Dump(live.Runner()), Dump(Engine.Window()));
  TStationMirror whole;
  ASSERT_TRUE(whole.Load(Engine.LogScript(), why)) << why;
  EXPECT_EQ(whole.Now(), Engine.Scheduler().Now());
  EXPECT_EQ(Dump(whole.Runner()), Dump(Engine.Window()));
}
