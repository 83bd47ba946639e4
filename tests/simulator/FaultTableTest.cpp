// The instructor's faults against the table of symptoms in the README: from
// rest in plus, each fault is set (at rest, or some time into a throw to
// minus), the throw to minus is given ten seconds, then a throw back to plus
// ten more; the lamps and the first motor are read after each.
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "CircuitFixture.h"

using namespace karvelin;
using namespace karvelin::test;

namespace {

enum TLamps { kGreen, kYellow, kRed, kDark };
constexpr int kAtRest = -1;

struct TFaultCase {
  const char* Name;
  const char* Element;
  TFaultKind Kind;
  int SetAt;  // ms after the minus command, or kAtRest (before it)
  TLamps AfterMinus;
  bool RunningAfterMinus;  // the first motor still running
  TLamps AfterPlus;
};
void PrintTo(const TFaultCase& c, std::ostream* os) { *os << c.Name; }

using F = TFaultKind;
const TFaultCase kCases[] = {
    // A section's contact open: the throw is refused as if the section were occupied.
    {"TrackContactOpen", "SP_K1", F::FrontOpen, kAtRest, kGreen, false, kGreen},
    // НПС up but its contact to ППС and Р never closes: no throw, no control.
    {"StartContactOpen", "NPS_K2", F::FrontOpen, kAtRest, kRed, false, kGreen},
    // ППС swings to minus, Р never follows: no throw, no control until plus.
    {"PolarContactOpen", "PPS_PK2", F::FrontOpen, kAtRest, kRed, false, kGreen},
    // The control relay's contact welded: control comes as usual.
    {"ControlContactWelded", "OK_K1", F::FrontWelded, kAtRest, kYellow, false, kGreen},
    // The plus repeater's back contact open: in minus no lamp lights.
    {"LampContactOpen", "PK2_K2", F::BackOpen, kAtRest, kDark, false, kGreen},
    // МК's front can never close: in minus the red lamp.
    {"MinusContactWeldedBack", "MK_K1", F::BackWelded, kAtRest, kRed, false, kGreen},
    // НПС never picks up: nothing happens, the green lamp stays.
    {"StartRelayCoilOpen", "NPS", F::CoilOpen, kAtRest, kGreen, false, kGreen},
    // ППС stuck down at plus: НПС up, no motor, red until the command goes.
    {"PolarStartRelayStuck", "PPS", F::Stuck, kAtRest, kRed, false, kGreen},
    // МК never picks up: the point goes to minus without control.
    {"MinusControlRelayCoilOpen", "MK", F::CoilOpen, kAtRest, kRed, false, kGreen},
    // A locking relay's coil open: З down, every throw refused.
    {"LockingRelayCoilOpen", "Z1", F::CoilOpen, kAtRest, kGreen, false, kGreen},
    // Obstructed: half-way the point stops, the motor runs on; back to plus it returns.
    {"Obstructed", "Dvigatel", F::Obstructed, kAtRest, kRed, true, kGreen},
    {"ObstructedMidSwing", "Dvigatel", F::Obstructed, 2600, kRed, true, kGreen},
    {"SecondMachineObstructed", "Dvig2", F::Obstructed, kAtRest, kRed, false, kGreen},
    // A line wire broken: no control at once, no motor starts.
    {"LineWireBroken", "L1", F::Broken, kAtRest, kRed, false, kRed},
    // Broken while the motors run: they stop at once short of minus, control never comes.
    {"LineWireBrokenMidSwing", "L2", F::Broken, 2600, kRed, false, kRed},
    // The yellow lamp burnt out: in minus no lamp lights.
    {"YellowLampBurntOut", "L_Y", F::BurntOut, kAtRest, kDark, false, kGreen},
    // ОК's coil open during the throw: the point goes over, no control.
    {"ControlRelayCoilOpenMidThrow", "OK", F::CoilOpen, 2600, kRed, false, kRed},
    // Р stuck down before it swings: the motors never start, the point stays in
    // plus, and with ППС left at minus there is no control until plus.
    {"RelayRStuckBeforeItSwings", "R", F::Stuck, 1500, kRed, false, kGreen},
};

class FaultTable : public CircuitTest, public ::testing::WithParamInterface<TFaultCase> {
 protected:
  TLamps LampsNow() const {
    const std::vector<int> l = Lamps();
    if (l == Green()) return kGreen;
    if (l == Yellow()) return kYellow;
    if (l == Red()) return kRed;
    EXPECT_EQ(l, Dark()) << "two lamps lit at once";
    return kDark;
  }
};

TEST_P(FaultTable, ShowsItsSymptoms) {
  const TFaultCase& c = GetParam();
  RestInPlus();
  if (c.SetAt == kAtRest) {
    ASSERT_TRUE(Form.Circuit().SetFault(c.Element, c.Kind));
    Wait(3000);
  }
  Form.rg_sk->SetItemIndex(2);
  if (c.SetAt != kAtRest) {
    Wait(c.SetAt);
    ASSERT_TRUE(Form.Circuit().SetFault(c.Element, c.Kind));
  }
  Wait(10000 - std::max(c.SetAt, 0));
  EXPECT_EQ(LampsNow(), c.AfterMinus) << "after the throw to minus";
  EXPECT_EQ(Form.Dvigatel->Bsost(), c.RunningAfterMinus);
  Form.rg_sk->SetItemIndex(0);
  Wait(10000);
  EXPECT_EQ(LampsNow(), c.AfterPlus) << "after the throw back to plus";
  EXPECT_FALSE(Form.Dvigatel->Bsost()) << "the motor stops once back in plus";
  // Repaired, the point goes to minus and back with control again (a point
  // left in minus by a broken wire is put back under control by the minus
  // command, ППС then agreeing with it).
  Form.Circuit().RepairAll();
  EXPECT_TRUE(Form.Circuit().Faults().empty());
  Form.rg_sk->SetItemIndex(2);
  Wait(10000);
  EXPECT_EQ(LampsNow(), kYellow) << "repaired, in minus";
  Form.rg_sk->SetItemIndex(0);
  Wait(10000);
  EXPECT_EQ(LampsNow(), kGreen) << "repaired, back in plus";
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TFaultCase>& row) { return std::string(row.param.Name); });

