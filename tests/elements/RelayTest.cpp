// The relay on the virtual clock: its armatures, delays, speed factors, travel
// times, out of service, and the order of its events.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <new>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "AllocationCounter.h"
#include "Kont.h"
#include "ReleSE.h"
#include "TForm.h"
#include "TScheduler.h"
#include "TTimer.h"


using namespace karvelin;

namespace {

// The step is the travel time divided by the number of steps and rounded: 700 / 13 = 53.8 gives
// 54, and 800 / 15 = 53.3 gives 53. A full travel therefore lasts 702 or 795 ms, not exactly 700
// or 800.
constexpr std::int64_t NStep = 54;  // neutral step at factor 1
constexpr std::int64_t PStep = 53;  // polar step at factor 1
constexpr std::int64_t NTravel = 13 * NStep;
constexpr std::int64_t PTravel = 15 * PStep;

// What the named elements report, and the relay's events, in the order they happen.
class EventLog : public TChangeObserver {
 public:
  std::vector<std::string> entries;

  // Each change becomes one line of the form name.property=value. The fixture's event handlers
  // append to the same list, so the order between property changes and events can be compared
  // directly.
  void Changed(const TComponent& c, std::string_view property, const TPropValue& value) override {
    if (c.Name().empty()) return;  // the relay's timers
    std::string text;
    // The variant is probed for bool, then for an integer, and what remains is taken as text. A
    // further alternative would make the final std::get throw.
    if (const bool* b = std::get_if<bool>(&value))
      text = *b ? "1" : "0";
    else if (const long long* n = std::get_if<long long>(&value))
      text = std::to_string(*n);
    else
      text = std::string(std::get<std::string_view>(value));
    entries.push_back(c.Name() + "." + std::string(property) + "=" + text);
  }
  int Count(const std::string& entry) const {
    return int(std::count(entries.begin(), entries.end(), entry));
  }
  // Entries that begin with the prefix.
  std::vector<std::string> Only(const std::string& prefix) const {
    // Searching backwards from position 0 can match at the very start and nowhere else, which
    // makes it a prefix test. The prefix "step" takes in both "stepN" and "stepP" but not "stop".
    std::vector<std::string> out;
    for (const auto& e : entries)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
};

class RelayTest : public ::testing::Test {
 protected:
  RelayTest() {
    logged = form.Changes().Subscribe(log);
    invalidated = form.Invalidated().Subscribe([this](const TRect& r) { redrawn.push_back(r); });
    rel = new TRel(&form);
    rel->SetName("R");
    rel->SetParent(&form);
    // The angle is read from the relay when the event is raised, so the entry shows that the
    // armature had already moved by then.
    rel->OnAnimStepNeutral = [this](TComponent*) {
      log.entries.push_back("stepN " + std::to_string(rel->NeutralAngle()));
    };
    rel->OnAnimStepPolar = [this](TComponent*) {
      log.entries.push_back("stepP " + std::to_string(rel->PolarAngle()));
    };
    rel->OnStopAnim = [this](TComponent*) { log.entries.push_back("stop"); };
    // Building and naming the relay may already have logged changes or repaints. They are dropped
    // here so that the tests see their own commands alone.
    Forget();
  }

  // A contact wired to the relay as a saved layout wires it: chain link, First
  // and the count (which at run time is only stored).
  TKont* AddContact(TTypeElement type) {
    auto* k = new TKont(&form);
    k->SetParent(&form);
    k->SetTypeEl(type);
    k->SetFirst(rel);
    if (type == teNeutral) {
      k->SetName("K");
      k->SetBounds(300, 0, 140, 90);
      // A new contact stands at 0 degrees. It has to start at the dropped armature's angle, as
      // nothing moves it there before the first step.
      k->SetDegrees(NeutralTravel);
      rel->SetNext(k);
      rel->SetK_NeutralCount(1);
    } else {
      k->SetName("PK");
      k->SetBounds(300, 100, 140, 90);
      k->SetDegrees(-std::int8_t(PolarTravel));
      rel->SetNext2(k);
      rel->SetK_PolarCount(1);
    }
    // This empties everything recorded so far, not just the contact's own setup, so contacts have
    // to be added before the commands whose entries a test wants to see.
    log.entries.clear();
    redrawn.clear();
    return k;
  }

  // Repaints are matched by rectangle and not by control. Controls with equal bounds share one
  // count, and a repaint recorded before a control was moved or resized no longer matches.
  int Redraws(const TControl& c) const {
    return int(std::count(redrawn.begin(), redrawn.end(), c.BoundsRect()));
  }
  void Forget() {
    log.entries.clear();
    redrawn.clear();
  }
  // Needs a neutral contact added beforehand, since the armature does not move without one. A
  // failed ASSERT leaves this helper only, and the calling test carries on.
  void PickUp() {
    rel->SetBsost(true);
    sched.AdvanceBy(NTravel);
    ASSERT_EQ(rel->NeutralAngle(), 0);
    Forget();
  }

