// The operator's controls: the speed track bar, the order in which the radio
// groups set their hidden boxes, the track boxes' own speed, selection.
#include <tuple>

#include "CircuitFixture.h"

using namespace karvelin;
using namespace karvelin::test;

namespace {

struct TSpeedRow {
  int Position;
  double Factor;
  const char* Label;  // with a comma separator
  std::uint32_t Timer1, Conder, TimerDV;
};
void PrintTo(const TSpeedRow& r, std::ostream* os) { *os << "position " << r.Position; }

const TSpeedRow kSpeeds[] = {
    {0, 0, "скорость 0x", 1000000, 1000000, 1000000},
    {1, 0.2, "скорость 0,2x", 500, 12500, 265},
    {2, 0.4, "скорость 0,4x", 250, 6250, 132},
    {3, 0.6, "скорость 0,6x", 167, 4167, 88},
    {5, 1, "скорость 1x", 100, 2500, 53},
    {8, 1.6, "скорость 1,6x", 62, 1562, 33},
    {10, 2, "скорость 2x", 50, 1250, 26},
    {25, 5, "скорость 5x", 20, 500, 11},
};

class Speed : public ::testing::TestWithParam<std::tuple<TSpeedRow, char>> {};

TEST_P(Speed, TrackBarSetsLabelIntervalsAndEveryRelay) {
  const auto& [row, separator] = GetParam();
  std::string label = row.Label;
  for (char& c : label)
    if (c == ',') c = separator;
  TScheduler scheduler;
  TForm1Options options;
  options.DecimalSeparator = separator;
  TForm1 form(nullptr, scheduler, THeadlessResources::Blank(), options);
  if (row.Position == 5) form.tb_speed->SetPosition(4);  // 5 is where it starts
  form.tb_speed->SetPosition(row.Position);

  EXPECT_EQ(form.Label1->Caption(), label);
  EXPECT_EQ(TForm1::SpeedCaption(row.Factor, separator), label);
  EXPECT_EQ(form.Timer1->Interval(), row.Timer1);
  EXPECT_EQ(form.conder->Interval(), row.Conder);
  EXPECT_EQ(form.Timer_DV->Interval(), row.TimerDV);
  if (row.Factor != 0) {
    EXPECT_EQ(TForm1::ScaledInterval(100, row.Factor), row.Timer1);
    EXPECT_EQ(TForm1::ScaledInterval(2500, row.Factor), row.Conder);
    EXPECT_EQ(TForm1::ScaledInterval(53, row.Factor), row.TimerDV);
  }
  for (TRel* relay : form.Relays()) {
    if (row.Factor == 0) {
      EXPECT_EQ(relay->NeutralTimer()->Interval(), 0u) << relay->Name();
      EXPECT_EQ(relay->PolarTimer()->Interval(), 0u) << relay->Name();
    } else {
      EXPECT_DOUBLE_EQ(relay->NeutralSpeed(), row.Factor) << relay->Name();
      EXPECT_DOUBLE_EQ(relay->PolarSpeed(), row.Factor) << relay->Name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Speed, ::testing::Combine(::testing::ValuesIn(kSpeeds), ::testing::Values(',', '.')),
                         [](const auto& p) {
                           return "Position" + std::to_string(std::get<0>(p.param).Position) +
                                  (std::get<1>(p.param) == ',' ? "Comma" : "Point");
                         });

using Controls = CircuitTest;

// The angles of every relay and the sides of every contact.
std::vector<int> Armatures(const TForm1& form) {
  std::vector<int> v;
  for (TRel* r : form.Relays()) {
    v.push_back(r->NeutralAngle());
    v.push_back(r->PolarAngle());
  }
  for (TKont* k : form.Contacts()) v.push_back(k->Sost());
  return v;
}

TEST_F(Controls, SpeedZeroFreezesAThrowAndALaterPositionResumesIt) {
  RestInPlus();
  Form.rg_sk->SetItemIndex(2);
  while (!Form.PPS->Bsost()) Wait(1);
  Wait(300);  // PPS swings, the hold runs
  Form.tb_speed->SetPosition(0);
  const std::vector<int> frozen = Armatures(Form);
  const std::vector<int> lamps = Lamps();
  Log.Rows.clear();
  Wait(600000);
  EXPECT_EQ(Armatures(Form), frozen);
  EXPECT_EQ(Lamps(), lamps);
  EXPECT_TRUE(Log.Rows.empty());
  EXPECT_TRUE(Form.conder->Enabled());

  Form.tb_speed->SetPosition(10);
  Wait(5000);
  EXPECT_EQ(Lamps(), Yellow());
}

TEST_F(Controls, AtSpeedZeroOnlyActionsThatEvaluateCommandRelays) {
  RestInPlus();
  Form.tb_speed->SetPosition(0);
  Form.rg_sk->SetItemIndex(2);  // runs an evaluation at once
  EXPECT_TRUE(Form.NPS->Bsost());
  Wait(100000);
  EXPECT_EQ(Form.NPS->NeutralAngle(), 26);
}

TEST_F(Controls, ATrackBoxRunsItsRelayTenTimesFasterUntilTheTrackBarMoves) {
  Form.chb_SP->SetChecked(true);
  EXPECT_DOUBLE_EQ(Form.SP->NeutralSpeed(), 10);
  EXPECT_EQ(Form.SP->NeutralTimer()->Interval(), 5u);
  EXPECT_DOUBLE_EQ(Form.SP2->NeutralSpeed(), 1);
  Wait(65);
  EXPECT_TRUE(Form.SP_K1->zf());
  Form.tb_speed->SetPosition(10);
  EXPECT_DOUBLE_EQ(Form.SP->NeutralSpeed(), 2);
  Form.chb_SP->SetChecked(false);
  EXPECT_DOUBLE_EQ(Form.SP->NeutralSpeed(), 10);
}

// The hidden boxes a radio group sets, in the order it sets them, going from
// one item to another. Only boxes that change raise their handlers.
struct TSettings {
  const char* Name;
  const char* Group;
  int From, To;
  std::vector<std::string> Boxes;
};
void PrintTo(const TSettings& c, std::ostream* os) { *os << c.Name; }

class Settings : public CircuitTest, public ::testing::WithParamInterface<TSettings> {};

TEST_P(Settings, SwitchOffBeforeOn) {
  auto* group = Form.FindComponentAs<TRadioGroup>(GetParam().Group);
  group->SetItemIndex(GetParam().From);
  Log.Rows.clear();
  group->SetItemIndex(GetParam().To);
  std::vector<std::string> boxes;
  for (const TRow& r : Log.Rows)
    if (r.Property == "checked") boxes.push_back(r.Element + "=" + r.Value);
  EXPECT_EQ(boxes, GetParam().Boxes);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, Settings,
    ::testing::Values(
        TSettings{"MU22To24ToPU1", "RG_U", 3, 1, {"chb_PU1=true", "chb_Mu1=false"}},
        TSettings{"PU1ToMU22To24", "RG_U", 1, 3, {"chb_PU1=false", "chb_Mu1=true"}},
        TSettings{"PU2ToPU1", "RG_U", 2, 1, {"CHb_PU2=false", "chb_PU1=true"}},
        TSettings{"PU1ToPU2", "RG_U", 1, 2, {"chb_PU1=false", "CHb_PU2=true"}},
        TSettings{"MU14ToMU22To24", "RG_U", 4, 3, {"CHB_MU2=false", "chb_Mu1=true"}},
        TSettings{"MU22To24ToMU14", "RG_U", 3, 4, {"chb_Mu1=false", "CHB_MU2=true"}},
        TSettings{"MU14ToNone", "RG_U", 4, 0, {"CHB_MU2=false"}},
        TSettings{"PlusToMinus", "rg_sk", 0, 2, {"sk_p=false", "sk_m=true"}},
        TSettings{"MinusToPlus", "rg_sk", 2, 0, {"sk_m=false", "sk_p=true"}},
        TSettings{"MinusToNone", "rg_sk", 2, 1, {"sk_m=false"}},
        TSettings{"SameItemRG_U", "RG_U", 3, 3, {}},
        TSettings{"SameItemRg_sk", "rg_sk", 1, 1, {}}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(Controls, SelectingTheSelectedItemDoesNothingAtAll) {
  RestInPlus();
  Form.RG_U->SetItemIndex(0);
  Form.rg_sk->SetItemIndex(1);
  EXPECT_TRUE(Log.Rows.empty());
}

// With both commands present and NPS up, every pass of the evaluation turns
// PPS's commanded polarity to minus and back to plus (plus wins), so each
// pass leaves the pair of rows PPS FPolar=1, PPS FPolar=0 behind it.
TEST_F(Controls, EachBoxTheControlRelayGroupChangesIsFollowedByAnEvaluation) {
  RestInPlus();
  Form.rg_sk->SetItemIndex(0);
  Form.RG_U->SetItemIndex(3);
  Wait(2000);
  ASSERT_TRUE(Form.NPS_K1->zf() && Form.MU_K1->zf());
  Wait(99);  // just before a tick of Timer1
  Log.Rows.clear();
  Form.RG_U->SetItemIndex(1);
  EXPECT_EQ(Log.Of({"RG_U", "chb_PU1", "PU1", "chb_Mu1", "MU", "PPS"}),
            std::vector<std::string>({"RG_U index=1", "chb_PU1 checked=true", "PU1 Bsost=true",
                                      "PU1 FLit=true", "PPS FPolar=1", "PPS FPolar=0",
                                      "chb_Mu1 checked=false", "MU Bsost=false", "MU FLit=false",
                                      "PPS FPolar=1", "PPS FPolar=0"}));
}

TEST_F(Controls, ButtonPressedAndReleased) {
  Form.chb_VK->SetChecked(true);
  EXPECT_EQ(Form.im_bt->ImageIndex(), 1);
  Form.chb_VK->SetChecked(false);
  EXPECT_EQ(Form.im_bt->ImageIndex(), 0);
}

TEST_F(Controls, PointSwitchPictures) {
  // im_sk, im_sk_p, im_sk_m for plus, middle, minus.
  const std::vector<std::vector<int>> expected = {{1, 1, 1}, {0, 0, 1}, {2, 0, 0}};
  for (int item : {0, 1, 2, 1}) {
    Form.rg_sk->SetItemIndex(item);
    EXPECT_EQ(std::vector<int>({Form.im_sk->ImageIndex(), Form.im_sk_p->ImageIndex(),
                                Form.im_sk_m->ImageIndex()}),
              expected[std::size_t(item)])
        << "item " << item;
  }
}

// Selection: the frame goes to the element clicked and leaves the one
// before; the bare picture and the indicator pictures only clear.
std::vector<std::string> Framed(const TForm1& form) {
  std::vector<std::string> names;
  for (TRel* r : form.Relays())
    if (r->Selected()) names.push_back(r->Name());
  for (TKont* k : form.Contacts())
    if (k->Selected()) names.push_back(k->Name());
  return names;
}

TEST_F(Controls, ClickingFramesOneElementAtATime) {
  using Names = std::vector<std::string>;
  Form.NPS->Click();
  EXPECT_EQ(Framed(Form), Names{"NPS"});
  Form.NPS_K2->Click();
  EXPECT_EQ(Framed(Form), Names{"NPS_K2"});  // not its relay
  Form.DV_1->Click();
  EXPECT_EQ(Framed(Form), Names{});
  Form.OK->Click();
  Form.im_ch->Click();
  EXPECT_EQ(Framed(Form), Names{});

  // Clicks at points of the board reach the topmost element there.
  Form.ClickAt({Form.PPS->Left() + 5, Form.PPS->Top() + 5});
  EXPECT_EQ(Framed(Form), Names{"PPS"});
  Form.ClickAt({Form.R_PK1->Left() + 5, Form.R_PK1->Top() + 5});
  EXPECT_EQ(Framed(Form), Names{"R_PK1"});
  Form.ClickAt({Form.DV2_5->Left() + 5, Form.DV2_5->Top() + 5});
  EXPECT_EQ(Framed(Form), Names{});
  Form.ClickAt({Form.OK->Left() + 5, Form.OK->Top() + 5});
  Form.ClickAt({700, 600});  // bare picture
  EXPECT_EQ(Framed(Form), Names{});
  // Selection is no part of the circuit.
  EXPECT_EQ(Log.Rows.size(), 0u);
}

}  // namespace

// The circuit's time runs at the speed's factor: a throw lasts as long in it
// at 5x as at 1x (within the rounding of the timers' intervals, some 5 %), though a
// fifth of the program's time, and it stands still at 0.
TEST_F(Controls, TheCircuitsTimeRunsAtTheSpeedsFactor) {
  struct TTook {
    std::int64_t Virtual, Circuit;
  };
  auto throwAt = [this](int position, int to) {
    Form.tb_speed->SetPosition(position);
    const std::int64_t virtualStart = Scheduler.Now(), circuitStart = Form.CircuitTime();
    Form.rg_sk->SetItemIndex(to);
    while (!Form.Dvigatel->Bsost()) Wait(1);
    while (Form.Dvigatel->Bsost()) Wait(1);
    return TTook{Scheduler.Now() - virtualStart, Form.CircuitTime() - circuitStart};
  };
  RestInPlus();
  const TTook slow = throwAt(5, 2);
  Wait(20000);
  const TTook fast = throwAt(25, 0);
  EXPECT_EQ(slow.Circuit, slow.Virtual);
  EXPECT_NEAR(double(fast.Virtual) * 5, double(fast.Circuit), 5.0);
  EXPECT_NEAR(double(fast.Circuit), double(slow.Circuit), 0.1 * double(slow.Circuit));
  Form.tb_speed->SetPosition(0);
  const std::int64_t frozen = Form.CircuitTime();
  Wait(60000);
  EXPECT_EQ(Form.CircuitTime(), frozen);
}
