// The circuit's faults and the operator's second thoughts: sections
// occupied, locking relays down, the block "БДР" out, both commands at once,
// a command withdrawn in the middle of a throw.
#include "CircuitFixture.h"

using namespace karvelin;
using namespace karvelin::test;

namespace {

// Which of the track and locking boxes are checked, and the button.
struct TConditions {
  const char* Name;
  bool SP, SP2, Z1, Z2, Button;
  bool Throws;
};
void PrintTo(const TConditions& c, std::ostream* os) { *os << c.Name; }

const TConditions kConditions[] = {
    {"AllFree", true, true, true, true, false, true},
    {"Section822Occupied", false, true, true, true, false, false},
    {"Section24Occupied", true, false, true, true, false, false},
    {"LockingRelayZ1Down", true, true, false, true, false, false},
    {"LockingRelayZ2Down", true, true, true, false, false, false},
    {"BothOccupiedButtonPressed", false, false, true, true, true, true},
    {"ButtonDoesNotStandInForLocking", false, false, true, false, true, false},
};

class Conditions : public CircuitTest, public ::testing::WithParamInterface<TConditions> {};

TEST_P(Conditions, DecideWhetherAThrowStarts) {
  const TConditions& c = GetParam();
  Form.chb_SP->SetChecked(c.SP);
  Form.chb_sp2->SetChecked(c.SP2);
  Form.chb_z->SetChecked(c.Z1);
  Form.chb_z2->SetChecked(c.Z2);
  Form.chb_VK->SetChecked(c.Button);
  Wait(4000);
  ASSERT_EQ(Lamps(), Green());
  Form.rg_sk->SetItemIndex(2);
  Wait(10000);
  EXPECT_EQ(Lamps(), c.Throws ? Yellow() : Green());
  if (!c.Throws) {
    EXPECT_EQ(Log.Find({"NPS", "Bsost", "true"}), -1);
    EXPECT_EQ(Log.Find({"PPS", "Bsost", "true"}), -1);
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, Conditions, ::testing::ValuesIn(kConditions),
                         [](const auto& row) { return std::string(row.param.Name); });

using Faults = CircuitTest;

TEST_F(Faults, BlockBdrOutAtRestDropsOKThenTheControlRelayAndItsRepeater) {
  RestInPlus();
  Form.chb_bdr->SetChecked(false);
  Wait(4000);
  EXPECT_TRUE(HappenedInOrder(Log, {{"OK", "Bsost", "false"},
                                    {"PK", "Bsost", "false"},
                                    {"PK2", "Bsost", "false"},
                                    {"L_R", "frame", "3"}}));
  EXPECT_EQ(Lamps(), Red());
  EXPECT_FALSE(Form.OK->Bsost() || Form.PK->Bsost() || Form.PK2->Bsost() || Form.MK->Bsost());

  Form.chb_bdr->SetChecked(true);
  Wait(4000);
  EXPECT_EQ(Lamps(), Green());
}

// With the point in minus, a plus control relay selected while the switch
// stays on minus: plus wins and the point goes to plus; there the minus
// command still calls for a throw, so NPS picks up and stays up, but no
// motor starts and the red lamp stays lit until one command goes.
TEST_F(Faults, BothCommandsPlusWinsThenTheCircuitWaitsWithNPSUp) {
  RestInPlus();
  Form.rg_sk->SetItemIndex(2);
  Wait(10000);
  ASSERT_EQ(Lamps(), Yellow());
  Log.Rows.clear();

  Form.RG_U->SetItemIndex(1);
  Wait(10000);
  EXPECT_TRUE(HappenedInOrder(Log, {{"NPS", "neutral", "up"}, {"PPS", "FPolar", "0"},
                                    {"Dvigatel", "FPolar", "0"}, {"Dvigatel", "polar", "-15"}}));
  EXPECT_EQ(Form.Dvigatel->PolarAngle(), -15);
  EXPECT_EQ(Log.Find({"NPS", "Bsost", "false"}), -1);
  const int motorRuns = int(Log.Of({"Dvigatel"}).size());
  Wait(20000);
  EXPECT_EQ(int(Log.Of({"Dvigatel"}).size()), motorRuns);
  EXPECT_TRUE(Form.NPS->Bsost());
  EXPECT_EQ(Form.NPS->NeutralAngle(), 0);
  EXPECT_EQ(Form.PPS->Polar(), 0);
  EXPECT_FALSE(Form.OK->Bsost() || Form.PK->Bsost() || Form.MK->Bsost());
  EXPECT_EQ(Lamps(), Red());

  Form.rg_sk->SetItemIndex(1);  // the minus command goes
  Wait(6000);
  EXPECT_FALSE(Form.NPS->Bsost());
  EXPECT_EQ(Lamps(), Green());
}

// Both commands given at rest in plus: the throw to minus is never started.
// Whichever command then goes decides: the plus command leaves minus, which
// throws the point; the minus command leaves plus, which is where it is.
struct TWithdrawal {
  const char* Name;
  const char* Group;
  int None;
  std::vector<int> Lamps;
};
// Test names and failure messages show the case by its name.
void PrintTo(const TWithdrawal& w, std::ostream* os) { *os << w.Name; }

class BothCommands : public CircuitTest, public ::testing::WithParamInterface<TWithdrawal> {};

TEST_P(BothCommands, WaitUntilOneIsWithdrawn) {
  RestInPlus();
  Form.RG_U->SetItemIndex(1);
  Form.rg_sk->SetItemIndex(2);
  Wait(6000);
  EXPECT_TRUE(Form.NPS->Bsost());
  EXPECT_EQ(Log.Find({"Dvigatel", "Bsost", "true"}), -1);
  EXPECT_EQ(Lamps(), Red());
  Form.FindComponentAs<TRadioGroup>(GetParam().Group)->SetItemIndex(GetParam().None);
  Wait(10000);
  EXPECT_EQ(Lamps(), GetParam().Lamps);
  EXPECT_FALSE(Form.NPS->Bsost());
}

INSTANTIATE_TEST_SUITE_P(
    Withdrawn, BothCommands,
    ::testing::Values(TWithdrawal{"Plus", "RG_U", 0, {0, 2, 0}}, TWithdrawal{"Minus", "rg_sk", 1, {1, 0, 0}}),
    [](const auto& row) { return std::string(row.param.Name); });

// A throw to minus whose command goes away, by the switch or by a section
// becoming occupied, either while PPS still swings or after it has reached
// its new side.
struct TLateChange {
  const char* Name;
  bool ByTrackBox;
  bool AfterPPSSwing;
};
void PrintTo(const TLateChange& c, std::ostream* os) { *os << c.Name; }

class Withdrawal : public CircuitTest, public ::testing::WithParamInterface<TLateChange> {};

TEST_P(Withdrawal, DuringThePPSSwingStopsTheThrowAfterItDoesNot) {
  RestInPlus();
  Form.rg_sk->SetItemIndex(2);
  const std::int64_t start = Scheduler.Now();
  while (!Form.PPS->Bsost()) Wait(1);
  // PPS swings for 795 ms.
  Wait(GetParam().AfterPPSSwing ? 850 : 300);
  ASSERT_EQ(Form.PPS_PK1->zf(), GetParam().AfterPPSSwing);
  if (GetParam().ByTrackBox)
    Form.chb_SP->SetChecked(false);
  else
    Form.rg_sk->SetItemIndex(1);
  Wait(12000 - (Scheduler.Now() - start));

  EXPECT_FALSE(Form.NPS->Bsost() || Form.PPS->Bsost() || Form.R->Bsost() || Form.Dvigatel->Bsost());
  if (GetParam().AfterPPSSwing) {
    // PPS dropped with its polarity, R followed it and the motors ran.
    EXPECT_TRUE(HappenedInOrder(Log, {{"PPS", "polar", "15"}, {"PPS", "Bsost", "false"},
                                      {"R", "polar", "15"}, {"Dvigatel", "polar", "15"}}));
    EXPECT_EQ(Lamps(), Yellow());
  } else {
    // PPS swung back, R was never commanded, no motor ran, and NPS dropped
    // when the hold ran out.
    EXPECT_EQ(Log.Find({"PPS", "polar", "15"}), -1);
    EXPECT_EQ(Form.PPS->PolarAngle(), -15);
    EXPECT_EQ(Log.Find({"R", "Bsost", "true"}), -1);
    EXPECT_EQ(Log.Find({"Dvigatel", "Bsost", "true"}), -1);
    const std::int64_t holdEnd = Log.TimeOf({"conder", "enabled", "false"});
    EXPECT_EQ(holdEnd - Log.TimeOf({"conder", "enabled", "true"}), 2500);
    const std::int64_t drop = Log.TimeOf({"NPS", "Bsost", "false"});
    EXPECT_TRUE(drop > holdEnd && drop <= holdEnd + 100) << "NPS drops at the first pass after the hold";
    EXPECT_EQ(Lamps(), Green());
  }
}

INSTANTIATE_TEST_SUITE_P(Late, Withdrawal,
                         ::testing::Values(TLateChange{"SwitchDuringSwing", false, false},
                                           TLateChange{"TrackDuringSwing", true, false},
                                           TLateChange{"SwitchAfterSwing", false, true},
                                           TLateChange{"TrackAfterSwing", true, true}),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