  // The members are destroyed from the bottom up: the subscriptions first, then the form, then the
  // scheduler it runs on, and last the lists that the callbacks write to.
  EventLog log;
  std::vector<TRect> redrawn;
  TScheduler sched;
  TForm form{nullptr, &sched};
  TRel* rel = nullptr;
  TSubscription logged;
  TSubscription invalidated;
};

// ---- a new relay -------------------------------------------------------------

TEST_F(RelayTest, NewRelayRestsDroppedWithItsTimersOff) {
  EXPECT_EQ(rel->Sost(), 2);
  EXPECT_FALSE(rel->Bsost());
  EXPECT_EQ(rel->NeutralAngle(), 26);
  EXPECT_EQ(rel->PolarAngle(), -15);
  EXPECT_EQ(rel->Polar(), 0);
  EXPECT_FALSE(rel->Lit());
  EXPECT_FALSE(rel->PolarPending());
  EXPECT_FALSE(rel->NeutralDir());
  EXPECT_EQ(rel->Width(), 120);
  EXPECT_EQ(rel->Height(), 80);
  EXPECT_EQ(rel->Time_perelet_N(), 700);
  EXPECT_EQ(rel->Time_perelet_P(), 800);
  EXPECT_EQ(rel->DelayUp(), 0);
  EXPECT_EQ(rel->DelayDown(), 0);
  EXPECT_EQ(rel->NeutralSpeed(), 1.0);
  EXPECT_EQ(rel->PolarSpeed(), 1.0);
  EXPECT_EQ(rel->Next(), nullptr);
  EXPECT_EQ(rel->Next2(), nullptr);
  ASSERT_NE(rel->NeutralTimer(), nullptr);
  ASSERT_NE(rel->PolarTimer(), nullptr);
  ASSERT_NE(rel->DelayTimer(), nullptr);
  // The timers exist from the start with their step intervals already worked out, but they stay
  // disabled. The delay timer has no interval until a command needs a delay.
  EXPECT_EQ(rel->NeutralTimer()->Interval(), 54u);
  EXPECT_EQ(rel->PolarTimer()->Interval(), 53u);
  EXPECT_EQ(rel->DelayTimer()->Interval(), 0u);
  EXPECT_FALSE(rel->NeutralTimer()->Enabled());
  EXPECT_FALSE(rel->PolarTimer()->Enabled());
  EXPECT_FALSE(rel->DelayTimer()->Enabled());
  EXPECT_EQ(sched.ArmedCount(), 0);
}

// ---- neutral armature --------------------------------------------------------

TEST_F(RelayTest, PickUpAndDropTakeThirteenStepsEachWithTheContactMovingBetween) {
  TKont* k = AddContact(teNeutral);
  rel->SetBsost(true);
  EXPECT_TRUE(rel->Lit());  // the coil shows energised at once
  EXPECT_EQ(log.entries, (std::vector<std::string>{"R.Bsost=1", "R.FLit=1"}));
  EXPECT_GE(Redraws(*rel), 1);

  // Stopping 1 ms short shows that the first step comes a whole interval after the command and not
  // at the command itself.
  sched.AdvanceBy(NStep - 1);
  EXPECT_EQ(rel->NeutralAngle(), 26);
  EXPECT_EQ(k->Sost(), 2);
  for (int step = 1; step <= 13; ++step) {
    SCOPED_TRACE(step);
    // The clock already stands at 53, so the first pass adds only the missing millisecond. Each
    // later pass adds a full step, which ends the loop at exactly 702.
    sched.AdvanceBy(step == 1 ? 1 : NStep);
    EXPECT_EQ(rel->NeutralAngle(), 26 - 2 * step);
    EXPECT_EQ(k->Degrees(), 26 - 2 * step);
    if (step < 13) {
      EXPECT_TRUE(k->mov());
      EXPECT_FALSE(k->zf());
      EXPECT_FALSE(k->zt());
      EXPECT_TRUE(rel->NeutralTimer()->Enabled());
    }
  }
  EXPECT_EQ(sched.Now(), NTravel);
  EXPECT_TRUE(k->zf());
  EXPECT_FALSE(k->mov());
  EXPECT_EQ(k->Sost(), 1);
  EXPECT_FALSE(rel->NeutralTimer()->Enabled());
  EXPECT_EQ(log.Count("stop"), 1);
  EXPECT_EQ(log.Only("stepN").size(), 13u);
  // The last step: the angle's end, the step event, the contact, the stop.
  const std::vector<std::string> tail(log.entries.end() - 4, log.entries.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"R.neutral=up", "stepN 0", "K.FSost=1", "stop"}));

  Forget();
  rel->SetBsost(false);
  EXPECT_FALSE(rel->Lit());
  // One millisecond before the end twelve steps are done, from 0 to 24. The thirteenth closes the
  // back contact.
  sched.AdvanceBy(NTravel - 1);
  EXPECT_EQ(rel->NeutralAngle(), 24);
  EXPECT_TRUE(k->mov());
  sched.AdvanceBy(1);
  EXPECT_EQ(rel->NeutralAngle(), 26);
  EXPECT_TRUE(k->zt());
  EXPECT_EQ(k->Sost(), 2);
  EXPECT_EQ(log.Only("stepN").size(), 13u);
  EXPECT_EQ(log.Count("stop"), 1);
  EXPECT_EQ(log.Count("R.neutral=down"), 1);

  sched.AdvanceBy(10 * NTravel);  // nothing runs on
  EXPECT_EQ(log.Only("stepN").size(), 13u);
  EXPECT_EQ(sched.ArmedCount(), 0);
}

TEST_F(RelayTest, WithoutAFirstContactOnlyTheCoilFollows) {
  rel->SetBsost(true);
  EXPECT_TRUE(rel->Lit());
  // The reported state follows the coil command at once, even though no armature moves and the
  // angle stays at 26.
  EXPECT_EQ(rel->Sost(), 1);
  EXPECT_GE(Redraws(*rel), 1);
  sched.AdvanceBy(5 * NTravel);
  EXPECT_EQ(rel->NeutralAngle(), 26);
  EXPECT_FALSE(rel->NeutralTimer()->Enabled());
  rel->SetBsost(false);
  EXPECT_FALSE(rel->Lit());
  sched.AdvanceBy(5 * NTravel);
  EXPECT_EQ(rel->NeutralAngle(), 26);
  EXPECT_TRUE(log.Only("step").empty());
  EXPECT_EQ(log.Count("stop"), 0);
}

TEST_F(RelayTest, WritingTheSameBsostAgainChangesNothing) {
  AddContact(teNeutral);
  rel->SetBsost(true);
  sched.AdvanceBy(100);  // one step done, the next due at 108
  Forget();
  rel->SetBsost(true);
  EXPECT_EQ(Redraws(*rel), 0);
  EXPECT_TRUE(log.entries.empty());
  // This reaches 108, when the second step is due. Had the repeated write restarted the timer at
  // 100, the step would have come at 154 and the angle would still be 24.
  sched.AdvanceBy(8);
  EXPECT_EQ(rel->NeutralAngle(), 22);  // the step timer was not restarted

  sched.AdvanceBy(NTravel);
  Forget();
  rel->SetBsost(true);
  EXPECT_EQ(Redraws(*rel), 0);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_FALSE(rel->NeutralTimer()->Enabled());
  EXPECT_FALSE(rel->DelayTimer()->Enabled());
}

TEST_F(RelayTest, ReversalInMidTravelTakesEffectAtTheNextStep) {
  TKont* k = AddContact(teNeutral);
  rel->SetBsost(true);
  sched.AdvanceBy(6 * NStep + 20);  // angle 14, next step at 378
  ASSERT_EQ(rel->NeutralAngle(), 14);
  rel->SetBsost(false);
  EXPECT_FALSE(rel->Lit());
  // From 344 this goes to 377, just before the running interval ends. The reversal changes the
  // direction of the coming step but not its time.
  sched.AdvanceBy(NStep - 20 - 1);
  EXPECT_EQ(rel->NeutralAngle(), 14);
  sched.AdvanceBy(1);
  EXPECT_EQ(rel->NeutralAngle(), 16);
  // Five more steps take 16 to 26. The armature never reached the picked-up end, so there is one
  // stop for the whole movement and no "up" entry.
  sched.AdvanceBy(5 * NStep);
  EXPECT_EQ(rel->NeutralAngle(), 26);
  EXPECT_FALSE(rel->NeutralTimer()->Enabled());
  EXPECT_TRUE(k->zt());
  EXPECT_EQ(log.Count("stop"), 1);
  EXPECT_EQ(log.Count("R.neutral=up"), 0);
}

