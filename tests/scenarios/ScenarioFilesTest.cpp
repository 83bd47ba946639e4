// The scenario runner as its users run it: every script here must give
// exactly the log beside it, and bad scripts and command lines must stop it
// with exit status 2, one line on standard error and nothing on standard
// output.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

using TResult = karvelin::TProgramRun;

std::string ReadFile(const fs::path& p) { return karvelin::ReadWholeFile(p); }

fs::path Scratch() { return karvelin::ScratchFolder(); }

// Runs karvelin-sim with these arguments under LC_ALL=C, standard input
// from `input` when it is given.
TResult RunSim(const std::vector<std::string>& args, const std::string* input = nullptr,
               std::optional<long> fileSizeLimit = std::nullopt) {
  karvelin::TProgramInput in;
  if (input) in.Stdin = *input;
  in.FileSizeLimit = fileSizeLimit;
  return karvelin::RunProgram(KARVELIN_SIM, args, in);
}

std::vector<std::string> Scripts() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(KARVELIN_SCENARIOS))
    if (e.path().extension() == ".txt") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The first line where two logs part, for a readable failure.
std::string FirstDifference(const std::string& got, const std::string& expected) {
  std::istringstream a(got), b(expected);
  std::string x, y;
  for (int line = 1;; ++line) {
    const bool moreA = bool(std::getline(a, x)), moreB = bool(std::getline(b, y));
    if (!moreA && !moreB) return "the logs differ only in their line ends";
    if (x != y || moreA != moreB)
      return "line " + std::to_string(line) + ": got '" + (moreA ? x : "<end>") + "', expected '" +
             (moreB ? y : "<end>") + "'";
  }
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, GivesExactlyItsLog) {
  const fs::path script = fs::path(KARVELIN_SCENARIOS) / (GetParam() + ".txt");
  const std::string expected = ReadFile(fs::path(KARVELIN_SCENARIOS) / (GetParam() + ".csv"));
  ASSERT_FALSE(expected.empty()) << "no log beside " << script;
  const TResult r = RunSim({script.string()});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Err, "");
  EXPECT_TRUE(r.Out == expected) << FirstDifference(r.Out, expected);
}

INSTANTIATE_TEST_SUITE_P(Files, Scenario, ::testing::ValuesIn(Scripts()),
                         [](const auto& p) { return p.param; });

TEST(ScenarioInput, StandardInputGivesTheSameLogAsTheFile) {
  const fs::path script = fs::path(KARVELIN_SCENARIOS) / "startup.txt";
  const std::string text = ReadFile(script);
  const TResult fromFile = RunSim({script.string()});
  const TResult fromStdin = RunSim({"-"}, &text);
  EXPECT_EQ(fromStdin.Status, 0);
  EXPECT_EQ(fromStdin.Out, fromFile.Out);
}

// What editors write: a byte-order mark, CR LF or lone CR line ends. The
// script means the same and gives the same log.
TEST(ScenarioInput, ByteOrderMarkAndEveryLineEndGiveTheSameLog) {
  const std::string text = ReadFile(fs::path(KARVELIN_SCENARIOS) / "throw_by_switch.txt");
  const TResult plain = RunSim({"-"}, &text);
  ASSERT_EQ(plain.Status, 0);
  auto replaceLineEnds = [&](const std::string& end) {
    std::string out;
    for (char c : text) c == '\n' ? out += end : out += c;
    return out;
  };
  const std::pair<const char*, std::string> variants[] = {
      {"byte-order mark", "\xEF\xBB\xBF" + text},
      {"CR LF", replaceLineEnds("\r\n")},
      {"CR", replaceLineEnds("\r")},
      {"byte-order mark and CR", "\xEF\xBB\xBF" + replaceLineEnds("\r")},
  };
  for (const auto& [name, variant] : variants) {
    const TResult r = RunSim({"-"}, &variant);
    EXPECT_EQ(r.Status, 0) << name << ": " << r.Err;
    EXPECT_TRUE(r.Out == plain.Out) << name << ": " << FirstDifference(r.Out, plain.Out);
  }
}

// A script may be as long as the documented limit and no longer; a longer
// one is refused whole (before anything runs), not held in memory to fail.
TEST(ScenarioInput, ScriptsUpToTheSizeLimitRunLongerOnesAreRefused) {
  constexpr std::size_t limit = std::size_t(4) << 20;
  const std::string line = "wait 0\n";
  for (const std::size_t size : {limit, limit + 1}) {
    std::string text;
    text.reserve(size);
    while (text.size() + line.size() <= size) text += line;
    text.append(size - text.size(), '#');
    const TResult r = RunSim({"-"}, &text);
    if (size <= limit) {
      EXPECT_EQ(r.Status, 0) << r.Err;
      EXPECT_EQ(r.Out, "time_ms,element,property,value\n");
    } else {
      EXPECT_EQ(r.Status, 2);
      EXPECT_EQ(r.Out, "");
      EXPECT_EQ(r.Err, "<stdin>: longer than 4194304 bytes, the most karvelin-sim reads\n");
    }
  }
}

