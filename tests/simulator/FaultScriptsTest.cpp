// Faults that used to lead the circuit where a real one never goes: each
// script from rest with both sections free and both locking relays up, and
// what the window must show after it.
#include <functional>

#include "CircuitFixture.h"
#include "TCircuitExplainer.h"
#include "PlayScript.h"
#include "TScenarioRunner.h"

using namespace karvelin;
using namespace karvelin::test;

namespace {

const std::string kFree = "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\n";

struct TScriptCase {
  const char* Name;
  std::string Script;  // after kFree
  // What must hold afterwards, with a reason when it does not.
  std::function<std::string(const TForm1&)> Holds;
};
void PrintTo(const TScriptCase& c, std::ostream* os) { *os << c.Name; }

std::string NoControlInMinus(const TForm1& f) {
  if (f.L_Y->FrameIndex() != 0) return "the yellow lamp is lit";
  if (f.MK->Bsost()) return "МК is up";
  return {};
}

std::string ControlInMinus(const TForm1& f) {
  if (f.L_Y->FrameIndex() == 0) return "the yellow lamp is dark";
  if (f.Dvigatel->Bsost()) return "the motor still runs";
  if (f.NPS->Bsost()) return "НПС still up";
  return {};
}

std::string ControlInPlus(const TForm1& f) {
  if (f.L_G->FrameIndex() == 0) return "the green lamp is dark";
  if (f.Dvigatel->Bsost()) return "the motor still runs";
  return {};
}

// A relay cut off by a place of the sheet: down, its lamp dark, and the
// place named where its circuit is explained.
std::string CutOffByTheLooseTerminal(const TForm1& f) {
  if (f.PK2->Bsost()) return "ПК стр20 up";
  if (f.L_G->FrameIndex() != 0) return "the green lamp is lit";
  const TCircuit& c = f.Circuit();
  const std::string why = TCircuitExplainer(c).Explain(c.FeedIndex("PK2")).Why;
  if (why.find("the terminal PK2.4 is loose") == std::string::npos) return "explained as: " + why;
  return {};
}

// МК стр20 cut off by МК's contact that feeds it on the sheet (a contact
// the conditions do not read): down in minus, the red lamp lit, the
// contact named where its circuit is explained.
std::string CutOffByTheRepeatersContact(const TForm1& f) {
  if (f.MK2->Bsost()) return "МК стр20 up";
  if (f.L_R->FrameIndex() == 0) return "the red lamp is dark";
  const TCircuit& c = f.Circuit();
  const std::string why = TCircuitExplainer(c).Explain(c.FeedIndex("MK2")).Why;
  if (why.find("the front side of MK_K2 never closes") == std::string::npos) return "explained as: " + why;
  return {};
}

// Cut off at the start of a throw to minus by a contact side the conditions
// do not read: the element named is not fed and its circuit is explained by
// that side, the motors do not run.
std::function<std::string(const TForm1&)> StartCutOff(const char* element, std::string by) {
  return [element, by](const TForm1& f) -> std::string {
    if (f.Dvigatel->Bsost()) return "the motors run";
    const TCircuit& c = f.Circuit();
    const auto answer = TCircuitExplainer(c).Explain(c.FeedIndex(element));
    if (answer.Fed) return std::string(element) + " fed";
    if (answer.Why.find(by) == std::string::npos) return "explained as: " + answer.Why;
    return {};
  };
}

// The point left at an end it was sent away from, without control.
std::function<std::string(const TForm1&)> LeftWithoutControl(bool inMinus) {
  return [inMinus](const TForm1& f) -> std::string {
    if (f.Dvigatel->Bsost()) return "the motors run";
    for (const TRel* m : {f.Dvigatel, f.Dvig2}) {
      if (m->PolarAngle() != (inMinus ? int(PolarTravel) : -int(PolarTravel))) return m->Name() + " left its end";
    }
    if (f.PK->Bsost() || f.MK->Bsost()) return "a control relay is up";
    if (f.L_R->FrameIndex() == 0) return "the red lamp is dark";
    return {};
  };
}

// Whether the second motor is fed, and what its explanation begins with.
std::function<std::string(const TForm1&)> SecondMotor(bool fed, std::string begins) {
  return [fed, begins](const TForm1& f) -> std::string {
    const TCircuit& c = f.Circuit();
    const auto answer = TCircuitExplainer(c).Explain(c.FeedIndex("Dvig2"));
    if (answer.Fed != fed) return fed ? "the second motor not fed" : "the second motor fed";
    if (c.TermClosed(c.TermIndex("Dvig2 stopped")) == fed) return "Dvig2 stopped reads otherwise";
    if (!answer.Why.starts_with(begins)) return "explained as: " + answer.Why;
    return {};
  };
}

// Both motors stopped where the broken line caught them, short of minus.
std::string MotorsStoppedShortOfMinus(const TForm1& f) {
  for (const TRel* m : {f.Dvigatel, f.Dvig2}) {
    if (m->Bsost()) return m->Name() + " still runs";
    if (m->PolarAngle() == PolarTravel) return m->Name() + " reached minus";
  }
  return NoControlInMinus(f);
}

const TScriptCase kCases[] = {
    // Obstructed just before its first step and cleared at once, the machine
    // goes on while its working current lasts and ends in minus with control.
    {"ObstructionClearedBeforeTheFirstStepGoesOn",
     "select rg_sk 2\nwait 2450\nfault Dvigatel obstructed\nwait 50\nrepair Dvigatel\nwait 10000\n", ControlInMinus},
    // A loose terminal of a coil cuts the relay off; a wire named from either
    // end is one wire, broken and mended.
    {"LooseCoilTerminalCutsTheRelayOff", "fault PK2.4 loose\nwait 1000\n", CutOffByTheLooseTerminal},
    {"WireNamedFromEitherEndIsOneWire",
     "fault WIRE:PK2.4-PK_K1.12 broken\nwait 1000\nfault WIRE:PK_K1.12-PK2.4 broken\nrepair WIRE:PK_K1.12-PK2.4\n"
     "wait 1000\n",
     ControlInPlus},
    // A contact held open that only the sheet wires into a feed cuts off
    // what it feeds; repaired, the feed comes back.
    {"UnreadContactOpenCutsItsFeed", "fault MK_K2 front-open\nselect rg_sk 2\nwait 12000\n",
     CutOffByTheRepeatersContact},
    {"UnreadContactRepairedFeedsAgain", "fault MK_K2 front-open\nselect rg_sk 2\nwait 12000\nrepair MK_K2\nwait 1000\n",
     ControlInMinus},
    // The sides of the point machines' circuits the conditions do not read
    // act as the drawing wires them. НПС's contacts in series with ППС's
    // pole changer keep Р from picking up: no motor starts, no control.
    {"PoleChangersFeedOpenKeepsTheLineRelayDown", "fault NPS_K3 front-open\nselect rg_sk 2\nwait 2900\n",
     StartCutOff("R", "the front side of NPS_K3 never closes")},
    {"PoleChangersFeedOpenLeavesNoControl", "fault NPS_K3 front-open\nselect rg_sk 2\nwait 12000\n",
     LeftWithoutControl(false)},
    {"PoleChangersReturnOpenKeepsTheLineRelayDown", "fault NPS_K4 front-open\nselect rg_sk 2\nwait 2900\n",
     StartCutOff("R", "the front side of NPS_K4 never closes")},
    {"PoleChangersFeedWeldedToTheBack", "fault NPS_K3 back-welded\nselect rg_sk 2\nwait 2900\n",
     StartCutOff("R", "the back side of NPS_K3 is welded shut")},
    // A wire or terminal of that circuit lets go alike: what it leaves
    // hanging takes its companions with it.
    {"BrokenWireBeforeThePoleChanger", "fault WIRE:NPS_K3.22-PPS_PK2.141 broken\nselect rg_sk 2\nwait 2900\n",
     StartCutOff("R", "the wire NPS_K3.22-PPS_PK2.141 is broken")},
    {"LooseTerminalAfterThePoleChanger", "fault NPS_K4.82 loose\nselect rg_sk 2\nwait 2900\n",
     StartCutOff("R", "the terminal NPS_K4.82 is loose")},
    // One side of ППС's second pole-changing contact: throws towards that
    // side fail, towards the other they go.
    {"PoleChangerSideOpenFailsItsThrow", "fault PPS_PK3 front-open\nselect rg_sk 2\nwait 12000\n",
     LeftWithoutControl(false)},
    {"PoleChangerSideOpenLetsTheOtherGo",
     "fault PPS_PK3 back-open\nselect rg_sk 2\nwait 12000\n", ControlInMinus},
    {"PoleChangerSideOpenFailsTheThrowBack",
     "fault PPS_PK3 back-open\nselect rg_sk 2\nwait 12000\nselect rg_sk 0\nwait 12000\n", LeftWithoutControl(true)},
    // Р's contact on the motors' supply: open, no motor starts; opened on
    // the side carrying the working current, the motors stop at once; on
    // the other side, they run on.
    {"MotorSupplySideOpenStartsNoMotor", "fault R_PK2 front-open\nselect rg_sk 2\nwait 2900\n",
     StartCutOff("Dvigatel", "the front side of R_PK2 never closes")},
    {"MotorSupplySideOpenStopsRunningMotors", "select rg_sk 2\nwait 2700\nfault R_PK2 front-open\nwait 5000\n",
     MotorsStoppedShortOfMinus},
    {"MotorSupplyOtherSideOpenRunsOn", "select rg_sk 2\nwait 2700\nfault R_PK2 back-open\nwait 8000\n",
     ControlInMinus},
    // МК's 21-22 welded shut joins the coil of its repeater straight across
    // П and М: МК стр20 is up for good, and the yellow lamp lights as soon
    // as ПК стр20 drops, the point still in plus.
    {"SideWeldedAcrossTheSupplyFeedsForGood", "fault MK_K2 front-welded\nselect rg_sk 2\nwait 1500\n",
     [](const TForm1& f) -> std::string {
       if (!f.MK2->Bsost()) return "МК стр20 down";
       if (f.L_Y->FrameIndex() == 0) return "the yellow lamp is dark";
       const TCircuit& c = f.Circuit();
       const std::string why = TCircuitExplainer(c).Explain(c.FeedIndex("MK2")).Why;
       if (why.find("the front side of MK_K2 is welded shut") == std::string::npos) return "explained as: " + why;
       return {};
     }},
    // ОК's contact 21 is wired off the sheet: its fault changes nothing here.
    {"ContactWiredOffTheSheetChangesNothing", "fault OK_K2 front-welded\nselect rg_sk 2\nwait 12000\n",
     ControlInMinus},
    // The working current runs through the line: broken, the motors stop at
    // once; mended while НПС is still up, they go on to minus.
    {"BrokenLineStopsRunningMotors", "select rg_sk 2\nwait 2700\nfault L1 broken\nwait 5000\n",
     MotorsStoppedShortOfMinus},
    {"LineMendedWithinTheHoldGoesOn", "select rg_sk 2\nwait 2700\nfault L1 broken\nwait 200\nrepair L1\nwait 8000\n",
     ControlInMinus},
    // Mended after НПС dropped, the point stays where it stopped until it is
    // sent again: back to plus, or on to minus once ППС has gone to plus.
    {"StrandedPointSentBackReachesPlus",
     "select rg_sk 2\nwait 2700\nfault L1 broken\nwait 5000\nrepair L1\nwait 1000\nselect rg_sk 0\nwait 10000\n",
     ControlInPlus},
    {"StrandedPointSentOnReachesMinus",
     "select rg_sk 2\nwait 2700\nfault L1 broken\nwait 5000\nselect rg_sk 0\nwait 5000\nrepair L1\nwait 1000\n"
     "select rg_sk 2\nwait 10000\n",
     ControlInMinus},

    // The second machine obstructed just after the start stays in plus: the
    // first one reaching minus gives no control.
    {"ObstructedSecondMachineGivesNoControl", "select rg_sk 2\nwait 2450\nfault Dvig2 obstructed\nwait 8050\n",
     NoControlInMinus},
    // Set again on a halted machine, the obstruction stays.
    {"ObstructionSetAgainHolds",
     "fault Dvigatel obstructed\nselect rg_sk 2\nwait 5000\nfault Dvigatel obstructed\nwait 3000\n", NoControlInMinus},
    // Set again, a stuck relay stays stuck (СП up with its section occupied).
    {"StuckSetAgainHolds", "fault SP stuck\nset chb_SP off\nwait 1000\nfault SP stuck\nwait 1000\n",
     [](const TForm1& f) { return f.SP->Bsost() ? std::string() : "СП dropped"; }},
    // Stuck replaced by an open coil: the relay drops.
    {"StuckReplacedByOpenCoilDrops", "fault SP stuck\nwait 100\nfault SP coil-open\nwait 1000\n",
     [](const TForm1& f) { return f.SP->Bsost() ? "СП still up" : std::string(); }},
    // The second motor runs as its own windings are fed: halted short of its
    // end while the first one has the working current, it runs on (its
    // clutch slipping); once its swing has ended, or the first motor has
    // stopped, it is not fed, whatever the other does.
    {"SecondMotorHaltedRunsWithTheFirst", "fault Dvig2 obstructed\nselect rg_sk 2\nwait 3500\n",
     SecondMotor(true, "running, yet its point stands short of its end")},
    {"SecondMotorHaltedStopsWithTheFirst", "fault Dvig2 obstructed\nselect rg_sk 2\nwait 5000\n",
     SecondMotor(false, "")},
    {"SecondMotorAtItsEndIsNotFed", "fault Dvigatel obstructed\nselect rg_sk 2\nwait 5000\n",
     [](const TForm1& f) -> std::string {
       if (!f.Dvigatel->Bsost()) return "the first motor stopped";
       return SecondMotor(false, "")(f);
     }},
    // Repaired after НПС dropped, the second machine has no working current
    // and stays where the obstruction stopped it.
    {"RepairedWithoutWorkingCurrentStays",
     "fault Dvig2 obstructed\nselect rg_sk 2\nwait 8000\nrepair Dvig2\nwait 4000\n", NoControlInMinus},
};

// Plays a script after kFree.
void Play(TScenarioRunner& runner, const std::string& text) { PlayScript(runner, kFree + text); }

class FaultScripts : public ::testing::TestWithParam<TScriptCase> {};

TEST_P(FaultScripts, LeaveTheCircuitWhereARealOneWouldBe) {
  TScenarioRunner runner(THeadlessResources::Blank(), {});
  Play(runner, GetParam().Script);
  EXPECT_EQ(GetParam().Holds(runner.Form()), "") << TCircuitExplainer(runner.Form().Circuit()).Status();
}

INSTANTIATE_TEST_SUITE_P(Cases, FaultScripts, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// A faulty contact is cited by its fault, not as its relay's state: the
// section is free and СП up.
TEST(FaultCitation, NamesTheFaultNotTheRelaysState) {
  TScenarioRunner runner(THeadlessResources::Blank(), {});
  Play(runner, "fault SP_K1 back-welded\nselect rg_sk 2\nwait 1000\n");
  const TCircuit& c = runner.Form().Circuit();
  const std::string why = TCircuitExplainer(c).Explain(c.FeedIndex("PPS")).Why;
  EXPECT_NE(why.find("SP_K1 front open — its back side is welded shut"), std::string::npos) << why;
  EXPECT_EQ(why.find("8-22СП occupied"), std::string::npos) << why;
}

// A contact's fault that holds only sides the sheet wires off it (or does
// not draw) says it changes nothing; one that opens or shuts a side wired
// into a feed does not.
TEST(FaultEffect, SaysWhenAFaultChangesNothingOnTheSheet) {
  TScenarioRunner runner(THeadlessResources::Blank(), {});
  const TCircuit& c = runner.Form().Circuit();
  const TCircuitExplainer words(c);
  using F = TFaultKind;
  const struct {
    const char* Element;
    F Kind;
    bool Nothing;
  } kEffects[] = {
      {"OK_K2", F::FrontWelded, true},   {"OK_K2", F::BackOpen, true},     {"NPS_K3", F::BackOpen, true},
      {"NPS_K1", F::BackOpen, true},     {"NPS_K3", F::BackWelded, false}, {"NPS_K3", F::FrontWelded, false},
      {"MK_K2", F::BackWelded, false},   {"MK_K2", F::FrontOpen, false},   {"SP_K1", F::FrontWelded, false},
      {"NPS_K1", F::FrontOpen, false},
  };
  for (const auto& k : kEffects) {
    EXPECT_EQ(c.FaultChangesNothing(k.Element, k.Kind), k.Nothing) << k.Element << ' ' << TCircuit::FaultName(k.Kind);
    EXPECT_EQ(words.FaultEffect(k.Element, k.Kind).find("changes nothing here") != std::string::npos, k.Nothing)
        << k.Element << ' ' << TCircuit::FaultName(k.Kind);
  }
}

// A motor whose point an obstruction halted runs on, and is said to stand
// short of its end rather than to run on to it.
TEST(FaultCitation, AHaltedMotorIsNotOnItsWayToTheEnd) {
  TScenarioRunner runner(THeadlessResources::Blank(), {});
  Play(runner, "fault Dvigatel obstructed\nselect rg_sk 2\nwait 5000\n");
  const TCircuit& c = runner.Form().Circuit();
  const auto answer = TCircuitExplainer(c).Explain(c.FeedIndex("Dvigatel"));
  EXPECT_TRUE(answer.Fed);
  EXPECT_TRUE(answer.Why.starts_with("running, yet its point stands short of its end")) << answer.Why;
}

}  // namespace