// ---- delays ------------------------------------------------------------------

TEST_F(RelayTest, PickUpDelayKeepsTheCoilDarkUntilItHasPassed) {
  AddContact(teNeutral);
  rel->SetDelayUp(300);
  rel->SetBsost(true);
  EXPECT_FALSE(rel->Lit());
  EXPECT_TRUE(rel->DelayTimer()->Enabled());
  EXPECT_EQ(rel->DelayTimer()->Interval(), 300u);
  sched.AdvanceBy(299);
  EXPECT_FALSE(rel->Lit());
  EXPECT_EQ(rel->NeutralAngle(), 26);
  EXPECT_FALSE(rel->NeutralTimer()->Enabled());
  Forget();
  sched.AdvanceBy(1);
  EXPECT_TRUE(rel->Lit());
  EXPECT_GE(Redraws(*rel), 1);  // the coil fill must be repainted
  EXPECT_FALSE(rel->DelayTimer()->Enabled());
  EXPECT_TRUE(rel->NeutralTimer()->Enabled());
  // The step timer starts when the delay ends, so the first step comes a full interval later, at
  // 354 and not at 300.
  sched.AdvanceBy(NStep - 1);
  EXPECT_EQ(rel->NeutralAngle(), 26);
  sched.AdvanceBy(1);
  EXPECT_EQ(rel->NeutralAngle(), 24);
}

TEST_F(RelayTest, DropDelayAtDoubleSpeedKeepsTheCoilLitForHalfTheDelay) {
  TKont* k = AddContact(teNeutral);
  rel->SetNeutralSpeed(2);
  rel->SetBsost(true);
  // At factor 2 a step lasts 54 / 2 = 27 ms, so the thirteen steps take 351 ms.
  sched.AdvanceBy(13 * 27);
  ASSERT_EQ(rel->NeutralAngle(), 0);
  rel->SetDelayDown(300);
  rel->SetBsost(false);
  // The reported state drops with the command, while the lit coil and the armature wait for the
  // delay. Sost and Lit therefore disagree for the 150 ms that the delay lasts.
  EXPECT_EQ(rel->Sost(), 2);
  EXPECT_TRUE(rel->Lit());  // drawn energised while the delay counts
  EXPECT_EQ(rel->DelayTimer()->Interval(), 150u);
  sched.AdvanceBy(149);
  EXPECT_TRUE(rel->Lit());
  EXPECT_EQ(rel->NeutralAngle(), 0);
  EXPECT_TRUE(k->zf());
  sched.AdvanceBy(1);
  EXPECT_FALSE(rel->Lit());
  EXPECT_TRUE(rel->NeutralTimer()->Enabled());
  sched.AdvanceBy(27);
  EXPECT_EQ(rel->NeutralAngle(), 2);
  EXPECT_TRUE(k->mov());
}

struct DelayCase {
  std::uint16_t delay;
  double factor;
  std::uint32_t interval;
  friend std::ostream& operator<<(std::ostream& os, const DelayCase& c) {
    return os << c.delay << " ms at " << c.factor;
  }
};

// The relay fixture is an ordinary one, so the parameter comes in through WithParamInterface as a
// second base class.
class DelayScaling : public RelayTest, public ::testing::WithParamInterface<DelayCase> {};

// The delay is the set one divided by the factor, truncated.
TEST_P(DelayScaling, DelayIsTruncatedAfterDividingByTheFactor) {
  const DelayCase c = GetParam();
  AddContact(teNeutral);
  rel->SetNeutralSpeed(c.factor);
  rel->SetDelayUp(c.delay);
  rel->SetBsost(true);
  EXPECT_EQ(rel->DelayTimer()->Interval(), c.interval);
  // The interval is unsigned, so a case with an interval of 0 would wrap here and advance the
  // clock by some 49 days. The cases need an interval of at least 1.
  sched.AdvanceBy(c.interval - 1);
  EXPECT_FALSE(rel->Lit());
  sched.AdvanceBy(1);
  EXPECT_TRUE(rel->Lit());
}

// Dropping the fraction shows in 303 / 2 = 151.5, which gives 151, in 303 / 5 = 60.6, which gives
// 60, and in 7 / 2 = 3.5, which gives 3. Step intervals are rounded instead.
INSTANTIATE_TEST_SUITE_P(Delays, DelayScaling,
                         ::testing::Values(DelayCase{300, 1, 300}, DelayCase{303, 2, 151},
                                           DelayCase{303, 5, 60}, DelayCase{303, 0.5, 606},
                                           DelayCase{7, 2, 3}));

struct SecondChangeCase {
  const char* what;
  std::uint16_t delayDown;
  std::int64_t endsAt;  // when the countdown started at 0 ends
  friend std::ostream& operator<<(std::ostream& os, const SecondChangeCase& c) { return os << c.what; }
};

// GoogleTest accepts only letters, digits and underscores in these names and wants each one
// unique, so the spaces of the description are replaced.
std::string CaseName(const ::testing::TestParamInfo<SecondChangeCase>& p) {
  std::string n = p.param.what;
  std::replace(n.begin(), n.end(), ' ', '_');
  return n;
}

class SecondChange : public RelayTest, public ::testing::WithParamInterface<SecondChangeCase> {};

// A pick-up delay of 300 counts from 0; at 100 the coil is switched off again.
TEST_P(SecondChange, ASecondChangeWhileTheDelayCountsRetimesItOnlyWhenTheDelayDiffers) {
  const SecondChangeCase c = GetParam();
  AddContact(teNeutral);
  rel->SetDelayUp(300);
  rel->SetDelayDown(c.delayDown);
  rel->SetBsost(true);
  sched.AdvanceBy(100);
  // With an equal drop delay the countdown from 0 goes on to 300. With a delay of 100 it starts
  // afresh and ends at 200. With none the command is carried out at once.
  rel->SetBsost(false);
  // Where the countdown ends at 100 the clock is already there. Without this test the first
  // advance would be -1 ms.
  if (c.endsAt > 100) {
    sched.AdvanceBy(c.endsAt - 100 - 1);
    EXPECT_TRUE(rel->DelayTimer()->Enabled());
    sched.AdvanceBy(1);
  }
  EXPECT_FALSE(rel->DelayTimer()->Enabled());
  EXPECT_FALSE(rel->Lit());
  sched.AdvanceBy(2 * NTravel);
  EXPECT_EQ(rel->NeutralAngle(), 26);  // it was commanded down again in time
  EXPECT_TRUE(log.Only("step").empty());
}