// A bad script: the message names the line and the problem.
struct TBadScript {
  const char* Name;
  std::string Text;
  std::string Message;  // after "FILE:"
};
void PrintTo(const TBadScript& c, std::ostream* os) { *os << c.Name; }

const TBadScript kBadScripts[] = {
    {"UnknownCommand", "wait 10\n\nthrow NPS\n",
     "3: unknown command 'throw' (commands: wait, set, select, speed, click, snapshot, state, name, explain, "
     "status, fault, repair, paths, measure)"},
    {"UnknownPoint", "wait 10\nmeasure М NPS.9\n", "2: unknown point 'NPS.9' (points are the netlist's nodes)"},
    {"PathsNeedsOnOrOff", "paths maybe\n", "1: expected on or off, got 'maybe'"},
    {"UnknownElement", "# comment\nset chb_XY on\n", "2: unknown element 'chb_XY'"},
    {"NameInOtherCase", "set chb_pu2 on\n", "1: unknown element 'chb_pu2' (did you mean 'CHb_PU2'?)"},
    {"WrongKindForSet", "set NPS on\n", "1: 'NPS' is a relay, not a check box"},
    {"WrongKindForSelect", "select chb_SP 1\n", "1: 'chb_SP' is a check box, not a radio group"},
    {"WrongKindForClick", "click L_G\n",
     "1: 'L_G' is a lamp, not a relay, contact, indicator picture or im_ch"},
    {"OnOrOff", "set chb_SP yes\n", "1: expected on or off, got 'yes'"},
    {"ExplainAContact", "wait 10\nexplain SP_K1\n", "2: 'SP_K1' is a contact, not a relay, motor or lamp"},
    {"ExplainABox", "explain chb_SP\n", "1: 'chb_SP' is a check box, not a relay, motor or lamp"},
    {"FaultOfAnotherKind", "fault NPS obstructed\n", "1: 'obstructed' is not a fault of 'NPS' (coil-open, stuck)"},
    {"FaultUnknownKind", "fault SP_K1 rusty\n",
     "1: 'rusty' is not a fault of 'SP_K1' (front-open, back-open, front-welded, back-welded)"},
    {"FaultOnABox", "wait 1\nfault chb_SP stuck\n",
     "2: 'chb_SP' cannot have a fault (faults are set on contacts, relays, motors, lamps, "
     "the line wires L1, L2, the sheet's wire segments WIRE:A-B and its terminals)"},
    {"FaultOnNothing", "fault L3 broken\n", "1: unknown element 'L3'"},
    {"FaultOnNoWire", "fault WIRE:М-NPS.1 loose\n", "1: unknown element 'WIRE:М-NPS.1'"},
    {"WireFaultOfAnotherKind", "fault WIRE:М-SP_K1.12 loose\n",
     "1: 'loose' is not a fault of 'WIRE:М-SP_K1.12' (broken)"},
    {"FaultOnAMachinesTerminal", "fault Л1 loose\n",
     "1: 'Л1' is a place of the sheet whose fault the circuit does not follow (a junction, a part of the point "
     "machines, or one that cuts nothing off)"},
    {"FaultOnAJunction", "fault @560,241 loose\n",
     "1: '@560,241' is a place of the sheet whose fault the circuit does not follow (a junction, a part of the "
     "point machines, or one that cuts nothing off)"},
    {"RepairNothing", "repair chb_VK\n",
     "1: 'chb_VK' cannot have a fault (faults are set on contacts, relays, motors, lamps, "
     "the line wires L1, L2, the sheet's wire segments WIRE:A-B and its terminals)"},
    {"ExplainNothing", "explain\n", "1: missing argument, usage: explain NAME"},
    {"ItemOutOfRange", "select rg_sk 3\n", "1: item of rg_sk 3 out of range (0..2)"},
    {"ItemNotANumber", "select RG_U one\n", "1: item of RG_U must be a whole number 0..4, got 'one'"},
    {"SpeedOutOfRange", "speed 26\n", "1: speed position 26 out of range (0..25)"},
    {"SpeedNegative", "speed -1\n", "1: speed position must be a whole number 0..25, got '-1'"},
    {"WaitNegative", "wait -5\n", "1: wait needs a whole number of milliseconds >= 0, got '-5'"},
    {"WaitFraction", "wait 1.5\n", "1: wait needs a whole number of milliseconds >= 0, got '1.5'"},
    {"WaitTooLong", "wait 360000001\n", "1: wait of 360000001 ms is too long (at most 360000000)"},
    {"WaitBeyondEveryNumber", "wait 99999999999999999999\n",
     "1: wait of 99999999999999999999 ms is too long (at most 360000000)"},
    {"SpeedBeyondEveryNumber", "speed 99999999999999999999\n",
     "1: speed position 99999999999999999999 out of range (0..25)"},
    // Words from the script are quoted short and printable.
    {"LongWordIsCut", "click " + std::string(5000, 'x') + "\n",
     "1: unknown element '" + std::string(100, 'x') + "...'"},
    {"LongNumberIsCut", "wait " + std::string(5000, '7') + "\n",
     "1: wait of " + std::string(100, '7') + "... ms is too long (at most 360000000)"},
    {"ControlsAndBrokenUtf8AreEscaped", "set \x1b[2J\xff\xd0\x9f\xd1 on\n",
     "1: unknown element '\\x1B[2J\\xFF\xd0\x9f\\xD1'"},
    {"ByteOrderMarkOnlyAtTheStart", "wait 1\nwait \xef\xbb\xbf" "2\n",
     "2: wait needs a whole number of milliseconds >= 0, got '\\xEF\\xBB\\xBF2'"},
    {"LineNumbersCountLoneCarriageReturns", "\xef\xbb\xbfwait 10\rstate\r\nspeed 26\r",
     "3: speed position 26 out of range (0..25)"},
    {"MissingArgument", "wait\n", "1: missing argument, usage: wait MS"},
    {"TooManyArguments", "state now\n", "1: too many arguments, usage: state"},
    {"BadLineAfterGoodOnes", "wait 100\nstate\nspeed 5\nselect rg_sk\n",
     "4: missing argument, usage: select NAME INDEX"},
};

