// The timing recorder against the event log of the same run, its value
// change dump read back by our own reader and by GTKWave's converter, and
// karvelin-sim --vcd.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "TestFiles.h"

#include "PlayScript.h"
#include "TScenarioRunner.h"
#include "TTimingRecorder.h"
#include "TVcdWriter.h"
#include "VcdReader.h"

namespace {

namespace fs = std::filesystem;
using karvelin::TLevel;

fs::path Scratch() { return karvelin::ScratchFolder(); }

// A throw to minus and back by the point switch, recorded from time 0.
struct TRecordedThrow {
  karvelin::TScenarioRunner Runner;
  karvelin::TTimingRecorder Recorder{Runner.Form()};
  std::string Log;
  std::string Vcd;

  TRecordedThrow() {
    karvelin::TScenarioHooks hooks;
    hooks.Observers = {&Recorder};
    Log = karvelin::PlayScript(Runner, ReadText(fs::path(KARVELIN_SCENARIOS) / "throw_by_switch.txt"), hooks);
    std::ostringstream vcd;
    karvelin::TVcdWriter::Write(vcd, Recorder);
    Vcd = vcd.str();
  }
};

const TRecordedThrow& Throw() {
  static const TRecordedThrow run;
  return run;
}

// The wire of a log row: contacts and lamps by name, relays' armatures in
// their scope; and the value the row means there. False for other rows.
bool WireOfRow(const std::string& element, const std::string& property, const std::string& value,
               const karvelin::TTimingRecorder& recorder, std::string& wire, char& level) {
  const int row = recorder.Find(element);
  if (property == "FSost" && row >= 0) {
    wire = "karvelin." + recorder.Signals()[std::size_t(row)].Scope + "." + element;
    level = value == "1" ? '1' : value == "2" ? '0' : 'x';
  } else if (property == "frame" && row >= 0) {
    wire = "karvelin." + element;
    level = value == "0" ? '0' : '1';
  } else if (property == "neutral") {
    wire = "karvelin." + element + ".neutral";
    level = value == "up" ? '1' : '0';
  } else if (property == "Bsost" && recorder.Find(element + " coil") >= 0) {
    wire = "karvelin." + element + ".coil";
    level = value == "true" ? '1' : '0';
  } else {
    return false;
  }
  return true;
}

TEST(TimingChart, EveryChangeOfTheLogShowsInTheDumpAtItsTime) {
  const TRecordedThrow& run = Throw();
  std::istringstream vcdText(run.Vcd);
  const TVcdDump dump = TVcdDump::Read(vcdText);
  EXPECT_EQ(dump.Timescale, "1ms");
  EXPECT_EQ(dump.LastTime, 23000);

  // The last row of each element at each time is what the dump holds then.
  std::map<std::pair<std::string, std::int64_t>, char> expected;
  std::istringstream log(run.Log);
  std::string line;
  std::getline(log, line);  // header
  while (std::getline(log, line)) {
    if (line.rfind("state,", 0) == 0) continue;
    std::istringstream fields(line);
    std::string time, element, property, value;
    std::getline(fields, time, ',');
    std::getline(fields, element, ',');
    std::getline(fields, property, ',');
    std::getline(fields, value);
    std::string wire;
    char level;
    if (WireOfRow(element, property, value, run.Recorder, wire, level)) expected[{wire, std::stoll(time)}] = level;
  }
  ASSERT_GT(expected.size(), 150u);
  for (const auto& [key, level] : expected)
    EXPECT_EQ(dump.At(key.first, key.second), level) << key.first << " at " << key.second;
}

TEST(TimingChart, ArmaturesShowTheirTravelAndRowsReadBackAtAnyTime) {
  const auto& r = Throw().Recorder;
  const auto nps = std::size_t(r.Find("NPS neutral"));
  // The switch goes to minus at 3000: NPS's coil is fed, its armature leaves
  // the back stops at the first step and is up at 3702.
  EXPECT_EQ(r.LevelAt(std::size_t(r.Find("NPS coil")), 2999), TLevel::Low);
  EXPECT_EQ(r.LevelAt(std::size_t(r.Find("NPS coil")), 3000), TLevel::High);
  EXPECT_EQ(r.LevelAt(nps, 3053), TLevel::Low);
  EXPECT_EQ(r.LevelAt(nps, 3054), TLevel::Moving);
  EXPECT_EQ(r.LevelAt(nps, 3701), TLevel::Moving);
  EXPECT_EQ(r.LevelAt(nps, 3702), TLevel::High);
  // The point: plus at rest, on its way, then in minus; the motor turns meanwhile.
  const auto position = std::size_t(r.Find("Dvigatel position"));
  const auto running = std::size_t(r.Find("Dvigatel running"));
  EXPECT_EQ(r.LevelAt(position, 5000), TLevel::Low);
  EXPECT_EQ(r.LevelAt(position, 6000), TLevel::Moving);
  EXPECT_EQ(r.LevelAt(running, 6000), TLevel::High);
  EXPECT_EQ(r.LevelAt(position, 12000), TLevel::High);
  EXPECT_EQ(r.LevelAt(running, 12000), TLevel::Low);
  EXPECT_EQ(r.LevelAt(std::size_t(r.Find("L_Y")), 12999), TLevel::High);
  EXPECT_EQ(r.LevelAt(std::size_t(r.Find("L_G")), 23000), TLevel::High);
  // Changes are in time order and each differs from the one before.
  for (std::size_t s = 0; s < r.Signals().size(); ++s) {
    TLevel before = r.Initial(s);
    for (std::size_t i = 0; i < r.ChangeCount(s); ++i) {
      EXPECT_NE(r.Change(s, i).Level, before) << r.Signals()[s].Label();
      if (i > 0) {
        EXPECT_LT(r.Change(s, i - 1).Time, r.Change(s, i).Time) << r.Signals()[s].Label();
      }
      before = r.Change(s, i).Level;
    }
  }
  // Four bytes a change, all in all a few kilobytes for this run.
  EXPECT_LT(r.MemoryBytes(), 4 * r.TotalChanges() + 40000);
}

TEST(TimingChart, GtkwaveConvertsTheDumpAndGivesTheSameValuesBack) {
  if (std::system("command -v vcd2fst >/dev/null 2>&1 && command -v fst2vcd >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "vcd2fst/fst2vcd (package gtkwave) not installed";
  const fs::path vcd = Scratch() / "throw.vcd", fst = Scratch() / "throw.fst", back = Scratch() / "back.vcd";
  std::ofstream(vcd, std::ios::binary) << Throw().Vcd;
  const std::string convert = "vcd2fst '" + vcd.string() + "' '" + fst.string() + "' > '" +
                              (Scratch() / "vcd2fst.out").string() + "' 2>&1";
  ASSERT_EQ(std::system(convert.c_str()), 0) << ReadText(Scratch() / "vcd2fst.out");
  ASSERT_EQ(std::system(("fst2vcd '" + fst.string() + "' > '" + back.string() + "' 2>/dev/null").c_str()), 0);

  std::istringstream ours(Throw().Vcd);
  std::ifstream theirs(back);
  const TVcdDump a = TVcdDump::Read(ours), b = TVcdDump::Read(theirs);
  ASSERT_EQ(a.Values.size(), b.Values.size());
  for (const auto& [wire, values] : a.Values) {
    ASSERT_TRUE(b.Values.count(wire)) << wire;
    for (const auto& [time, value] : values) EXPECT_EQ(b.At(wire, time), value) << wire << " at " << time;
  }
}

TEST(TimingChart, SimWritesTheSameDumpWithItsUsualLog) {
  const fs::path vcd = Scratch() / "sim.vcd", log = Scratch() / "sim.csv";
  const std::string script = (fs::path(KARVELIN_SCENARIOS) / "throw_by_switch.txt").string();
  const std::string command = std::string("LC_ALL=C '") + KARVELIN_SIM + "' --vcd '" + vcd.string() + "' '" + script +
                              "' > '" + log.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadText(vcd), Throw().Vcd);
  EXPECT_EQ(ReadText(log), ReadText(fs::path(KARVELIN_SCENARIOS) / "throw_by_switch.csv"));
  EXPECT_EQ(fs::status(vcd).permissions() & fs::perms::others_read, fs::perms::others_read);

  // A dump that cannot be written: status 1, the message, no file.
  const fs::path bad = Scratch() / "no-folder" / "x.vcd";
  const std::string failing = std::string("LC_ALL=C '") + KARVELIN_SIM + "' --vcd '" + bad.string() + "' '" + script +
                              "' > /dev/null 2> '" + (Scratch() / "err").string() + "'";
  const int status = std::system(failing.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(ReadText(Scratch() / "err").find("cannot create a temporary file beside " + bad.string()), std::string::npos);
  EXPECT_FALSE(fs::exists(bad.parent_path()));
}

// A dump onto a named pipe is refused and leaves the pipe as it was: it is
// not renamed over, and the run still ends with its log.
TEST(TimingChart, SimRefusesADumpOntoWhatIsNotARegularFile) {
  const fs::path pipe = Scratch() / "pipe.vcd";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  const std::string script = (fs::path(KARVELIN_SCENARIOS) / "startup.txt").string();
  const std::string command = std::string("LC_ALL=C '") + KARVELIN_SIM + "' --vcd '" + pipe.string() + "' '" + script +
                              "' > /dev/null 2> '" + (Scratch() / "err").string() + "'";
  const int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadText(Scratch() / "err"),
            "karvelin-sim: " + pipe.string() + " is a named pipe, not a regular file; it is left as it is\n");
  EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(TimingChart, RowsChangingTwiceInOneMillisecondKeepTheLastLevel) {
  karvelin::TScenarioRunner runner;
  karvelin::TTimingRecorder recorder(runner.Form());
  karvelin::TScenarioHooks hooks;
  hooks.Observers = {&recorder};
  // SP is fed and dropped again in the same millisecond: nothing to show;
  // then fed for good.
  karvelin::PlayScript(runner, "wait 10\nset chb_SP on\nset chb_SP off\nwait 10\nset chb_SP on\nwait 200\n", hooks);
  const auto coil = std::size_t(recorder.Find("SP coil"));
  ASSERT_EQ(recorder.ChangeCount(coil), 1u);
  EXPECT_EQ(recorder.Change(coil, 0).Time, 20);
  EXPECT_EQ(recorder.Change(coil, 0).Level, TLevel::High);
}

}  // namespace

namespace {

// The chart and the dump tell the circuit's time: a throw at 5x shows the
// durations it shows at 1x (НПС picks up 702 ms after its coil is fed, the
// motors run 1.5 s), not a fifth of them.
TEST(TimingChart, DurationsAreTheCircuitsWhateverTheSpeed) {
  std::int64_t pickUp[2] = {}, running[2] = {};
  for (int fast : {0, 1}) {
    karvelin::TScenarioRunner runner;
    karvelin::TTimingRecorder recorder(runner.Form());
    karvelin::TScenarioHooks hooks;
    hooks.Observers = {&recorder};
    karvelin::PlayScript(runner,
                         std::string("set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\n") +
                             (fast ? "speed 25\nselect rg_sk 2\nwait 2400\n" : "select rg_sk 2\nwait 12000\n"),
                         hooks);
    const auto first = [&](const char* row, TLevel level) {
      const auto s = std::size_t(recorder.Find(row));
      for (std::size_t i = 0; i < recorder.ChangeCount(s); ++i)
        if (recorder.Change(s, i).Level == level) return recorder.Change(s, i).Time;
      return std::int64_t(-1);
    };
    pickUp[fast] = first("NPS neutral", TLevel::High) - first("NPS coil", TLevel::High);
    running[fast] = first("Dvigatel running", TLevel::Low) - first("Dvigatel running", TLevel::High);
    EXPECT_GE(recorder.Now(), fast ? 3000 + 5 * 2400 : 15000);
  }
  // At 5x the passes come at other moments of the circuit's time: within a
  // pass or two of each other (a fifth would be 140 ms and 300 ms).
  EXPECT_EQ(pickUp[0], 702);
  EXPECT_NEAR(double(pickUp[1]), double(pickUp[0]), 40);
  EXPECT_EQ(running[0], 1500);
  EXPECT_NEAR(double(running[1]), double(running[0]), 100);
}

}  // namespace