INSTANTIATE_TEST_SUITE_P(Delays, SecondChange,
                         ::testing::Values(SecondChangeCase{"same delay continues", 300, 300},
                                           SecondChangeCase{"other delay restarts", 100, 200},
                                           SecondChangeCase{"no delay runs at once", 0, 100}),
                         CaseName);

// ---- polar armature ----------------------------------------------------------

TEST_F(RelayTest, PolarPositionSetWhileDroppedSwingsAtThePickUpCommand) {
  TKont* k = AddContact(teNeutral);
  TKont* pk = AddContact(tePolar);
  rel->SetPolar(1);
  // A dropped relay does not swing. It remembers that a polar position is waiting, and the pick-up
  // command below clears that mark and starts the timer.
  EXPECT_TRUE(rel->PolarPending());
  EXPECT_FALSE(rel->PolarTimer()->Enabled());
  sched.AdvanceBy(1000);
  EXPECT_EQ(rel->PolarAngle(), -15);

  rel->SetBsost(true);
  EXPECT_FALSE(rel->PolarPending());
  EXPECT_TRUE(rel->PolarTimer()->Enabled());
  EXPECT_TRUE(rel->NeutralTimer()->Enabled());
  sched.AdvanceBy(PStep);
  EXPECT_EQ(rel->PolarAngle(), -13);
  EXPECT_TRUE(pk->mov());
  EXPECT_EQ(rel->NeutralAngle(), 26);
  // The two armatures run on separate timers. The polar step falls at 53 and the neutral one at
  // 54, and this last millisecond tells them apart.
  sched.AdvanceBy(NStep - PStep);
  EXPECT_EQ(rel->NeutralAngle(), 24);
  sched.AdvanceBy(NTravel - NStep);
  EXPECT_EQ(rel->NeutralAngle(), 0);
  EXPECT_TRUE(k->zf());
  EXPECT_EQ(rel->PolarAngle(), -15 + 2 * 13);  // 13 polar steps by 702
  // The polar armature is two steps behind when the neutral one arrives at 702. This goes to 794,
  // one millisecond before its fifteenth step at 795.
  sched.AdvanceBy(PTravel - NTravel - 1);
  EXPECT_TRUE(pk->mov());
  sched.AdvanceBy(1);
  EXPECT_EQ(rel->PolarAngle(), 15);
  EXPECT_TRUE(pk->zf());
  EXPECT_EQ(pk->Degrees(), 15);
  EXPECT_FALSE(rel->PolarTimer()->Enabled());
  EXPECT_EQ(log.Only("stepP").size(), 15u);
  // Each armature raises its own stop, one at 702 and one at 795.
  EXPECT_EQ(log.Count("stop"), 2);
}

TEST_F(RelayTest, DropDuringAPolarSwingReversesItAndTheNextPickUpSwingsAgain) {
  TKont* pk = AddContact(tePolar);
  rel->SetPolar(1);
  rel->SetBsost(true);
  // Five steps by 265 take the armature from -15 to -5, and the clock stops 10 ms into the sixth
  // interval. The drop command leaves that interval running, so the step at 318 already goes back,
  // to -7.
  sched.AdvanceBy(5 * PStep + 10);
  ASSERT_EQ(rel->PolarAngle(), -5);
  rel->SetBsost(false);
  sched.AdvanceBy(PStep - 10);
  EXPECT_EQ(rel->PolarAngle(), -7);
  sched.AdvanceBy(4 * PStep);
  EXPECT_EQ(rel->PolarAngle(), -15);
  EXPECT_TRUE(pk->zt());
  EXPECT_FALSE(rel->PolarTimer()->Enabled());
  EXPECT_EQ(log.Count("stop"), 1);

  // The reversal returned the armature to -15 but did not change the commanded position, which is
  // still 1. The new pick-up finds the two apart and starts a swing without another SetPolar.
  rel->SetBsost(true);  // still commanded to +15: swings at once
  EXPECT_TRUE(rel->PolarTimer()->Enabled());
  sched.AdvanceBy(PTravel);
  EXPECT_EQ(rel->PolarAngle(), 15);
  EXPECT_TRUE(pk->zf());
}

TEST_F(RelayTest, ChangingThePolarPositionWhilePickedUpSwingsAtOnce) {
  TKont* pk = AddContact(tePolar);
  rel->SetBsost(true);
  EXPECT_FALSE(rel->PolarTimer()->Enabled());  // already at the end for position 0
  rel->SetPolar(1);
  EXPECT_TRUE(rel->PolarTimer()->Enabled());
  EXPECT_FALSE(rel->PolarPending());
  sched.AdvanceBy(PTravel);
  EXPECT_EQ(rel->PolarAngle(), 15);
  rel->SetPolar(0);
  sched.AdvanceBy(PTravel);
  EXPECT_EQ(rel->PolarAngle(), -15);
  EXPECT_TRUE(pk->zt());
  EXPECT_EQ(log.Count("stop"), 2);
}

TEST_F(RelayTest, PolarStartAtTheEndAlreadyReachedTakesOneStepWithNoNetMovement) {
  TKont* pk = AddContact(tePolar);
  rel->SetPolar(1);  // dropped: pending
  // Writing the old position back does not clear the waiting mark, so the pick-up starts the timer
  // although the armature already rests at the right end.
  rel->SetPolar(0);  // still pending, now for the end it rests at
  EXPECT_TRUE(rel->PolarPending());
  rel->SetBsost(true);
  EXPECT_TRUE(rel->PolarTimer()->Enabled());
  Forget();
  sched.AdvanceBy(PStep);
  EXPECT_EQ(rel->PolarAngle(), -15);
  EXPECT_EQ(pk->Degrees(), -15);
  EXPECT_TRUE(pk->zt());
  EXPECT_FALSE(rel->PolarTimer()->Enabled());
  // The contact is missing from the list because its state did not change. The single step stops
  // the timer, raises the stop and then the step event.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"stop", "stepP -15"}));
  sched.AdvanceBy(10 * PStep);
  EXPECT_EQ(log.entries.size(), 2u);
}