class BadScript : public ::testing::TestWithParam<TBadScript> {};

TEST_P(BadScript, StopsBeforeRunningWithItsLineNumber) {
  const fs::path script = Scratch() / (std::string(GetParam().Name) + ".txt");
  std::ofstream(script, std::ios::binary) << GetParam().Text;
  const TResult r = RunSim({script.string()});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, script.string() + ":" + GetParam().Message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Lines, BadScript, ::testing::ValuesIn(kBadScripts),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(BadInvocation, ScriptFromStandardInputIsNamedSo) {
  const std::string text = "state\nwait soon\n";
  const TResult r = RunSim({"-"}, &text);
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, "<stdin>:2: wait needs a whole number of milliseconds >= 0, got 'soon'\n");
}

TEST(BadInvocation, MissingOrUnreadableScriptsAndWrongArgumentCounts) {
  const std::string missing = (Scratch() / "no-such-script.txt").string();
  const std::string usage =
      "usage: karvelin-sim [--vcd FILE] [--exercise FILE] [--max-hours N] [--max-log-mb N] SCRIPT\n"
      "       (SCRIPT may be - for standard input)\n";
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{missing}, "karvelin-sim: cannot read '" + missing + "': No such file or directory\n"},
      {{Scratch().string()}, "karvelin-sim: cannot read '" + Scratch().string() + "': Is a directory\n"},
      {{}, usage},
      {{"a.txt", "b.txt"}, usage},
      // The bounds of a run: a whole number, once each.
      {{"--max-hours", "0", "a.txt"}, usage},
      {{"--max-hours", "1.5", "a.txt"}, usage},
      {{"--max-log-mb", "-1", "a.txt"}, usage},
      {{"--max-hours", "2", "--max-hours", "3", "a.txt"}, usage},
      {{"a.txt", "--max-log-mb"}, usage},
  };
  for (const auto& [args, message] : cases) {
    const TResult r = RunSim(args);
    EXPECT_EQ(r.Status, 2) << message;
    EXPECT_EQ(r.Out, "") << message;
    EXPECT_EQ(r.Err, message);
  }
}

}  // namespace

namespace {

// A snapshot is the composed board, whole: a file that cannot be written
// stops the run with status 2 and leaves nothing behind.
TEST(Snapshot, WritesTheBoardOrStopsTheRunLeavingNoFile) {
  const fs::path good = Scratch() / "rest.png";
  const fs::path folder = Scratch() / "missing-folder";
  const fs::path bad = folder / "x.png";
  const std::string text = "wait 3000\nsnapshot " + good.string() + "\nsnapshot " + bad.string() +
                           "\nwait 100\nstate\n";
  const TResult r = RunSim({"-"}, &text);
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "<stdin>:3: cannot write snapshot '" + bad.string() +
                       "': cannot create a temporary file beside " + bad.string() +
                       ": No such file or directory\n");
  EXPECT_EQ(r.Out.find("state,"), std::string::npos) << "nothing runs after the failed snapshot";
  EXPECT_TRUE(fs::exists(good));
  EXPECT_GT(fs::file_size(good), 1000u);
  EXPECT_FALSE(fs::exists(folder));
}

