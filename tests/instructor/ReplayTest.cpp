// Record and replay: a script played in a running window, its clock advanced
// in uneven pieces as the real-time driver does, gives the log karvelin-sim
// gives; the operator's actions recorded in a window, saved as a script and
// played headless, give the window's own log again.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "TestFiles.h"

#include "TActionRecorder.h"
#include "TEventLog.h"
#include "PlayScript.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"
#include "TScriptPlayer.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Scripts() { return Stems(KARVELIN_SCENARIOS, ".txt"); }

// Logs a window as karvelin-sim does, with a header, from now on.
struct TLoggedWindow {
  karvelin::TScenarioRunner Window;
  std::ostringstream Log;
  karvelin::TEventLog Events{Log, Window.Form(), Window.Scheduler()};
  karvelin::TSubscription Logged = Window.Form().Changes().Subscribe(Events);
  TLoggedWindow() { Log << karvelin::TEventLog::Header << '\n'; }
};

class Replay : public ::testing::TestWithParam<std::string> {};

TEST_P(Replay, PlayedInUnevenPiecesGivesTheLogOfTheSim) {
  TLoggedWindow w;
  karvelin::TScenarioScript script;
  ASSERT_TRUE(script.Parse(ReadText(fs::path(KARVELIN_SCENARIOS) / (GetParam() + ".txt")), w.Window.Catalog()));
  karvelin::TScriptPlayer player(w.Window.Scheduler(), w.Window.Form(), w.Window.Catalog(), w.Window.Board(), w.Log);
  player.Start(std::move(script));
  std::mt19937 random(7);
  std::uniform_int_distribution<int> piece(1, 97);
  std::int64_t now = 0;
  while (player.Playing()) {
    // Now and then the driver wakes exactly when the next command is due.
    if (piece(random) < 10 && player.NextDue())
      now = std::max(now, *player.NextDue());
    else
      now += piece(random);
    player.AdvanceTo(now);
  }
  EXPECT_EQ(w.Log.str(), ReadText(fs::path(KARVELIN_SCENARIOS) / (GetParam() + ".csv")));
}

INSTANTIATE_TEST_SUITE_P(Scripts, Replay, ::testing::ValuesIn(Scripts()), [](const auto& p) { return p.param; });

TEST(Replay, StepRunsOneCommandWithTheWaitBeforeIt) {
  TLoggedWindow w;
  karvelin::TScenarioScript script;
  ASSERT_TRUE(script.Parse("set chb_SP on\nwait 500\nwait 200\nset chb_z on\nset chb_z2 on\nwait 10\n", w.Window.Catalog()));
  karvelin::TScriptPlayer player(w.Window.Scheduler(), w.Window.Form(), w.Window.Catalog(), w.Window.Board(), w.Log);
  player.Start(std::move(script));
  EXPECT_EQ(player.Position(), 1u);  // commands due at once run at once
  player.Step();
  EXPECT_EQ(w.Window.Scheduler().Now(), 500);
  player.Step();
  EXPECT_EQ(w.Window.Scheduler().Now(), 700);
  EXPECT_EQ(player.Position(), 5u);
  EXPECT_TRUE(w.Window.Form().chb_z2->Checked());
  player.Step();
  EXPECT_FALSE(player.Playing());
  EXPECT_EQ(w.Window.Scheduler().Now(), 710);
}

TEST(Record, ActionsInTheWindowSavedAsAScriptGiveTheSameLogHeadless) {
  TLoggedWindow w;
  karvelin::TActionRecorder recorder(w.Window.Form(), w.Window.Scheduler());
  const karvelin::TSubscription recorded = w.Window.Form().Changes().Subscribe(recorder);
  karvelin::TForm1& f = w.Window.Form();
  karvelin::TScheduler& clock = w.Window.Scheduler();
  // What the widgets do for the operator, at odd moments.
  clock.AdvanceTo(137);
  for (karvelin::TCheckBox* b : {f.chb_SP, f.chb_sp2, f.chb_z, f.chb_z2}) b->SetChecked(true);
  clock.AdvanceTo(2911);
  f.rg_sk->SetItemIndex(2);  // its handler sets the hidden sk_m: not an action
  clock.AdvanceTo(4003);
  f.tb_speed->SetPosition(12);
  recorder.Click("NPS");
  f.PKClick(f.NPS);
  clock.AdvanceTo(9000);
  f.RG_U->SetItemIndex(1);
  clock.AdvanceTo(15432);
  f.chb_bdr->SetChecked(false);
  clock.AdvanceTo(20000);

  const std::string text = recorder.Script();
  EXPECT_EQ(text,
            "# operator actions recorded by Karvelin; play with karvelin-sim\n"
            "wait 137\nset chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\n"
            "wait 2774\nselect rg_sk 2\nwait 1092\nspeed 12\nclick NPS\nwait 4997\nselect RG_U 1\n"
            "wait 6432\nset chb_bdr off\nwait 4568\n");
  karvelin::TScenarioRunner headless;
  EXPECT_EQ(karvelin::PlayScript(headless, text), w.Log.str());
}

}  // namespace