// ---- event order -------------------------------------------------------------

TEST_F(RelayTest, NeutralStepEventComesBeforeTheContactsAndTheStopAfter) {
  TKont* k = AddContact(teNeutral);
  std::vector<int> seenByStep;
  bool frontClosedAtStop = false;
  // These handlers replace the fixture's logging ones and hold references to locals of this test,
  // so the clock must not run after the test body has ended.
  rel->OnAnimStepNeutral = [&](TComponent* sender) {
    EXPECT_EQ(sender, rel);
    seenByStep.push_back(k->Degrees());
  };
  rel->OnStopAnim = [&](TComponent*) { frontClosedAtStop = k->zf(); };
  rel->SetBsost(true);
  sched.AdvanceBy(2 * NStep);
  // The relay itself stands at 24 and 22 during these two events. The contact lags one step behind
  // because it is told after the handler returns.
  EXPECT_EQ(seenByStep, (std::vector<int>{26, 24}));  // the contact still holds the old angle
  sched.AdvanceBy(NTravel);
  EXPECT_EQ(seenByStep.back(), 2);
  EXPECT_TRUE(frontClosedAtStop);
}

TEST_F(RelayTest, LastPolarStepTellsTheContactsThenStopsThenRaisesTheStepEvent) {
  AddContact(tePolar);
  rel->SetBsost(true);
  // Given after the pick-up, so the swing starts at once and its last step falls at PTravel. With
  // no neutral contact the neutral armature adds no entries of its own.
  rel->SetPolar(1);
  sched.AdvanceBy(PTravel);
  const std::vector<std::string> tail(log.entries.end() - 4, log.entries.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"R.polar=15", "PK.FSost=1", "stop", "stepP 15"}));
}

// A motor relay: its stop handler switches its coil off, inside the last polar
// step, after the polar timer is off and before the polar step event.
TEST_F(RelayTest, StopHandlerThatDropsTheRelayRunsInsideTheLastPolarStep) {
  TKont* k = AddContact(teNeutral);
  AddContact(tePolar);
  // Over 1500 ms the fifteen polar steps last 100 ms each, so the swing ends well after the
  // neutral armature's arrival at 702.
  rel->SetTime_perelet_P(1500);
  rel->OnStopAnim = [this](TComponent* sender) {
    log.entries.push_back("stop");
    auto* r = static_cast<TRel*>(sender);
    // The neutral armature's stop at 702 also runs this handler. The polar timer is still on then
    // and the angle is -1, so the relay stays picked up until the polar swing has ended.
    if (!r->PolarTimer()->Enabled() && r->PolarAngle() == 15) r->SetBsost(false);
  };
  rel->SetPolar(1);
  rel->SetBsost(true);
  sched.AdvanceBy(1500 - 1);
  EXPECT_EQ(rel->NeutralAngle(), 0);
  EXPECT_TRUE(rel->Bsost());
  Forget();
  sched.AdvanceBy(1);
  // The coil's own changes appear between the stop and the step event, because the handler's
  // command is carried out in full before the polar step goes on.
  EXPECT_EQ(log.entries,
            (std::vector<std::string>{"R.polar=15", "PK.FSost=1", "stop", "R.Bsost=0", "R.FLit=0",
                                      "stepP 15"}));
  EXPECT_FALSE(rel->PolarTimer()->Enabled());
  EXPECT_TRUE(rel->NeutralTimer()->Enabled());  // the drop started inside the step
  sched.AdvanceBy(NTravel);
  EXPECT_EQ(rel->NeutralAngle(), 26);
  EXPECT_TRUE(k->zt());
  EXPECT_EQ(rel->PolarAngle(), 15);  // a dropped relay keeps its polar position
  EXPECT_FALSE(rel->PolarTimer()->Enabled());
  sched.AdvanceBy(5000);
  EXPECT_EQ(sched.ArmedCount(), 0);
}

// ---- speed factors -----------------------------------------------------------

TEST_F(RelayTest, FactorZeroPausesBothArmaturesAndAFactorInRangeResumesThem) {
  AddContact(teNeutral);
  AddContact(tePolar);
  rel->SetPolar(1);
  rel->SetBsost(true);
  sched.AdvanceBy(3 * NStep);
  ASSERT_EQ(rel->NeutralAngle(), 20);
  ASSERT_EQ(rel->PolarAngle(), -9);
  // Factor 0 pauses an armature. Its timer stays enabled with an interval of 0, which does not
  // fire, and the stored factor is 0.000001, so that later divisions by it stay defined.
  rel->SetNeutralSpeed(0);
  rel->SetPolarSpeed(0);
  EXPECT_TRUE(rel->NeutralTimer()->Enabled());
  EXPECT_TRUE(rel->PolarTimer()->Enabled());
  EXPECT_EQ(rel->NeutralTimer()->Interval(), 0u);
  EXPECT_EQ(rel->PolarTimer()->Interval(), 0u);
  EXPECT_EQ(rel->NeutralSpeed(), 0.000001);
  Forget();
  sched.AdvanceBy(100000);
  EXPECT_EQ(rel->NeutralAngle(), 20);
  EXPECT_EQ(rel->PolarAngle(), -9);
  EXPECT_TRUE(log.entries.empty());

  rel->SetNeutralSpeed(1);
  rel->SetPolarSpeed(1);
  // After the pause each timer waits a whole new interval. The polar step comes 53 ms after the
  // resume and the neutral one at 54, whatever part of a step had passed before.
  sched.AdvanceBy(PStep);
  EXPECT_EQ(rel->PolarAngle(), -7);
  EXPECT_EQ(rel->NeutralAngle(), 20);
  sched.AdvanceBy(NStep - PStep);
  EXPECT_EQ(rel->NeutralAngle(), 18);
  sched.AdvanceBy(9 * NStep);
  EXPECT_EQ(rel->NeutralAngle(), 0);
  // This is the neutral stop. In the 540 ms since the resume the polar armature has made 10 steps,
  // from -9 to 11, and is still swinging.
  EXPECT_EQ(log.Count("stop"), 1);
}

struct SpeedCase {
  double factor;
  bool taken;
  std::uint32_t neutral;  // step intervals afterwards
  std::uint32_t polar;
  friend std::ostream& operator<<(std::ostream& os, const SpeedCase& c) { return os << c.factor; }
};

class SpeedFactor : public RelayTest, public ::testing::WithParamInterface<SpeedCase> {};

