// Start-up: with no operator action the circuit settles at rest in plus.
#include "CircuitFixture.h"

using namespace karvelin;
using namespace karvelin::test;

namespace {

using StartUp = CircuitTest;

TEST_F(StartUp, NothingIsEvaluatedBeforeTheFirstTickOfTimer1) {
  Wait(99);
  EXPECT_TRUE(Log.Rows.empty());
  EXPECT_EQ(Lamps(), Dark());
  Wait(1);
  EXPECT_EQ(Lamps(), Red());
  EXPECT_TRUE(Form.OK->Bsost());
}

TEST_F(StartUp, RedThenDarkWhilePK2TravelsThenGreenWithinThreeSeconds) {
  enum { BeforePK2, PK2Travels, PK2Up } stage = BeforePK2;
  // After every pass of the evaluation (each tick of Timer1), compare the
  // lamps with what PK2's contact showed that pass.
  for (int t = 100; t <= 3000; t += 100) {
    Scheduler.AdvanceTo(t);
    if (Form.PK2_K2->mov()) stage = PK2Travels;
    if (Form.PK2_K2->zf()) stage = PK2Up;
    const std::vector<int> expected = stage == BeforePK2 ? Red() : stage == PK2Travels ? Dark() : Green();
    ASSERT_EQ(Lamps(), expected) << "at " << t << " ms";
  }
  EXPECT_EQ(stage, PK2Up);
  EXPECT_TRUE(HappenedInOrder(Log, {{"OK", "Bsost", "true"},  {"OK", "neutral", "up"},
                                    {"PK", "Bsost", "true"},  {"PK", "neutral", "up"},
                                    {"VZ", "Bsost", "true"},  {"PK2", "Bsost", "true"},
                                    {"PK2", "neutral", "up"}, {"VZ2", "Bsost", "true"}}));
  // The point is at rest in plus: no throw was started.
  for (const char* relay : {"NPS", "PPS", "R", "MK", "MK2", "Dvigatel", "Dvig2"})
    EXPECT_EQ(Log.Of({relay}), std::vector<std::string>()) << relay;
}

TEST_F(StartUp, PicturesAndControlsAsTheLayoutStoresThem) {
  EXPECT_EQ(Indicators(), std::vector<int>({0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4}));
  EXPECT_EQ(Form.im_sk->ImageIndex(), 0);
  EXPECT_EQ(Form.im_sk_p->ImageIndex(), 0);
  EXPECT_EQ(Form.im_sk_m->ImageIndex(), 1);
  EXPECT_EQ(Form.im_bt->ImageIndex(), 0);
  EXPECT_EQ(Form.rg_sk->ItemIndex(), 1);
  EXPECT_EQ(Form.RG_U->ItemIndex(), 0);
  EXPECT_TRUE(Form.chb_bdr->Checked());
  EXPECT_EQ(Form.Label1->Caption(), "Скорость 1х");
  EXPECT_TRUE(Form.Timer1->Enabled());
  EXPECT_FALSE(Form.conder->Enabled() || Form.Timer_DV->Enabled());
}

}  // namespace