// A snapshot onto something that is not a regular file (here a named pipe)
// is refused and leaves it as it was; the rows logged before that step have
// been written when the run stops with status 2. A long file name is quoted
// short.
TEST(Snapshot, RefusesWhatIsNotARegularFileAfterTheRowsBeforeIt) {
  const fs::path pipe = Scratch() / "pipe.png";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  const std::string longName = (Scratch() / "missing" / std::string(300, 'n')).string();
  const struct {
    std::string Target, Message;
  } cases[] = {
      {pipe.string(), "cannot write snapshot '" + pipe.string() + "': " + pipe.string() +
                          " is a named pipe, not a regular file; it is left as it is"},
      {longName, "cannot write snapshot '" + longName.substr(0, 100) + "...': cannot create a temporary file beside " +
                     longName.substr(0, 100) + "...: No such file or directory"},
  };
  for (const auto& c : cases) {
    const std::string text = "set chb_SP on\nsnapshot " + c.Target + "\nstate\n";
    const TResult r = RunSim({"-"}, &text);
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Err, "<stdin>:2: " + c.Message + "\n");
    EXPECT_NE(r.Out.find("\n0,chb_SP,checked,true\n"), std::string::npos) << "the rows before the snapshot";
    EXPECT_EQ(r.Out.find("state,"), std::string::npos) << "nothing runs after the failed snapshot";
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
}


// A run is bounded in simulated time and in log, whatever the script holds:
// the bound stops it with status 2 and a line saying which, after the rows
// up to there. Plus and minus commanded together make the circuit chatter,
// some 7 MB of log an hour at speed 25.
TEST(Bounds, SimulatedTimeAndLogStopTheRun) {
  const std::string chatter =
      "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\nset sk_p on\nset sk_m on\n"
      "speed 25\nwait 600000\n";
  const struct {
    const char* Name;
    std::vector<std::string> Options;
    std::string Script;
    int Status;
    std::string Err;
    std::size_t LogAtLeast, LogAtMost;
  } cases[] = {
      {"TimeByDefault", {}, "wait 360000000\nwait 1\nstate\n", 2,
       "<stdin>:2: the run reached its bound of 100 h of simulated time (--max-hours raises it)\n", 31, 1000},
      {"TimeLowered", {"--max-hours", "1"}, "wait 1800000\nwait 1800000\nwait 1\n", 2,
       "<stdin>:3: the run reached its bound of 1 h of simulated time (--max-hours raises it)\n", 31, 1000},
      {"TimeRaised", {"--max-hours", "101"}, "wait 360000000\nwait 1\n", 0, "", 31, 1000},
      // Stopped within the minute of the wait in which the log passed 1 MiB.
      {"LogLowered", {"--max-log-mb", "1"}, chatter, 2,
       "<stdin>:9: the log reached its bound of 1 MiB (--max-log-mb raises it)\n", 1 << 20, (1 << 20) + 200'000},
      {"LogWithinTheBound", {}, chatter, 0, "", 1'000'000, 1'400'000},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.Options;
    args.push_back("-");
    const TResult r = RunSim(args, &c.Script);
    EXPECT_EQ(r.Status, c.Status) << c.Name;
    EXPECT_EQ(r.Err, c.Err) << c.Name;
    EXPECT_GE(r.Out.size(), c.LogAtLeast) << c.Name;
    EXPECT_LE(r.Out.size(), c.LogAtMost) << c.Name;
  }
}

// A file size limit (ulimit -f) fails a snapshot or the value change dump as
// a full disk does: a message naming the file and no partial file, not a
// death by SIGXFSZ.
TEST(FileSizeLimit, FailsTheWriteWithItsReasonAndLeavesNoFile) {
  const fs::path dir = Scratch() / "limited";
  fs::create_directories(dir);
  const std::string png = (dir / "board.png").string(), vcd = (dir / "run.vcd").string();
  const struct {
    const char* Name;
    std::vector<std::string> Args;
    std::string Script;
    int Status;
    std::string Err;
  } cases[] = {
      {"snapshot", {"-"}, "wait 10\nsnapshot " + png + "\n", 2,
       "<stdin>:2: cannot write snapshot '" + png + "': cannot write " + png + ": File too large\n"},
      {"value change dump", {"--vcd", vcd, "-"}, "wait 10\n", 1,
       "karvelin-sim: cannot write " + vcd + ": File too large\n"},
  };
  for (const auto& c : cases) {
    const TResult r = RunSim(c.Args, &c.Script, 1024);
    EXPECT_EQ(r.Signal, 0) << c.Name;
    EXPECT_EQ(r.Status, c.Status) << c.Name;
    EXPECT_EQ(r.Err, c.Err) << c.Name;
    EXPECT_TRUE(fs::is_empty(dir)) << c.Name << ": a partial file is left";
  }
}

}  // namespace