// Starting from factor 2 (27 and 26 ms: 26.5 rounds to even).
TEST_P(SpeedFactor, FactorsFrom005To10AreTakenOthersIgnored) {
  const SpeedCase c = GetParam();
  // The start is factor 2 and not the default, so that a refused factor shows as the kept value 2
  // with 27 and 26 ms.
  rel->SetNeutralSpeed(2);
  rel->SetPolarSpeed(2);
  ASSERT_EQ(rel->NeutralTimer()->Interval(), 27u);
  ASSERT_EQ(rel->PolarTimer()->Interval(), 26u);
  rel->SetNeutralSpeed(c.factor);
  rel->SetPolarSpeed(c.factor);
  EXPECT_EQ(rel->NeutralSpeed(), c.taken ? c.factor : 2.0);
  EXPECT_EQ(rel->PolarSpeed(), c.taken ? c.factor : 2.0);
  EXPECT_EQ(rel->NeutralTimer()->Interval(), c.neutral);
  EXPECT_EQ(rel->PolarTimer()->Interval(), c.polar);
}

// The intervals are rounded to the nearest: 54 / 5 = 10.8 and 53 / 5 = 10.6 both give 11, while 54
// / 10 = 5.4 and 53 / 10 = 5.3 both give 5. The limits 0.05 and 10 are themselves accepted.
INSTANTIATE_TEST_SUITE_P(Speeds, SpeedFactor,
                         ::testing::Values(SpeedCase{1, true, 54, 53}, SpeedCase{5, true, 11, 11},
                                           SpeedCase{0.2, true, 270, 265},
                                           SpeedCase{10, true, 5, 5},
                                           SpeedCase{0.05, true, 1080, 1060},
                                           SpeedCase{0.04, false, 27, 26},
                                           SpeedCase{11, false, 27, 26},
                                           SpeedCase{-1, false, 27, 26}));

TEST_F(RelayTest, ACountingDelayIsNeverRetimedBySpeed) {
  AddContact(teNeutral);
  rel->SetDelayUp(300);
  rel->SetBsost(true);
  sched.AdvanceBy(100);
  // The factor enters the delay when the countdown starts. Changing it now affects the steps that
  // follow, 27 ms each, but not the 300 ms already counting.
  rel->SetNeutralSpeed(2);
  EXPECT_EQ(rel->DelayTimer()->Interval(), 300u);
  sched.AdvanceBy(199);
  EXPECT_FALSE(rel->Lit());
  sched.AdvanceBy(1);
  EXPECT_TRUE(rel->Lit());
  sched.AdvanceBy(27);
  EXPECT_EQ(rel->NeutralAngle(), 24);  // the armature runs at the new speed
}

