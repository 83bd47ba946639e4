// The contact: how it follows its relay's armatures, what it reports, and
// when it asks to be repainted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Kont.h"
#include "ReleSE.h"
#include "TForm.h"
#include "TScheduler.h"

using namespace karvelin;

namespace {

// Counts the "FSost" changes of contacts.
class SostLog : public TChangeObserver {
 public:
  std::vector<long long> values;
  void Changed(const TComponent& c, std::string_view property, const TPropValue& value) override {
    // The property name is tested first because std::get throws when the variant holds another
    // alternative, and other properties may carry a bool or text. The cast then leaves out
    // components that are not contacts.
    if (property == "FSost" && dynamic_cast<const TKont*>(&c)) values.push_back(std::get<long long>(value));
  }
};

// The state a contact reports.
struct Reading {
  int sost;
  bool zf, zt, mov;
  friend bool operator==(const Reading&, const Reading&) = default;
};
std::ostream& operator<<(std::ostream& os, const Reading& r) {
  return os << "{sost " << r.sost << " zf " << r.zf << " zt " << r.zt << " mov " << r.mov << "}";
}
Reading Read(const TKont& k) { return {k.Sost(), k.zf(), k.zt(), k.mov()}; }

const Reading BackClosed{2, false, true, false};
const Reading FrontClosed{1, true, false, false};
const Reading Moving{0, false, false, true};

// A relay with one neutral contact, wired as a saved layout wires them.
class ContactTest : public ::testing::Test {
 protected:
  ContactTest() {
    told = form.Changes().Subscribe(changes);
    // A repaint counts when its rectangle equals Where, whichever control asked for it. Another
    // control placed on the same rectangle adds to the count unless it stays idle.
    invalidated = form.Invalidated().Subscribe([this](const TRect& r) {
      if (r == Where) ++redraws;
    });
    rel = new TRel(&form);
    rel->SetParent(&form);
    k = new TKont(&form);
    k->SetParent(&form);
    k->SetBounds(Where.Left, Where.Top, Where.Width(), Where.Height());
    k->SetFirst(rel);
    // A new contact stands at 0 degrees while the dropped relay's armature stands at 26, so the
    // contact is given the dropped angle by hand to make the two agree before the first step.
    k->SetDegrees(NeutralTravel);
    rel->SetNext(k);
    rel->SetK_NeutralCount(1);
    // Placing and wiring the contact may ask for repaints too. Clearing the count last lets each
    // test start from zero.
    redraws = 0;
  }

  // Where the contacts whose redraws are counted lie.
  static constexpr TRect Where = TRect::FromBounds(200, 0, 140, 90);

