// The main window and its 3D view of the point machine: what the window asks
// of the view, and a view whose models cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "THeadlessResources.h"
#include "TPointMachineHooks.h"
#include "TScheduler.h"
#include "Unit1.h"

using namespace karvelin;

namespace {

struct Hooks : TPointMachineHooks {
  std::string error;
  int loads = 0;
  std::vector<std::pair<int, int>> poses;  // (F, a) of every motor step
  int shaftTicks = 0, runningTicks = 0;
  std::string LoadModels() override {
    ++loads;
    return error;
  }
  void Dvig3danim(int F, int a) override { poses.push_back({F, a}); }
  void TimerDVTick(bool running, int) override {
    ++shaftTicks;
    runningTicks += running;
  }
  void MouseWheel(int) override {}
};

struct Window {
  TScheduler scheduler;
  Hooks hooks;
  std::vector<std::string> errors;
  TForm1 form;
  explicit Window(std::string modelError)
      : hooks{[&] {
          Hooks h;
          h.error = std::move(modelError);
          return h;
        }()},
        form(nullptr, scheduler, THeadlessResources::Build(), Options()) {}
  TForm1Options Options() {
    TForm1Options o;
    o.PointMachine = &hooks;
    o.ShowError = [this](const std::string& e) { errors.push_back(e); };
    return o;
  }
  void ThrowToMinus() {
    for (TCheckBox* b : {form.chb_SP, form.chb_sp2, form.chb_z, form.chb_z2}) b->SetChecked(true);
    scheduler.AdvanceBy(3000);
    form.rg_sk->SetItemIndex(2);
    scheduler.AdvanceBy(10000);
  }
};

TEST(PointMachineView, EveryMotorStepPosesTheMachineAndTheShaftTurnsWhileItRuns) {
  Window w("");
  EXPECT_EQ(w.hooks.loads, 1);
  EXPECT_TRUE(w.errors.empty());
  w.ThrowToMinus();
  ASSERT_EQ(w.hooks.poses.size(), 15u);
  for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(w.hooks.poses[i], (std::pair<int, int>{1, -13 + 2 * int(i)}));
  // The shaft timer runs for the 1.5 s of the motor's run (53 ms ticks), and
  // is stopped by the pass after the motor drops.
  EXPECT_GE(w.hooks.shaftTicks, 27);
  EXPECT_LE(w.hooks.shaftTicks, 31);
  EXPECT_GE(w.hooks.runningTicks, 27);
  EXPECT_FALSE(w.form.Timer_DV->Enabled());
}

TEST(PointMachineView, AModelThatCannotBeReadIsReportedOnceAndTheCircuitWorks) {
  Window w("cannot read /opt/karvelin/Dvig/os1.3ds: no such file");
  ASSERT_EQ(w.errors.size(), 1u);
  EXPECT_EQ(w.errors[0], "cannot read /opt/karvelin/Dvig/os1.3ds: no such file");
  w.ThrowToMinus();
  EXPECT_EQ(w.form.L_Y->FrameIndex(), 2);
  EXPECT_EQ(w.form.DV_1->ImageIndex(), 4);
  EXPECT_EQ(w.errors.size(), 1u);
}

}  // namespace
