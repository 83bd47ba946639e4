// Exercises: every shipped exercise is solved by its solution and not by an
// empty script; bad exercise files are refused at their line; the marking
// counts actions and wrong names; karvelin-sim --exercise prints one row.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "TestFiles.h"

#include "TExercise.h"
#include "TExercisePlay.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"

namespace {

namespace fs = std::filesystem;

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
// be closed again (green lamp) with БДР's box named.
constexpr const char* kBdr =
    "title: BDR\n"
    "task:\n"
    "  Restore control.\n"
    "reach: L_G lit\n"
    "name: chb_bdr\n"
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
    {"NamedThenRepaired", "name chb_bdr\nwait 100\nset chb_bdr on\nwait 60000\nset chb_SP on\n", true, 2600, 2, ""},
    {"RepairedWithoutNaming", "set chb_bdr on\nwait 60000\n", false, 60000, 1, ""},
    {"OneWrongNameAllowed", "name OK\nname OK\nname chb_bdr\nset chb_bdr on\nwait 5000\n", true, 2500, 4, "OK"},
    {"TwoWrongNamesAreTooMany", "name OK\nname PK\nname chb_bdr\nset chb_bdr on\nwait 5000\n", false, 5000, 4, "OK PK"},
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

struct TBadExercise {
  const char* Name;
  const char* Text;
  int Line;
  const char* Message;
};
void PrintTo(const TBadExercise& c, std::ostream* os) { *os << c.Name; }

const TBadExercise kBadExercises[] = {
    {"NoTitle", "task: t\nreach: L_G lit\n", 0, "no title"},
    {"NoTask", "title: t\nreach: L_G lit\n", 0, "no task"},
    {"NothingToSolve", "title: t\ntask: t\n", 0, "nothing to solve: give a name: or a reach: line"},
    {"UnknownKey", "title: t\n\nhint: look at OK\n", 3,
     "unknown key 'hint' (keys: title, task, aids, fault, name, reach, wrong names allowed, setup)"},
    {"NoColon", "title: t\nL_G lit\n", 2, "expected KEY: VALUE, got 'L_G lit'"},
    {"StrayIndent", "title: t\n  reach: L_G lit\n", 2, "an indented line belongs under task: or setup:"},
    {"AidsWord", "aids: maybe\n", 1, "aids: expected on or off, got 'maybe'"},
    {"UnknownElementToName", "title: t\nname: XYZ\n", 2, "unknown element 'XYZ'"},
    {"StateOfWrongKind", "reach: NPS lit\n", 1, "'NPS' is a relay: its states are up, down, plus, minus, fed, unfed, not 'lit'"},
    {"StateOfAPicture", "reach: im_sk on\n", 1, "a state of 'im_sk' (a picture) cannot be asked for"},
    {"WrongNamesNotANumber", "wrong names allowed: -1\n", 1, "wrong names allowed: expected a whole number 0..999"},
    {"SecondTitle", "title: a\ntitle: b\n", 2, "a second title"},
    {"LanguageOfAnotherKey", "reach.ru: L_G lit\n", 1, "only title and task come in languages"},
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
  EXPECT_EQ(ReadText(out), (dir / "01-minus-by-control-relays.solution").string() + ",true,8000,1,\n");
  fs::remove(out);
  karvelin::TScenarioRunner runner;
  karvelin::TScenarioScript cheat;
  ASSERT_TRUE(cheat.Parse("wait 10\nrepair all\n", runner.Catalog()));
  const auto error = karvelin::TExercisePlay::CheckTrainee(cheat);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Line, 2);
}

}  // namespace
