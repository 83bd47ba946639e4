// The virtual clock and the timers on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TForm.h"
#include "TScheduler.h"
#include "TTimer.h"

using namespace karvelin;

namespace {

// The scheduler is declared before the form that points to it, so it is destroyed after the form.
struct Clock : ::testing::Test {
  TScheduler sched;
  TForm root{nullptr, &sched};
  std::vector<std::string> log;

  TTimer* MakeTimer(const std::string& name, std::uint32_t interval, bool enabled) {
    auto* t = new TTimer(&root);
    t->SetName(name);
    // Disabled while it is set up, so that the countdown starts at the final SetEnabled, with the
    // interval and handler already in place.
    t->SetEnabled(false);
    t->SetInterval(interval);
    // The name is captured by value because the handler runs long after this call has returned.
    t->OnTimer = [this, name](TComponent*) {
      log.push_back(name + "@" + std::to_string(sched.Now()));
    };
    t->SetEnabled(enabled);
    return t;
  }
};

TEST_F(Clock, FirstTickOneIntervalAfterEnableThenEveryInterval) {
  MakeTimer("a", 54, true);
  sched.AdvanceBy(53);
  EXPECT_TRUE(log.empty());
  sched.AdvanceBy(1);
  // One step spans two ticks, and each logs its own due time, 108 and 162, not the time the step
  // ends.
  sched.AdvanceBy(54 * 2);
  EXPECT_EQ(log, (std::vector<std::string>{"a@54", "a@108", "a@162"}));
  EXPECT_EQ(sched.Now(), 162);
}

TEST_F(Clock, WritingTheSameValueDoesNotRestart) {
  TTimer* t = MakeTimer("a", 100, true);
  sched.AdvanceBy(60);
  // The countdown begun at 0 goes on: 60 + 40 reaches 100. A restart here would move the tick to
  // 160.
  t->SetInterval(100);
  t->SetEnabled(true);
  sched.AdvanceBy(40);
  EXPECT_EQ(log, std::vector<std::string>{"a@100"});
}

TEST_F(Clock, ChangingTheIntervalRestartsTheCountdown) {
  TTimer* t = MakeTimer("a", 100, true);
  sched.AdvanceBy(60);
  // The 60 ms already waited are dropped and the new interval counts from now: 60 + 50 = 110.
  t->SetInterval(50);
  sched.AdvanceBy(49);
  EXPECT_TRUE(log.empty());
  sched.AdvanceBy(1);
  EXPECT_EQ(log, std::vector<std::string>{"a@110"});
}

TEST_F(Clock, IntervalZeroNeverFiresAndCountsFromANewInterval) {
  TTimer* t = MakeTimer("a", 0, true);
  sched.AdvanceBy(10000);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(t->Enabled());
  // The timer stayed enabled, so a nonzero interval alone arms it, from the current time: 10000 +
  // 30.
  t->SetInterval(30);
  sched.AdvanceBy(30);
  EXPECT_EQ(log, std::vector<std::string>{"a@10030"});
}

TEST_F(Clock, DisabledTimerKeepsItsIntervalForLater) {
  TTimer* t = MakeTimer("a", 100, false);
  t->SetInterval(20);
  sched.AdvanceBy(500);
  EXPECT_TRUE(log.empty());
  // Time spent disabled does not count: the first tick is due at 500 + 20.
  t->SetEnabled(true);
  sched.AdvanceBy(20);
  EXPECT_EQ(log, std::vector<std::string>{"a@520"});
}

TEST_F(Clock, SameDueTimeRunsInArmingOrder) {
  MakeTimer("b", 50, true);
  MakeTimer("a", 25, true);
  MakeTimer("c", 50, true);
  sched.AdvanceBy(50);
  // a fires at 25 and is re-armed for 50 after b and c were armed.
  EXPECT_EQ(log, (std::vector<std::string>{"a@25", "b@50", "c@50", "a@50"}));
}

TEST_F(Clock, HandlerMayStopOrRetimeItsOwnTimer) {
  TTimer* once = MakeTimer("once", 40, true);
  once->OnTimer = [&](TComponent*) {
    log.push_back("once@" + std::to_string(sched.Now()));
    once->SetEnabled(false);
  };
  TTimer* slow = MakeTimer("slow", 10, true);
  slow->OnTimer = [&](TComponent*) {
    log.push_back("slow@" + std::to_string(sched.Now()));
    // Each new interval counts from the tick that sets it: 10, then 10 + 20 = 30, then 30 + 40 =
    // 70; the next, 70 + 80 = 150, lies past the end.
    slow->SetInterval(slow->Interval() * 2);
  };
  sched.AdvanceBy(100);
  EXPECT_EQ(log, (std::vector<std::string>{"slow@10", "slow@30", "once@40", "slow@70"}));
}

TEST_F(Clock, HandlerSeesItsOwnDueTimeAndMayArmOthers) {
  TTimer* later = MakeTimer("later", 5, false);
  TTimer* first = MakeTimer("first", 10, true);
  first->OnTimer = [&](TComponent*) {
    log.push_back("first@" + std::to_string(sched.Now()));
    later->SetEnabled(true);
  };
  sched.AdvanceBy(1000);
  // Each tick of `first` happens at its own time; `later` runs 5 ms after being armed.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "first@10");
  EXPECT_EQ(log[1], "later@15");
}

TEST_F(Clock, DestroyedTimerNeverFires) {
  TTimer* t = MakeTimer("a", 10, true);
  delete t;
  sched.AdvanceBy(100);
  EXPECT_TRUE(log.empty());
  // Deleting the timer also takes its pending tick out of the scheduler.
  EXPECT_FALSE(sched.NextDue().has_value());
}

TEST_F(Clock, CatchesUpInOrderAfterALongStep) {
  MakeTimer("a", 30, true);
  MakeTimer("b", 45, true);
  sched.AdvanceTo(90);
  // Both are due at 90, but b was re-armed at 45 and a at 60, so b runs first.
  EXPECT_EQ(log, (std::vector<std::string>{"a@30", "b@45", "a@60", "b@90", "a@90"}));
  // a is next due at 90 + 30, ahead of b at 135.
  EXPECT_EQ(sched.NextDue(), 120);
}

}  // namespace