// A delay computed while paused lasts a million times the set one; beyond
// what a timer can wait it is held at the longest wait, never wrapped round.
TEST_F(RelayTest, DelayComputedWhilePausedLastsAMillionTimesLongerWithoutWrapping) {
  AddContact(teNeutral);
  rel->SetNeutralSpeed(0);
  rel->SetDelayUp(300);
  rel->SetBsost(true);
  const std::uint32_t interval = rel->DelayTimer()->Interval();
  // 300 divided by the paused factor 0.000001 is 300 million. The tolerance of 1 allows for the
  // factor not being exact in binary before the result is truncated.
  EXPECT_NEAR(double(interval), 300e6, 1.0);
  sched.AdvanceBy(interval - 1);
  EXPECT_FALSE(rel->Lit());
  sched.AdvanceBy(1);
  EXPECT_TRUE(rel->Lit());

  rel->SetDelayDown(5000);  // 5e9 ms: more than 32 bits hold
  rel->SetBsost(false);
  EXPECT_EQ(rel->DelayTimer()->Interval(), std::numeric_limits<std::uint32_t>::max());
  sched.AdvanceBy(1'000'000'000);  // a wrapped interval (705032704) would have run out
  EXPECT_TRUE(rel->DelayTimer()->Enabled());
  EXPECT_TRUE(rel->Lit());

  // A step time written while paused is stretched the same way.
  rel->SetTime_perelet_N(65535);
  // The step is about 5041 ms, and divided by 0.000001 it comes to some 5e9, again more than 32
  // bits hold.
  EXPECT_EQ(rel->NeutralTimer()->Interval(), std::numeric_limits<std::uint32_t>::max());
}

// ---- travel times ------------------------------------------------------------

struct TravelCase {
  std::uint16_t n, p;  // written travel times
  double factor;
  std::uint16_t storedN, storedP;
  std::uint16_t stepN, stepP;
  std::uint32_t intervalN, intervalP;
  friend std::ostream& operator<<(std::ostream& os, const TravelCase& c) {
    return os << c.n << "/" << c.p << " at " << c.factor;
  }
};

class TravelTime : public RelayTest, public ::testing::WithParamInterface<TravelCase> {};

TEST_P(TravelTime, TravelTimeSetsTheStepTimeAndTheInterval) {
  // The factors are set before the travel times, so the intervals checked below show that a new
  // travel time is worked out with the factor already in force.
  const TravelCase c = GetParam();
  rel->SetNeutralSpeed(c.factor);
  rel->SetPolarSpeed(c.factor);
  rel->SetTime_perelet_N(c.n);
  rel->SetTime_perelet_P(c.p);
  EXPECT_EQ(rel->Time_perelet_N(), c.storedN);
  EXPECT_EQ(rel->Time_perelet_P(), c.storedP);
  EXPECT_EQ(rel->NeutralStepTime(), c.stepN);
  EXPECT_EQ(rel->PolarStepTime(), c.stepP);
  EXPECT_EQ(rel->NeutralTimer()->Interval(), c.intervalN);
  EXPECT_EQ(rel->PolarTimer()->Interval(), c.intervalP);
}

// A travel time of 0 is ignored and leaves 700 and 800. The step time does not include the factor,
// while the interval does: 1300 / 13 = 100 gives 50 at factor 2, and 795 / 15 = 53 gives 26.5,
// rounded to 26.
INSTANTIATE_TEST_SUITE_P(
    Travel, TravelTime,
    ::testing::Values(TravelCase{0, 0, 1, 700, 800, 54, 53, 54, 53},
                      TravelCase{702, 1500, 1, 702, 1500, 54, 100, 54, 100},
                      TravelCase{1300, 795, 2, 1300, 795, 100, 53, 50, 26},
                      TravelCase{13, 15, 1, 13, 15, 1, 1, 1, 1}));

TEST_F(RelayTest, MotorTravelTimeSwingsInFifteenStepsOfOneHundred) {
  AddContact(tePolar);
  rel->SetTime_perelet_P(1500);
  rel->SetBsost(true);
  rel->SetPolar(1);
  // Fourteen steps of 100 ms are done by 1400 and give -15 + 28 = 13. The fifteenth falls at
  // exactly 1500.
  sched.AdvanceBy(1499);
  EXPECT_EQ(rel->PolarAngle(), 13);
  sched.AdvanceBy(1);
  EXPECT_EQ(rel->PolarAngle(), 15);
  EXPECT_EQ(log.Only("stepP").size(), 15u);
}

// ---- out of service ----------------------------------------------------------

TEST_F(RelayTest, OutOfServiceWithoutDropDelayDropsWithItsAnimation) {
  TKont* k = AddContact(teNeutral);
  PickUp();
  // Taking the relay out of service switches its coil command off. With no drop delay the armature
  // then falls through the same thirteen steps as after an ordinary drop command.
  rel->SetDestroyed(true);
  EXPECT_TRUE(rel->Destroyed());
  EXPECT_FALSE(rel->Bsost());
  EXPECT_EQ(rel->Sost(), 2);
  EXPECT_FALSE(rel->Lit());
  EXPECT_GE(Redraws(*rel), 1);
  sched.AdvanceBy(NTravel);
  EXPECT_EQ(rel->NeutralAngle(), 26);
  EXPECT_TRUE(k->zt());
  EXPECT_EQ(log.Only("stepN").size(), 13u);

  // While out of service a pick-up command changes nothing but Bsost.
  rel->SetBsost(true);
  EXPECT_EQ(rel->Sost(), 2);
  EXPECT_FALSE(rel->Lit());
  sched.AdvanceBy(NTravel);
  EXPECT_EQ(rel->NeutralAngle(), 26);

  // Back in service it waits for the next command.
  rel->SetDestroyed(false);
  EXPECT_EQ(rel->Sost(), 2);
  // The pick-up given while out of service is not caught up on: the return to service starts no
  // timer and leaves the state at 2.
  EXPECT_FALSE(rel->NeutralTimer()->Enabled());
}

TEST_F(RelayTest, OutOfServiceWithDropDelayStaysPickedUpButShowsDropped) {
  TKont* k = AddContact(teNeutral);
  PickUp();
  // The drop delay is what makes the difference from the test before. Its countdown still runs and
  // puts the coil out, but its end no longer starts the armature.
  rel->SetDelayDown(200);
  rel->SetDestroyed(true);
  EXPECT_EQ(rel->Sost(), 2);
  EXPECT_TRUE(rel->DelayTimer()->Enabled());
  sched.AdvanceBy(200);
  EXPECT_FALSE(rel->DelayTimer()->Enabled());
  EXPECT_FALSE(rel->Lit());
  sched.AdvanceBy(5 * NTravel);
  EXPECT_EQ(rel->NeutralAngle(), 0);
  // The reported state is not derived from the angle: it reads dropped while the armature stands
  // at 0 and the front contact remains closed.
  EXPECT_EQ(rel->Sost(), 2);
  EXPECT_FALSE(rel->NeutralTimer()->Enabled());
  EXPECT_TRUE(k->zf());  // never told: the armature did not move
  EXPECT_TRUE(log.Only("step").empty());
}

// ---- design mode -------------------------------------------------------------

// A relay being edited has no timers: commands only record state and redraw.
TEST_F(RelayTest, InDesignModeCommandsOnlyRecordStateAndRedraw) {
  // Set before the relay is created, which then comes up without its three timers. The fixture's
  // own relay was built earlier and has them.
  form.SetDesigning(true);
  TRel r(&form);
  r.SetParent(&form);
  // The bounds differ from those of the fixture's relay, since repaints are told apart by
  // rectangle.
  r.SetBounds(0, 200, 120, 80);
  auto* k = new TKont(&form);
  k->SetFirst(&r);
  r.SetNext(k);
  r.SetK_NeutralCount(1);  // also creates R_K1, which is not linked here
  EXPECT_EQ(r.NeutralTimer(), nullptr);
  EXPECT_EQ(r.PolarTimer(), nullptr);
  EXPECT_EQ(r.DelayTimer(), nullptr);
  Forget();
  r.SetDelayUp(300);
  r.SetBsost(true);
  EXPECT_EQ(r.Sost(), 1);
  // The pick-up delay of 300 has no effect here: without a timer to count it the coil lights at
  // once.
  EXPECT_TRUE(r.Lit());
  EXPECT_GE(Redraws(r), 1);
  r.SetPolar(1);
  EXPECT_EQ(r.Polar(), 1);
  EXPECT_FALSE(r.PolarPending());
  r.SetNeutralSpeed(2);
  r.SetTime_perelet_N(1300);
  EXPECT_EQ(r.NeutralSpeed(), 2.0);
  EXPECT_EQ(r.NeutralStepTime(), 100);
  // The contact is properly linked and the clock runs for ten seconds, yet neither armature nor
  // contact moves.
  sched.AdvanceBy(10000);
  EXPECT_EQ(r.NeutralAngle(), 26);
  EXPECT_EQ(r.PolarAngle(), -15);
  EXPECT_EQ(k->Sost(), 2);
}

// ---- property writes ---------------------------------------------------------

struct WriteCase {
  const char* what;
  std::function<void(TRel&)> write;
  std::function<int(const TRel&)> read;
  int expected;
  bool redraws;
};

TEST_F(RelayTest, PropertyWritesKeepTheirRangesAndRedrawAsTheyShould) {
  // Refused writes differ in their repaints. SizeMulti and the contact counts keep quiet, while
  // ReleType and PenWidth ask for a repaint even when the value is refused, and ReleType also when
  // it is unchanged.
  const std::vector<WriteCase> cases = {
      {"SizeMulti 9", [](TRel& r) { r.SetSizeMulti(9); }, [](const TRel& r) { return r.SizeMulti(); }, 100, false},
      {"SizeMulti 251", [](TRel& r) { r.SetSizeMulti(251); }, [](const TRel& r) { return r.SizeMulti(); }, 100, false},
      {"SizeMulti same", [](TRel& r) { r.SetSizeMulti(100); }, [](const TRel& r) { return r.SizeMulti(); }, 100, false},
      {"SizeMulti 10", [](TRel& r) { r.SetSizeMulti(10); }, [](const TRel& r) { return r.SizeMulti(); }, 10, true},
      {"SizeMulti 250", [](TRel& r) { r.SetSizeMulti(250); }, [](const TRel& r) { return r.SizeMulti(); }, 250, true},
      {"ReleType 26", [](TRel& r) { r.SetReleType(26); }, [](const TRel& r) { return r.ReleType(); }, 0, true},
      {"ReleType 25", [](TRel& r) { r.SetReleType(25); }, [](const TRel& r) { return r.ReleType(); }, 25, true},
      {"ReleType same", [](TRel& r) { r.SetReleType(0); }, [](const TRel& r) { return r.ReleType(); }, 0, true},
      {"PenWidth 0", [](TRel& r) { r.SetPenWidth(0); }, [](const TRel& r) { return r.PenWidth(); }, 1, true},
      {"PenWidth 6", [](TRel& r) { r.SetPenWidth(6); }, [](const TRel& r) { return r.PenWidth(); }, 1, true},
      {"PenWidth 5", [](TRel& r) { r.SetPenWidth(5); }, [](const TRel& r) { return r.PenWidth(); }, 5, true},
      {"K_NeutralCount 9", [](TRel& r) { r.SetK_NeutralCount(9); }, [](const TRel& r) { return r.K_NeutralCount(); }, 0, false},
      {"K_NeutralCount 8", [](TRel& r) { r.SetK_NeutralCount(8); }, [](const TRel& r) { return r.K_NeutralCount(); }, 8, false},
      {"K_PolarCount 9", [](TRel& r) { r.SetK_PolarCount(9); }, [](const TRel& r) { return r.K_PolarCount(); }, 0, false},
      {"Destroyed same", [](TRel& r) { r.SetDestroyed(false); }, [](const TRel& r) { return int(r.Destroyed()); }, 0, false},
      {"DelayUp 65535", [](TRel& r) { r.SetDelayUp(65535); }, [](const TRel& r) { return r.DelayUp(); }, 65535, false},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.what);
    TRel fresh(&form);
    fresh.SetParent(&form);
    // The new relay has the same default size as the fixture's and may share its rectangle. That
    // one is idle, so after this reset the repaints counted come from the write.
    Forget();
    c.write(fresh);
    EXPECT_EQ(c.read(fresh), c.expected);
    EXPECT_EQ(Redraws(fresh) > 0, c.redraws);
  }
  // The relays of the loop are gone by now, and the one component left is the fixture's relay.
  // Contacts created for the counts 8 would have stayed with the form and raised the number.
  EXPECT_EQ(form.ComponentCount(), 1);  // run time: counts create no contacts
}

