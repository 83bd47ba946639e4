// Exercises: every shipped exercise is solved by its solution and not by an
// empty script; bad exercise files are refused at their line; the marking
// counts actions and wrong names; karvelin-sim --exercise prints one row.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "ProgramRun.h"
#include "ScratchFolder.h"
#include "TestFiles.h"

#include "TExercise.h"
#include "TExercisePlay.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

// Plays a trainee's script against an exercise text on a fresh window.
karvelin::TExerciseResult Mark(const std::string& exerciseText, const std::string& traineeText) {
  karvelin::TScenarioRunner runner;
  karvelin::TExercise exercise;
  EXPECT_TRUE(exercise.Parse(exerciseText, runner.Catalog())) << exercise.Error()->Line << ": " << exercise.Error()->Message;
  karvelin::TScenarioScript trainee;
  EXPECT_TRUE(trainee.Parse(traineeText, runner.Catalog())) << trainee.Error()->Message;
  return karvelin::TExercisePlay::Play(runner, exercise, trainee);
}

std::vector<std::string> Shipped() { return Stems(KARVELIN_EXERCISES, ".exercise"); }

class ShippedExercise : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedExercise, SolvedByItsSolutionAndNotByNothing) {
  const fs::path dir = KARVELIN_EXERCISES;
  const std::string text = ReadText(dir / (GetParam() + ".exercise"));
  ASSERT_TRUE(fs::exists(dir / (GetParam() + ".solution")));
  const karvelin::TExerciseResult solved = Mark(text, ReadText(dir / (GetParam() + ".solution")));
  EXPECT_TRUE(solved.Solved);
  EXPECT_TRUE(solved.WronglyNamed.empty());
  EXPECT_GT(solved.Actions, 0);
  // A solution that measures is a model answer: every reading narrows the
  // search, none more than the fewest and one.
  if (!solved.Readings.empty()) {
    EXPECT_EQ(solved.Narrowing(), int(solved.Readings.size()));
    EXPECT_EQ(solved.Mark, 5);
  }
  const karvelin::TExerciseResult idle = Mark(text, "wait 60000\n");
  EXPECT_FALSE(idle.Solved);
  EXPECT_EQ(idle.TimeMs, 60000);
  EXPECT_EQ(idle.Actions, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedExercise, ::testing::ValuesIn(Shipped()),
                         [](const auto& p) {
                           std::string name = p.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(ShippedExercises, AtLeastSixFoundWithTheMeter) {
  int measured = 0;
  for (const std::string& name : Shipped()) {
    const fs::path dir = KARVELIN_EXERCISES;
    const karvelin::TExerciseResult r =
        Mark(ReadText(dir / (name + ".exercise")), ReadText(dir / (name + ".solution")));
    if (r.Readings.empty()) continue;
    ++measured;
    EXPECT_GT(r.FewestReadings, 0) << name << ": the fault is no open circuit the meter can find";
  }
  EXPECT_GE(measured, 6);
}

TEST(ShippedExercises, AtLeastNineEachWithTitleTaskAndRussianTexts) {
  karvelin::TScenarioRunner runner;
  ASSERT_GE(Shipped().size(), 9u);
  for (const std::string& name : Shipped()) {
    const std::string text = ReadText(fs::path(KARVELIN_EXERCISES) / (name + ".exercise"));
    karvelin::TExercise e;
    ASSERT_TRUE(e.Parse(text, runner.Catalog())) << name << ":" << e.Error()->Line << ": " << e.Error()->Message;
    EXPECT_NE(e.Title("ru"), e.Title()) << name;
    EXPECT_NE(e.Task("ru"), e.Task()) << name;
  }
}

// A small exercise the marking cases share: the БДР box opened at rest, to
// be closed again (green lamp) with ОК named (the relay that drops; the box
// itself cannot be faulty, so it cannot be named).
constexpr const char* kBdr =
    "title: BDR\n"
    "task:\n"
    "  Restore control.\n"
    "reach: L_G lit\n"
    "name: OK\n"
    "wrong names allowed: 1\n"
    "setup:\n"
    "  wait 3000\n"
    "  set chb_bdr off\n"
    "  wait 3000\n";

struct TMarking {
  const char* Name;
  const char* Script;
  bool Solved;
  std::int64_t TimeMs;
  int Actions;
  const char* Wrong;
};
void PrintTo(const TMarking& c, std::ostream* os) { *os << c.Name; }

const TMarking kMarkings[] = {
    // The green lamp lights 2500 ms after the box closes; the run stops there.
    {"NamedThenRepaired", "name OK\nwait 100\nset chb_bdr on\nwait 60000\nset chb_SP on\n", true, 2600, 2, ""},
    {"RepairedWithoutNaming", "set chb_bdr on\nwait 60000\n", false, 60000, 1, ""},
    {"OneWrongNameAllowed", "name PK\nname PK\nname OK\nset chb_bdr on\nwait 5000\n", true, 2500, 4, "PK"},
    {"TwoWrongNamesAreTooMany", "name PK\nname MK\nname OK\nset chb_bdr on\nwait 5000\n", false, 5000, 4, "PK MK"},
    {"WaitsAndStatesAreNoActions", "wait 10\nstate\nwait 10\n", false, 20, 0, ""},
};

class Marking : public ::testing::TestWithParam<TMarking> {};

TEST_P(Marking, CountsTimeActionsAndWrongNames) {
  const TMarking& c = GetParam();
  const karvelin::TExerciseResult r = Mark(kBdr, c.Script);
  EXPECT_EQ(r.Solved, c.Solved);
  EXPECT_EQ(r.TimeMs, c.TimeMs);
  EXPECT_EQ(r.Actions, c.Actions);
  std::string wrong;
  for (const std::string& w : r.WronglyNamed) wrong += (wrong.empty() ? "" : " ") + w;
  EXPECT_EQ(wrong, c.Wrong);
}

INSTANTIATE_TEST_SUITE_P(Cases, Marking, ::testing::ValuesIn(kMarkings),
                         [](const auto& p) { return std::string(p.param.Name); });

// Fault finding with the meter: ПК's front contact that feeds its repeater
// ПК стр20 opens at rest in plus, so the repeater drops and the red lamp
// lights. Along the repeater's feed (П, ПК 11, ПК 12, the coil ПК стр20 4
// and 1, М) a halving search needs three readings; one who walks every
// terminal takes more and repeats what is known; one who guesses measures
// elsewhere and names the wrong relay.
constexpr const char* kRepeater =
    "title: R\n"
    "task:\n"
    "  Find it.\n"
    "meter: on\n"
    "measuring budget: 8\n"
    "fault: PK_K1 front-open\n"
    "name: PK_K1\n"
    "setup:\n"
    "  set chb_SP on\n  set chb_sp2 on\n  set chb_z on\n  set chb_z2 on\n  wait 3000\n";

struct TMeterMarking {
  const char* Name;
  const char* Script;
  bool Solved;
  int Readings, Narrowing, Fewest, Mark;
  bool OverBudget;
};
void PrintTo(const TMeterMarking& c, std::ostream* os) { *os << c.Name; }

const TMeterMarking kMeterMarkings[] = {
    {"Halves", "measure М PK2.4\nmeasure М PK_K1.11\nmeasure М PK_K1.12\nname PK_K1\n", true, 3, 3, 3, 5, false},
    {"WalksEveryTerminal",
     "measure М П\nmeasure М PK_K1.11\nmeasure М PK_K1.12\nmeasure М PK2.4\nmeasure М PK2.1\n"
     "measure М MK_K2.21\nmeasure М MK_K2.22\nname PK_K1\n",
     true, 7, 2, 3, 4, false},
    {"WalksPastTheBudget",
     "measure М П\nmeasure М PK_K1.11\nmeasure М PK_K1.12\nmeasure М PK2.4\nmeasure М PK2.1\n"
     "measure М MK_K2.21\nmeasure М MK_K2.22\nmeasure М MK2.4\nmeasure М MK2.1\nname PK_K1\n",
     false, 9, 2, 3, 2, true},
    {"Guesses", "measure М OK.1\nmeasure КМС L_R.2\nname PK2\nname PK_K1\n", false, 2, 0, 3, 2, false},
    {"NamesWithoutMeasuring", "name PK_K1\n", true, 0, 0, 0, 5, false},
};

class MeterMarking : public ::testing::TestWithParam<TMeterMarking> {};

TEST_P(MeterMarking, ReadingsAgainstAHalvingSearch) {
  const TMeterMarking& c = GetParam();
  const karvelin::TExerciseResult r = Mark(kRepeater, c.Script);
  EXPECT_EQ(r.Solved, c.Solved);
  EXPECT_EQ(int(r.Readings.size()), c.Readings);
  EXPECT_EQ(r.Narrowing(), c.Narrowing);
  EXPECT_EQ(r.FewestReadings, c.Fewest);
  EXPECT_EQ(r.Mark, c.Mark);
  EXPECT_EQ(r.OverBudget, c.OverBudget);
}

INSTANTIATE_TEST_SUITE_P(Trainees, MeterMarking, ::testing::ValuesIn(kMeterMarkings),
                         [](const auto& p) { return std::string(p.param.Name); });

// The readings as the report lists them: in order, each with its points, its
// value and whether it narrowed the search.
TEST(MeterMarking, ReadingsKeepTheirOrderAndVerdicts) {
  const karvelin::TExerciseResult r =
      Mark(kRepeater, "wait 500\nmeasure М PK2.4\nmeasure М PK2.4\nwait 250\nmeasure М PK_K1.11\n");
  ASSERT_EQ(r.Readings.size(), 3u);
  EXPECT_EQ(r.Readings[0].TimeMs, 500);
  EXPECT_EQ(r.Readings[0].Black, "М");
  EXPECT_EQ(r.Readings[0].Red, "PK2.4");
  EXPECT_EQ(r.Readings[0].Value, "0.00");
  EXPECT_TRUE(r.Readings[0].Narrowed);
  EXPECT_FALSE(r.Readings[1].Narrowed);
  EXPECT_EQ(r.Readings[2].TimeMs, 750);
  EXPECT_EQ(r.Readings[2].Value, "24.00");
  EXPECT_TRUE(r.Readings[2].Narrowed);
}

// An exercise that forbids the meter or the current paths refuses a
// trainee's script that uses them, at its line.
TEST(MeterMarking, ForbiddenToolsAreRefused) {
  karvelin::TScenarioRunner runner;
  karvelin::TExercise e;
  ASSERT_TRUE(e.Parse("title: t\ntask: t\nmeter: off\naid: paths off\nname: PK_K1\n", runner.Catalog()));
  EXPECT_FALSE(e.MeterAllowed());
  EXPECT_FALSE(e.AidAllowed("paths"));
  EXPECT_TRUE(e.AidAllowed("marks"));
  for (const char* script : {"wait 10\nmeasure М П\n", "wait 10\npaths on\n"}) {
    karvelin::TScenarioScript trainee;
    ASSERT_TRUE(trainee.Parse(script, runner.Catalog()));
    const auto error = karvelin::TExercisePlay::CheckTrainee(trainee, &e);
    ASSERT_TRUE(error) << script;
    EXPECT_EQ(error->Line, 2);
  }
}

struct TBadExercise {
  const char* Name;
  std::string_view Text;
  int Line;
  const char* Message;
};
void PrintTo(const TBadExercise& c, std::ostream* os) { *os << c.Name; }

const TBadExercise kBadExercises[] = {
    {"NoTitle", "task: t\nreach: L_G lit\n", 0, "no title"},
    {"NoTask", "title: t\nreach: L_G lit\n", 0, "no task"},
    {"NothingToSolve", "title: t\ntask: t\n", 0, "nothing to solve: give a name: or a reach: line"},
    {"UnknownKey", "title: t\n\nhint: look at OK\n", 3,
     "unknown key 'hint' (keys: title, task, aids, aid, meter, measuring budget, fault, name, reach, wrong names "
     "allowed, setup)"},
    {"NoColon", "title: t\nL_G lit\n", 2, "expected KEY: VALUE, got 'L_G lit'"},
    {"StrayIndent", "title: t\n  reach: L_G lit\n", 2, "an indented line belongs under task: or setup:"},
    {"AidsWord", "aids: maybe\n", 1, "aids: expected on or off, got 'maybe'"},
    {"UnknownElementToName", "title: t\nname: XYZ\n", 2, "unknown element 'XYZ'"},
    // The trainee can name in the window only what can be faulty.
    {"NameWhatCannotBeFaulty", "name: Label1\n", 1,
     "'Label1' cannot be faulty, so the trainee cannot name it (contacts, relays, motors, lamps and the line "
     "wires L1, L2 can)"},
    {"StateOfWrongKind", "reach: NPS lit\n", 1, "'NPS' is a relay: its states are up, down, plus, minus, fed, unfed, not 'lit'"},
    {"StateOfAPicture", "reach: im_sk on\n", 1, "a state of 'im_sk' (a picture) cannot be asked for"},
    {"WrongNamesNotANumber", "wrong names allowed: -1\n", 1, "wrong names allowed: expected a whole number 0..999"},
    {"UnknownAid", "aid: hints off\n", 1, "aid: expected paths, marks, details or tips, then on or off"},
    {"MeterWord", "meter: yes\n", 1, "meter: expected on or off, got 'yes'"},
    {"BudgetNotANumber", "measuring budget: many\n", 1, "measuring budget: expected a whole number 0..999"},
    {"SecondTitle", "title: a\ntitle: b\n", 2, "a second title"},
    // Keys that come once are refused twice, as a title is, rather than the last one winning.
    {"SecondAids", "aids: off\n# on second thoughts\naids: on\n", 3, "a second aids"},
    {"SecondWrongNamesAllowed", "wrong names allowed: 1\nwrong names allowed: 5\n", 2, "a second wrong names allowed"},
    {"SecondFaultOfOneElement", "fault: PPS stuck\nfault: OK_K1 front-open\nfault: PPS coil-open\n", 3,
     "a second fault of 'PPS' (line 1)"},
    {"LanguageOfAnotherKey", "reach.ru: L_G lit\n", 1, "only title and task come in languages"},
    {"EmptyLanguage", "title: a\ntitle.: b\n", 2, "a language is two or three small letters (title.ru), got ''"},
    {"MarkupAsLanguage", "task.<b>: b\n", 1, "a language is two or three small letters (task.ru), got '<b>'"},
    // An exercise's setup and a trainee's actions are operator actions: a
    // file of the exercise's choosing is never written.
    {"SnapshotInSetup", "title: t\ntask: t\nreach: L_G lit\nsetup:\n  wait 10\n  snapshot victim.txt\n", 6,
     "setup: 'snapshot' writes a file, which an exercise may not do"},
    // The setup runs at once when the exercise opens in the window.
    {"SetupWaitsTooLong", "title: t\ntask: t\nreach: L_G lit\nsetup:\n  wait 360000000\n  wait 1\n", 6,
     "setup: the waits come to more than 360000000 ms in all, the most a setup may wait"},
    // Bytes of the file are quoted short and printable, whatever they are.
    {"ControlsNulAndBrokenUtf8Escaped", "title: t\n\x1b]0;owned\x07\0\xff\xd0\n"sv, 2,
     "expected KEY: VALUE, got '\\x1B]0;owned\\x07\\x00\\xFF\\xD0'"},
    {"SetupOnItsLine", "setup: wait 10\n", 1, "setup: the script goes on the indented lines below"},
    // The setup's own lines keep the file's numbering.
    {"BadSetupLine", "title: t\ntask:\n  x\n\n  y\nreach: L_G lit\nsetup:\n  wait 10\n\n  select rg_sk 5\n", 10,
     "setup: item of rg_sk 5 out of range (0..2)"},
};

class BadExercise : public ::testing::TestWithParam<TBadExercise> {};

TEST_P(BadExercise, RefusedAtItsLine) {
  karvelin::TScenarioRunner runner;
  karvelin::TExercise e;
  ASSERT_FALSE(e.Parse(GetParam().Text, runner.Catalog()));
  EXPECT_EQ(e.Error()->Line, GetParam().Line);
  EXPECT_EQ(e.Error()->Message, GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Lines, BadExercise, ::testing::ValuesIn(kBadExercises),
                         [](const auto& p) { return std::string(p.param.Name); });

// Whatever the file holds, the message is one short line: a huge line is
// cut, and a file longer than a script may be is refused before it is read.
TEST(ExerciseFile, MessagesStayShortWhateverTheFileHolds) {
  karvelin::TScenarioRunner runner;
  const std::string hugeLine = "title: t\n" + std::string(3 << 20, 'x') + "\n";
  const std::string tooLong = "title: t\n#" + std::string(karvelin::TExercise::MaxSize, ' ') + "\n";
  const struct {
    const std::string& Text;
    int Line;
    std::string Message;
  } cases[] = {
      {hugeLine, 2, "expected KEY: VALUE, got '" + std::string(100, 'x') + "...'"},
      {tooLong, 0, "the exercise is longer than 4194304 bytes, the most an exercise may be"},
  };
  for (const auto& c : cases) {
    karvelin::TExercise e;
    ASSERT_FALSE(e.Parse(c.Text, runner.Catalog()));
    EXPECT_EQ(e.Error()->Line, c.Line);
    EXPECT_EQ(e.Error()->Message, c.Message);
  }
}

// What editors write (a byte-order mark; CR LF or lone CR line ends) means
// the same exercise.
TEST(ExerciseFile, ByteOrderMarkAndEveryLineEndReadTheSame) {
  karvelin::TScenarioRunner runner;
  const std::string text = kBdr;
  auto lineEnds = [&](const std::string& end) {
    std::string out;
    for (char c : text) c == '\n' ? out += end : out += c;
    return out;
  };
  for (const std::string& variant : {"\xEF\xBB\xBF" + text, lineEnds("\r\n"), lineEnds("\r"), "\xEF\xBB\xBF" + lineEnds("\r")}) {
    karvelin::TExercise e;
    ASSERT_TRUE(e.Parse(variant, runner.Catalog())) << e.Error()->Line << ": " << e.Error()->Message;
    EXPECT_EQ(e.Title(), "BDR");
    EXPECT_EQ(e.Task(), "Restore control.");
    EXPECT_EQ(e.Setup().Steps().size(), 3u);
    EXPECT_EQ(e.Setup().Steps().back().Line, 10);
  }
}

TEST(ExerciseFile, BlocksKeepParagraphsAndLanguagesFallBack) {
  karvelin::TScenarioRunner runner;
  karvelin::TExercise e;
  ASSERT_TRUE(e.Parse("# c\ntitle: T\ntitle.ru: Т\ntask:\n    one\n      two\n\n    three\n\naids: off\nreach: L_G lit\n",
                      runner.Catalog()));
  EXPECT_EQ(e.Title("ru"), "Т");
  EXPECT_EQ(e.Title("de"), "T");
  EXPECT_EQ(e.Task("ru"), "one\n  two\n\nthree");
  EXPECT_FALSE(e.AidsAllowed());
}

// A line wire is no element of the window, yet it can be broken: the
// trainee names it like any other.
TEST(ExerciseFile, ABrokenLineWireIsNamed) {
  const char* text = "title: t\ntask: t\nfault: L1 broken\nname: L1\n";
  EXPECT_TRUE(Mark(text, "wait 100\nname L1\n").Solved);
  EXPECT_FALSE(Mark(text, "wait 100\nname L2\n").Solved);
}

TEST(ExerciseSim, PrintsOneRowAndRefusesTheInstructorsCommands) {
  const fs::path dir = KARVELIN_EXERCISES;
  const fs::path out = karvelin::ScratchFolder() / "exercise.out";
  const std::string command = std::string("LC_ALL=C '") + KARVELIN_SIM + "' --exercise '" +
                              (dir / "01-minus-by-control-relays.exercise").string() + "' '" +
                              (dir / "01-minus-by-control-relays.solution").string() + "' > '" + out.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadText(out), (dir / "01-minus-by-control-relays.solution").string() + ",true,8000,1,,0,0,0,5\n");
  fs::remove(out);
  karvelin::TScenarioRunner runner;
  karvelin::TScenarioScript cheat;
  ASSERT_TRUE(cheat.Parse("wait 10\nrepair all\n", runner.Catalog()));
  const auto error = karvelin::TExercisePlay::CheckTrainee(cheat);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Line, 2);
}


// Exercises and trainees' scripts come from outside: karvelin-sim refuses
// what would write a file, bounds the run, and shows the file's name and
// bytes printable. Nothing runs, and the file the exercise aimed at stays as
// it was, permissions included.
TEST(ExerciseSim, HostileExercisesAndScriptsAreRefused) {
  const fs::path dir = karvelin::ScratchFolder() / "hostile";
  fs::create_directories(dir);
  const fs::path victim = dir / "victim.txt";
  const std::string bdr = kBdr;
  const std::string escapeName = "\x1b[31mred.exercise";
  const struct {
    const char* Name;
    std::string Exercise, ExerciseFile, Trainee;
    std::vector<std::string> Options;
    int Status;
    bool AboutTrainee;  // the message names the trainee's script, not the exercise
    std::string Err;    // after the file's name
  } cases[] = {
      {"SnapshotInTheSetup", bdr + "  snapshot " + victim.string() + "\n", "overwrite.exercise", "wait 10\n", {}, 2, false,
       ":11: setup: 'snapshot' writes a file, which an exercise may not do\n"},
      {"SnapshotByTheTrainee", bdr, "bdr.exercise", "wait 10\nsnapshot " + victim.string() + "\n", {}, 2, true,
       ":2: 'snapshot' writes a file, which a trainee's script may not do\n"},
      {"ControlCharactersInTheName", "title: t\n", escapeName, "wait 10\n", {}, 2, false, ":0: no task\n"},
      {"ManyLongWaits", bdr, "bdr.exercise", "wait 360000000\nwait 360000000\n", {"--max-hours", "1"}, 2, true,
       ":1: the run reached its bound of 1 h of simulated time (--max-hours raises it)\n"},
      {"WithinTheBound", bdr, "bdr.exercise", "wait 3000\n", {"--max-hours", "1"}, 0, false, ""},
  };
  for (const auto& c : cases) {
    std::ofstream(victim, std::ios::binary | std::ios::trunc) << "precious";
    fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path exercise = dir / c.ExerciseFile, trainee = dir / "trainee.txt";
    std::ofstream(exercise, std::ios::binary | std::ios::trunc) << c.Exercise;
    std::ofstream(trainee, std::ios::binary | std::ios::trunc) << c.Trainee;
    std::vector<std::string> args = c.Options;
    args.insert(args.end(), {"--exercise", exercise.string(), trainee.string()});
    const karvelin::TProgramRun r = karvelin::RunProgram(KARVELIN_SIM, args);
    EXPECT_EQ(r.Status, c.Status) << c.Name << ": " << r.Err;
    if (c.Status == 0) {
      EXPECT_EQ(r.Err, "") << c.Name;
    } else {
      // Named printable: the escape character as \x1B.
      const std::string named = c.AboutTrainee ? trainee.string() : (dir / "\\x1B[31mred.exercise").string();
      EXPECT_EQ(r.Err, (c.AboutTrainee || c.ExerciseFile == escapeName ? named : exercise.string()) + c.Err) << c.Name;
    }
    EXPECT_EQ(karvelin::ReadWholeFile(victim), "precious") << c.Name;
    EXPECT_EQ(fs::status(victim).permissions(), fs::perms::owner_read | fs::perms::owner_write) << c.Name;
  }
}

}  // namespace
