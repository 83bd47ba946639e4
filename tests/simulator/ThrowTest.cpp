// Throwing the point: the stages of the circuit in order, and the pictures of
// the point machines' contacts at every step of the motors.
#include <functional>

#include "CircuitFixture.h"

using namespace karvelin;
using namespace karvelin::test;

namespace {

// How the operator asks for minus and then for plus again.
struct TMeans {
  const char* Name;
  const char* Group;
  int Minus, Plus, None;
};
void PrintTo(const TMeans& c, std::ostream* os) { *os << c.Name; }

const TMeans kMeans[] = {
    {"PointSwitch", "rg_sk", 2, 0, 1},
    {"ControlRelays22_24", "RG_U", 3, 1, 0},
    {"ControlRelays14", "RG_U", 4, 2, 0},
};

// One step of a motor: its polar angle and the pictures of its two columns
// (each column's three pictures must agree).
struct TMotorStep {
  int Angle, Left, Right;
  bool operator==(const TMotorStep&) const = default;
};

void PrintTo(const TMotorStep& s, std::ostream* os) {
  *os << "{angle " << s.Angle << ": " << s.Left << ", " << s.Right << "}";
}

// Steps of a run, with a column following the angle by ranges of angles.
struct TRange {
  int From, To, Image;
};

std::vector<TMotorStep> MotorRun(int direction, const std::vector<TRange>& moving, int standing,
                            bool movingIsLeft, TMotorStep end) {
  std::vector<TMotorStep> steps;
  for (int a = -13 * direction; a != 15 * direction; a += 2 * direction) {
    int image = -1;
    for (const TRange& r : moving)
      if (a >= r.From && a <= r.To) image = r.Image;
    steps.push_back(movingIsLeft ? TMotorStep{a, image, standing} : TMotorStep{a, standing, image});
  }
  steps.push_back(end);
  return steps;
}

class Throw : public CircuitTest, public ::testing::WithParamInterface<TMeans> {
 protected:
  void SetUp() override {
    // Every step of each motor, sampled right after its own step handler.
    Watch(Form.Dvigatel, {Form.DV_1, Form.DV_2, Form.DV_3}, {Form.DV_4, Form.DV_5, Form.DV_6},
          FirstMachine);
    Watch(Form.Dvig2, {Form.dv2_1, Form.dv2_2, Form.DV2_3}, {Form.dv2_4, Form.DV2_5, Form.DV2_6},
          SecondMachine);
  }
  void Watch(TRel* motor, std::vector<TImage*> left, std::vector<TImage*> right,
             std::vector<TMotorStep>& into) {
    TNotifyEvent handler = motor->OnAnimStepPolar;
    motor->OnAnimStepPolar = [=, &into](TComponent* sender) {
      handler(sender);
      auto column = [](const std::vector<TImage*>& c) {
        const int i = c[0]->ImageIndex();
        return c[1]->ImageIndex() == i && c[2]->ImageIndex() == i ? i : -99;
      };
      into.push_back({motor->Next2()->Degrees(), column(left), column(right)});
    };
  }
  void Select(int item) {
    FindGroup()->SetItemIndex(item);
  }
  TRadioGroup* FindGroup() { return Form.FindComponentAs<TRadioGroup>(GetParam().Group); }