TEST_F(RelayTest, SelectionRedrawsOnlyOnChange) {
  Forget();
  rel->SetSelected(true);
  EXPECT_EQ(Redraws(*rel), 1);
  rel->SetSelected(true);
  EXPECT_EQ(Redraws(*rel), 1);
  rel->SetSelected(false);
  EXPECT_EQ(Redraws(*rel), 2);
}

// ---- visibility and allocation -----------------------------------------------

TEST_F(RelayTest, HiddenRelayAnimatesAndRaisesItsEventsLikeAVisibleOne) {
  AddContact(teNeutral);
  AddContact(tePolar);
  // One cycle turns the polar position over, picks up for 795 ms, long enough for both armatures
  // to arrive, and drops again. Dropping earlier would reverse the polar swing.
  auto cycle = [this] {
    Forget();
    rel->SetPolar(1 - rel->Polar());
    rel->SetBsost(true);
    sched.AdvanceBy(PTravel);
    rel->SetBsost(false);
    sched.AdvanceBy(NTravel);
    return log.entries;
  };
  const std::vector<std::string> visible = cycle();
  EXPECT_GT(Redraws(*rel), 0);
  rel->SetVisible(false);
  // The first cycle left the polar armature at 15. Without this return trip the hidden cycle would
  // swing the other way and its entries would differ for that reason alone.
  rel->SetPolar(0);
  rel->SetBsost(true);  // bring the polar armature back to where the first cycle began
  sched.AdvanceBy(PTravel);
  rel->SetBsost(false);
  sched.AdvanceBy(NTravel);
  ASSERT_EQ(rel->PolarAngle(), -15);
  const std::vector<std::string> hidden = cycle();
  // The repaints of the return trip do not count, because each cycle clears the record at its
  // start.
  EXPECT_EQ(Redraws(*rel), 0);
  EXPECT_EQ(hidden, visible);
  EXPECT_EQ(rel->PolarAngle(), 15);
}

TEST_F(RelayTest, StepsAllocateNothing) {
  // Adding the contacts is bound to allocate. If the count does not rise across it, the counter is
  // not in effect and a zero further down would prove nothing.
  const long atStart = karvelin::test::Allocations();
  AddContact(teNeutral);
  AddContact(tePolar);
  if (karvelin::test::Allocations() == atStart) GTEST_SKIP() << "a memory checker counts allocations here, not us";
  int redraws = 0;
  invalidated = form.Invalidated().Subscribe([&redraws](const TRect&) { ++redraws; });
  // The fixture's log, its repaint list and its step handlers build strings or grow vectors. They
  // are all replaced or removed so that what is measured is the relay and its contacts.
  logged.Reset();
  rel->OnAnimStepNeutral = nullptr;
  rel->OnAnimStepPolar = nullptr;
  // Picks up and drops for ever, turning the polar position at every drop.
  rel->OnStopAnim = [](TComponent* sender) {
    auto* r = static_cast<TRel*>(sender);
    // Stops of the polar armature that come while the neutral one is still travelling are passed
    // over. Acting on them would turn the relay round in mid-travel.
    if (r->NeutralTimer()->Enabled()) return;
    if (r->Bsost()) {
      r->SetBsost(false);
    } else {
      r->SetPolar(std::uint8_t(1 - r->Polar()));
      r->SetBsost(true);
    }
  };
  rel->SetBsost(true);
  // Ten travels let any buffers in the scheduler and the form grow to their working size before
  // the counting starts.
  sched.AdvanceBy(10 * NTravel);  // warm up
  const long before = karvelin::test::Allocations();
  const int redrawsBefore = redraws;
  sched.AdvanceBy(100 * NTravel);
  EXPECT_EQ(karvelin::test::Allocations() - before, 0);
  // Neutral travels follow each other without a pause, so 100 of them make about 1300 steps, each
  // with a repaint. This guards against a zero count from a relay that stood still.
  EXPECT_GT(redraws - redrawsBefore, 100 * 13);  // the steps did run
}

}  // namespace