// The README's table of symptoms says what the cases above show: a row for
// every case, naming when it is set and the lamp after each command, and no
// row without a case.
TEST(FaultTableInTheReadme, AgreesWithTheCases) {
  std::ifstream f(KARVELIN_README);
  ASSERT_TRUE(f) << KARVELIN_README;
  std::map<std::string, std::vector<std::string>> rows;  // "`SP_K1 front-open`" -> its cells
  for (std::string line; std::getline(f, line);) {
    if (!line.starts_with("| `") || line.find("` | ") == std::string::npos) continue;
    std::vector<std::string> cells;
    for (std::size_t at = 2, end; (end = line.find(" | ", at)) != std::string::npos || at < line.size() - 2;) {
      if (end == std::string::npos) end = line.size() - 2;
      cells.push_back(line.substr(at, end - at));
      at = end + 3;
    }
    if (cells.size() == 4) rows[cells[0]] = cells;
  }
  const auto lamp = [](TLamps l) {
    static const char* const kWords[] = {"green", "yellow", "red", "no lamp lit"};
    return std::string(kWords[l]);
  };
  std::set<std::string> covered;
  for (const TFaultCase& c : kCases) {
    const std::string key = "`" + std::string(c.Element) + " " + TCircuit::FaultName(c.Kind) + "`";
    ASSERT_TRUE(rows.count(key)) << "no row for " << key;
    covered.insert(key);
    const std::vector<std::string>& row = rows[key];
    std::ostringstream when;
    if (c.SetAt == kAtRest)
      when << "at rest";
    else
      when << c.SetAt / 1000 << "." << c.SetAt % 1000 / 100 << " s into the throw";
    EXPECT_NE(row[1].find(when.str()), std::string::npos) << key << ": set " << when.str();
    EXPECT_NE(row[2].find(lamp(c.AfterMinus)), std::string::npos) << key << ": after minus " << lamp(c.AfterMinus);
    EXPECT_NE(row[3].find(lamp(c.AfterPlus)), std::string::npos) << key << ": after plus " << lamp(c.AfterPlus);
  }
  for (const auto& [key, row] : rows)
    if (key.find(' ') != std::string::npos && row[1].find("rest") != std::string::npos) {
      EXPECT_TRUE(covered.count(key)) << key << " has no case";
    }
}

// Which faults an element can have, and what is refused.
TEST(FaultKinds, FollowTheKindOfElement) {
  TScheduler scheduler;
  TForm1 form(nullptr, scheduler, THeadlessResources::Blank());
  TCircuit& c = form.Circuit();
  EXPECT_EQ(c.FaultKinds("SP_K1"), (std::vector{F::FrontOpen, F::BackOpen, F::FrontWelded, F::BackWelded}));
  EXPECT_EQ(c.FaultKinds("NPS"), (std::vector{F::CoilOpen, F::Stuck}));
  EXPECT_EQ(c.FaultKinds("Dvig2"), (std::vector{F::Obstructed}));
  EXPECT_EQ(c.FaultKinds("L2"), (std::vector{F::Broken}));
  EXPECT_EQ(c.FaultKinds("L_R"), (std::vector{F::BurntOut}));
  for (const char* none : {"chb_SP", "conder", "MinusCommand", "Timer_DV", "nothing", ""})
    EXPECT_TRUE(c.FaultKinds(none).empty()) << none;
  EXPECT_FALSE(c.SetFault("NPS", F::Obstructed));
  EXPECT_FALSE(c.SetFault("Dvigatel", F::Stuck));
  EXPECT_FALSE(c.SetFault("chb_SP", F::Stuck));
  EXPECT_TRUE(c.Faults().empty());
  EXPECT_TRUE(c.SetFault("NPS", F::Stuck));
  EXPECT_TRUE(c.SetFault("NPS", F::CoilOpen));
  EXPECT_EQ(c.Faults().size(), 1u) << "a new fault replaces the element's fault";
  EXPECT_EQ(c.Fault("NPS"), F::CoilOpen);
  c.Repair("NPS");
  EXPECT_EQ(c.Fault("NPS"), F::None);
  const std::vector<std::string> all = c.FaultableElements();
  EXPECT_EQ(all.size(), form.Contacts().size() + form.Relays().size() + 2 + 3);
}

}  // namespace