  std::vector<TMotorStep> FirstMachine, SecondMachine;
};

TEST_P(Throw, ToMinusAndBackInTheOrderOfTheStages) {
  RestInPlus();
  const std::vector<int> startPictures = Indicators();
  Select(GetParam().Minus);
  Wait(10000);
  EXPECT_TRUE(HappenedInOrder(
      Log, {{"NPS", "Bsost", "true"},      {"OK", "Bsost", "false"},       {"PK", "Bsost", "false"},
            {"PK2", "Bsost", "false"},     {"VZ2", "Bsost", "false"},      {"L_G", "frame", "0"},
            {"NPS", "neutral", "up"},      {"conder", "enabled", "true"},  {"PPS", "FPolar", "1"},
            {"PPS", "Bsost", "true"},      {"PPS", "polar", "15"},         {"R", "Bsost", "true"},
            {"R", "FPolar", "1"},          {"R", "polar", "15"},           {"Dvigatel", "Bsost", "true"},
            {"Dvig2", "Bsost", "true"},    {"Dvigatel", "FPolar", "1"},    {"Dvig2", "FPolar", "1"},
            {"Timer_DV", "enabled", "true"}, {"conder", "enabled", "false"}, {"Dvigatel", "polar", "15"},
            {"Dvigatel", "Bsost", "false"}, {"NPS", "Bsost", "false"},      {"Timer_DV", "enabled", "false"},
            {"PPS", "Bsost", "false"},     {"R", "Bsost", "false"},        {"NPS", "neutral", "down"},
            {"OK", "Bsost", "true"},       {"OK", "polar", "15"},          {"MK", "Bsost", "true"},
            {"MK", "neutral", "up"},       {"VZ", "Bsost", "true"},        {"MK2", "Bsost", "true"},
            {"MK2", "neutral", "up"},      {"VZ2", "Bsost", "true"},       {"L_Y", "frame", "2"}}));
  // The red lamp lights once the repeater of PK rests down, and goes out as
  // MK2 picks up.
  EXPECT_TRUE(HappenedInOrder(Log, {{"PK2", "neutral", "down"}, {"L_R", "frame", "3"},
                                    {"MK2", "Bsost", "true"}, {"L_R", "frame", "0"}}));
  // The motor's run lasts 1.5 s.
  EXPECT_EQ(Log.TimeOf({"Dvigatel", "polar", "15"}) - Log.TimeOf({"Dvigatel", "Bsost", "true"}), 1500);
  EXPECT_EQ(Lamps(), Yellow());
  EXPECT_TRUE(Form.OK->Bsost() && Form.OK->Polar() == 1 && Form.MK->Bsost() && Form.MK2->Bsost() &&
              Form.VZ->Bsost() && Form.VZ2->Bsost());
  EXPECT_FALSE(Form.PK->Bsost() || Form.PK2->Bsost() || Form.NPS->Bsost() || Form.PPS->Bsost());
  EXPECT_EQ(Indicators(), std::vector<int>({4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0}));

  Log.Rows.clear();
  Select(GetParam().Plus);
  Wait(10000);
  EXPECT_TRUE(HappenedInOrder(
      Log, {{"NPS", "Bsost", "true"},      {"OK", "Bsost", "false"},       {"MK", "Bsost", "false"},
            {"MK2", "Bsost", "false"},     {"VZ2", "Bsost", "false"},      {"L_Y", "frame", "0"},
            {"NPS", "neutral", "up"},      {"PPS", "FPolar", "0"},         {"PPS", "Bsost", "true"},
            {"PPS", "polar", "-15"},       {"R", "Bsost", "true"},         {"R", "FPolar", "0"},
            {"R", "polar", "-15"},         {"Dvigatel", "Bsost", "true"},  {"Dvigatel", "FPolar", "0"},
            {"Dvigatel", "polar", "-15"},  {"Dvigatel", "Bsost", "false"}, {"NPS", "Bsost", "false"},
            {"NPS", "neutral", "down"},    {"OK", "Bsost", "true"},        {"OK", "polar", "-15"},
            {"PK", "Bsost", "true"},       {"PK", "neutral", "up"},        {"PK2", "Bsost", "true"},
            {"PK2", "neutral", "up"},      {"VZ2", "Bsost", "true"},       {"L_G", "frame", "1"}}));
  EXPECT_EQ(Lamps(), Green());
  EXPECT_TRUE(Form.OK->Bsost() && Form.OK->Polar() == 0 && Form.PK->Bsost() && Form.PK2->Bsost());
  EXPECT_EQ(Indicators(), startPictures);

  // The pictures at every step: to minus the left column of the first
  // machine follows the angle and the right one changes at the end; back to
  // plus the other way round. The second machine is drawn turned round.
  std::vector<TMotorStep> first = MotorRun(+1, {{-13, -7, 1}, {-5, 5, 2}, {7, 13, 3}}, 0, true, {15, 4, 4});
  std::vector<TMotorStep> back = MotorRun(-1, {{7, 13, 3}, {-5, 5, 2}, {-13, -7, 1}}, 4, false, {-15, 0, 0});
  first.insert(first.end(), back.begin(), back.end());
  EXPECT_EQ(FirstMachine, first);
  std::vector<TMotorStep> second = MotorRun(+1, {{-13, -7, 3}, {-5, 5, 2}, {7, 13, 1}}, 4, false, {15, 0, 0});
  back = MotorRun(-1, {{7, 13, 1}, {-5, 5, 2}, {-13, -7, 3}}, 0, true, {-15, 4, 4});
  second.insert(second.end(), back.begin(), back.end());
  EXPECT_EQ(SecondMachine, second);
}

TEST_P(Throw, ACommandTowardsTheSideReachedChangesNothing) {
  RestInPlus();
  Select(GetParam().Plus);
  Wait(6000);
  const std::vector<std::string> circuit = {"NPS", "PPS", "R", "OK", "PK", "MK", "PK2", "MK2", "VZ",
                                            "VZ2", "Dvigatel", "Dvig2", "L_G", "L_Y", "L_R", "conder"};
  EXPECT_EQ(Log.Of(circuit), std::vector<std::string>());

  Select(GetParam().Minus);
  Wait(10000);
  ASSERT_EQ(Lamps(), Yellow());
  Log.Rows.clear();
  Select(GetParam().None);  // withdrawn ...
  Wait(1000);
  Select(GetParam().Minus);  // ... and given again
  Wait(6000);
  EXPECT_EQ(Log.Of(circuit), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Means, Throw, ::testing::ValuesIn(kMeans),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