  // Declaration order matters here: members are destroyed in reverse, so the subscriptions end
  // before the form, and the form goes before the scheduler it points to and the log it reports
  // to.
  SostLog changes;
  TScheduler sched;
  TForm form{nullptr, &sched};
  TRel* rel = nullptr;
  TKont* k = nullptr;
  int redraws = 0;
  TSubscription told;
  TSubscription invalidated;
};

TEST_F(ContactTest, NewContactReadsBackClosed) {
  TKont fresh(&form);
  EXPECT_EQ(Read(fresh), BackClosed);
  EXPECT_EQ(fresh.Degrees(), 0);
  EXPECT_EQ(fresh.Width(), 140);
  EXPECT_EQ(fresh.Height(), 90);
  EXPECT_EQ(fresh.Side(), sLeftTop);
  EXPECT_EQ(fresh.TypeK(), aUsual);
  EXPECT_EQ(fresh.TypeEl(), teNeutral);
  EXPECT_EQ(fresh.SizeMulti(), 100);
  EXPECT_EQ(fresh.PenWidth(), 1);
  EXPECT_FALSE(fresh.Destroyed());
  EXPECT_FALSE(fresh.Selected());
  EXPECT_EQ(fresh.First(), nullptr);
  EXPECT_EQ(fresh.Next(), nullptr);
  EXPECT_EQ(fresh.Next2(), nullptr);
}

// The armature goes from 26 to 0 in 13 steps of 2 degrees, one every 54 ms. Step 1 gives 24, step
// 12 gives 2 and still reads moving, and step 13 gives 0 and the front closed state.
TEST_F(ContactTest, NeutralContactMovesWithTheArmatureAndClosesInFrontAtPickUp) {
  rel->SetBsost(true);
  sched.AdvanceBy(54);
  EXPECT_EQ(k->Degrees(), 24);
  EXPECT_EQ(Read(*k), Moving);
  EXPECT_EQ(redraws, 1);
  sched.AdvanceBy(11 * 54);
  EXPECT_EQ(k->Degrees(), 2);
  EXPECT_EQ(Read(*k), Moving);
  sched.AdvanceBy(54);
  EXPECT_EQ(k->Degrees(), 0);
  EXPECT_EQ(Read(*k), FrontClosed);
  EXPECT_EQ(redraws, 13);  // one per step
}

// The end state follows the coil command: a drop-out delay that counts while
// the armature completes a pick-up leaves the contact back closed at 0.
TEST_F(ContactTest, ReachingThePickedUpEndWhileTheCoilIsOffReadsBackClosed) {
  rel->SetBsost(true);
  // Eleven steps leave the armature at 4 at 594 ms. The 300 ms drop-out delay would end at 894, so
  // the last two steps, at 648 and 702, still run upwards and reach 0 with the coil already
  // commanded off.
  sched.AdvanceBy(11 * 54);
  rel->SetDelayDown(300);
  rel->SetBsost(false);
  sched.AdvanceBy(2 * 54);
  ASSERT_EQ(rel->NeutralAngle(), 0);
  EXPECT_EQ(k->Degrees(), 0);
  EXPECT_EQ(Read(*k), BackClosed);
}

struct PolarCase {
  std::int8_t degrees;
  std::uint8_t direction;
  Reading expected;
};

std::ostream& operator<<(std::ostream& os, const PolarCase& c) {
  return os << int(c.degrees) << " dir " << int(c.direction);
}

class PolarFollow : public ::testing::TestWithParam<PolarCase> {};

// A contact without a relay keeps the angle it was given, so the end rule of
// a polar step can be read directly.
TEST_P(PolarFollow, EndsReadByTheStepsDirectionAnythingElseMoving) {
  const PolarCase c = GetParam();
  TScheduler sched;
  TForm form(nullptr, &sched);
  TKont pk(&form);
  pk.SetTypeEl(tePolar);
  pk.SetDegrees(c.degrees);
  // The direction is passed in as a relay would pass it. With no relay to read an angle from, the
  // contact's degrees stay as set, which the last check confirms.
  pk.FollowPolar(c.direction);
  EXPECT_EQ(Read(pk), c.expected);
  EXPECT_EQ(pk.Degrees(), c.degrees);
}

// An end needs both the angle and the direction to match: 15 with direction 1, or -15 with
// direction 0. One step short of an end, at 13 or -13, is still moving.
INSTANTIATE_TEST_SUITE_P(Polar, PolarFollow,
                         ::testing::Values(PolarCase{15, 1, FrontClosed},
                                           PolarCase{-15, 0, BackClosed},
                                           PolarCase{13, 1, Moving}, PolarCase{13, 0, Moving},
                                           PolarCase{-13, 0, Moving}, PolarCase{1, 1, Moving}));

TEST_F(ContactTest, PolarContactTakesItsRelaysPolarAngle) {
  TKont* pk = new TKont(&form);
  pk->SetTypeEl(tePolar);
  pk->SetDegrees(-std::int8_t(PolarTravel));
  pk->SetFirst(rel);
  rel->SetNext2(pk);
  rel->SetK_PolarCount(1);
  rel->SetBsost(true);
  // The position is changed after the pick-up command so that the swing starts at once. While the
  // relay is dropped, the change would wait for the next pick-up.
  rel->SetPolar(1);
  sched.AdvanceBy(53);
  EXPECT_EQ(pk->Degrees(), -13);
  EXPECT_EQ(Read(*pk), Moving);
  // One step is done, so 14 more make 15 steps of 2 degrees, from -15 to 15.
  sched.AdvanceBy(14 * 53);
  EXPECT_EQ(pk->Degrees(), 15);
  EXPECT_EQ(Read(*pk), FrontClosed);
  rel->SetPolar(0);
  sched.AdvanceBy(15 * 53);
  EXPECT_EQ(pk->Degrees(), -15);
  EXPECT_EQ(Read(*pk), BackClosed);
}

TEST_F(ContactTest, OutOfServiceContactIsFrozenUntilBackInService) {
  rel->SetBsost(true);
  sched.AdvanceBy(3 * 54);
  ASSERT_EQ(k->Degrees(), 20);
  k->SetDestroyed(true);
  EXPECT_EQ(redraws, 3);  // no redraw for the flag itself
  // The relay's armature carries on from 20 to 0 without its contact, which keeps both its angle
  // and its moving state.
  sched.AdvanceBy(10 * 54);
  ASSERT_EQ(rel->NeutralAngle(), 0);
  EXPECT_EQ(k->Degrees(), 20);
  EXPECT_EQ(Read(*k), Moving);
  EXPECT_EQ(redraws, 3);

  k->SetDestroyed(false);
  rel->SetBsost(false);
  sched.AdvanceBy(54);
  // The contact takes over the armature's angle instead of adding a step to its own, so it jumps
  // from 20 straight to 2 on the first step after its return.
  EXPECT_EQ(k->Degrees(), 2);
  EXPECT_EQ(Read(*k), Moving);
  EXPECT_EQ(redraws, 4);
}

struct WriteCase {
  const char* what;
  void (*write)(TKont&);
  int (*read)(const TKont&);
  int expected;
  int redraws;
};

TEST_F(ContactTest, PropertyWritesKeepTheirRangesAndRedrawAsTheyShould) {
  // An out-of-range write keeps the old value but still asks for one repaint: SizeMulti 251 leaves
  // 100 and counts 1. Degrees and Destroyed change without a repaint.
  const WriteCase cases[] = {
      {"SizeMulti 250", [](TKont& c) { c.SetSizeMulti(250); }, [](const TKont& c) { return int(c.SizeMulti()); }, 250, 1},
      {"SizeMulti 251", [](TKont& c) { c.SetSizeMulti(251); }, [](const TKont& c) { return int(c.SizeMulti()); }, 100, 1},
      {"SizeMulti 9", [](TKont& c) { c.SetSizeMulti(9); }, [](const TKont& c) { return int(c.SizeMulti()); }, 100, 1},
      {"SizeMulti 10", [](TKont& c) { c.SetSizeMulti(10); }, [](const TKont& c) { return int(c.SizeMulti()); }, 10, 1},
      {"PenWidth 0", [](TKont& c) { c.SetPenWidth(0); }, [](const TKont& c) { return int(c.PenWidth()); }, 1, 1},
      {"PenWidth 6", [](TKont& c) { c.SetPenWidth(6); }, [](const TKont& c) { return int(c.PenWidth()); }, 1, 1},
      {"PenWidth 5", [](TKont& c) { c.SetPenWidth(5); }, [](const TKont& c) { return int(c.PenWidth()); }, 5, 1},
      {"Side", [](TKont& c) { c.SetSide(sRightBottom); }, [](const TKont& c) { return int(c.Side()); }, sRightBottom, 1},
      {"TypeK", [](TKont& c) { c.SetTypeK(kDown); }, [](const TKont& c) { return int(c.TypeK()); }, kDown, 1},
      {"TypeEl", [](TKont& c) { c.SetTypeEl(tePolar); }, [](const TKont& c) { return int(c.TypeEl()); }, tePolar, 1},
      {"Degrees", [](TKont& c) { c.SetDegrees(-7); }, [](const TKont& c) { return int(c.Degrees()); }, -7, 0},
      {"Destroyed", [](TKont& c) { c.SetDestroyed(true); }, [](const TKont& c) { return int(c.Destroyed()); }, 1, 0},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.what);
    TKont fresh(&form);
    fresh.SetParent(&form);
    fresh.SetBounds(Where.Left, Where.Top, Where.Width(), Where.Height());
    // Cleared after the placement so that only the write counts. The fixture's own contact shares
    // this rectangle, but its relay is idle and adds nothing.
    redraws = 0;
    c.write(fresh);
    EXPECT_EQ(c.read(fresh), c.expected);
    EXPECT_EQ(redraws, c.redraws);
    EXPECT_EQ(Read(fresh), BackClosed);  // no write moves the blade's state
  }
}

TEST_F(ContactTest, SelectionRedrawsOnlyOnChange) {
  k->SetSelected(true);
  EXPECT_TRUE(k->Selected());
  EXPECT_EQ(redraws, 1);
  k->SetSelected(true);
  EXPECT_EQ(redraws, 1);
  k->SetSelected(false);
  EXPECT_EQ(redraws, 2);
}

TEST_F(ContactTest, EachRealChangeOfStateIsReportedOnce) {
  rel->SetBsost(true);
  sched.AdvanceBy(13 * 54);
  // Twelve moving steps give a single 0, because the state is reported when it changes and not at
  // each step. The thirteenth gives 1.
  EXPECT_EQ(changes.values, (std::vector<long long>{0, 1}));
  rel->SetBsost(false);
  sched.AdvanceBy(13 * 54);
  EXPECT_EQ(changes.values, (std::vector<long long>{0, 1, 0, 2}));
}

}  // namespace
