// The sheet's circuit read by the meter against ngspice, in states from rest
// through a throw and back, and with every kind of fault: every node of
// every part with a supply agrees within 1 mV.
#include <gtest/gtest.h>

#include <sstream>

#include "NgSpice.h"
#include "TMeter.h"
#include "TNetlist.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"

namespace karvelin {
namespace {

// Runs each state's script to its end on a fresh scenario runner, then has a second meter solve
// the sheet's netlist with the components as the script left them. The script has to run first,
// since the meter looks its components up in the runner's form. Faults come by two paths, the
// script's fault lines and the state's own list, and are joined before solving. ExpectAgreement
// then sets the solution against ngspice, and each node that differs is a failure of its own.
const char* const kReady = "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\n";

struct TState {
  const char* Name;
  std::string Script;
  TMeter::TFaults Faults;  // besides the circuit's own: those of wires and terminals
};

// A fault line before the shared prefix is in force from the script's start, while one after a
// wait strikes part way through, as in LineBroken. Waits add up: BackToPlusMidWay is read after
// 3000 + 12000 + 2500 = 17500.
std::vector<TState> States() {
  const std::string ready = kReady;
  const std::string minus = ready + "select rg_sk 2\n";
  return {
      {"AtTimeZero", "", {}},
      {"AtRestInPlus", ready, {}},
      {"StartRelayPicked", minus + "wait 300\n", {}},
      {"MotorsStarting", minus + "wait 1200\n", {}},
      {"MidThrow", minus + "wait 2500\n", {}},
      {"LateInTheThrow", minus + "wait 5000\n", {}},
      {"AtRestInMinus", minus + "wait 12000\n", {}},
      {"BackToPlusMidWay", minus + "wait 12000\nselect rg_sk 0\nwait 2500\n", {}},
      {"SectionsOccupied", "wait 3000\n", {}},
      {"ControlRelaysCommand", ready + "select RG_U 3\nwait 2500\n", {}},
      {"BdrOut", ready + "set chb_bdr off\nwait 500\n", {}},
      {"FrontOpen", "fault NPS_K3 front-open\n" + minus + "wait 2500\n", {}},
      {"BackOpen", "fault NPS_K4 back-open\n" + ready, {}},
      {"FrontWelded", "fault SP_K1 front-welded\n" + ready + "set chb_SP off\nwait 500\n", {}},
      {"BackWelded", "fault PK2_K2 back-welded\n" + ready, {}},
      {"CoilOpen", "fault MK coil-open\n" + minus + "wait 12000\n", {}},
      {"Stuck", "fault PPS stuck\n" + minus + "wait 3000\n", {}},
      {"Obstructed", "fault Dvigatel obstructed\n" + minus + "wait 8000\n", {}},
      {"LineBroken", minus + "wait 2500\nfault L1 broken\nwait 100\n", {}},
      {"LampBurntOut", "fault L_G burnt-out\n" + ready, {}},
      {"WireBroken", minus + "wait 2500\n", {{"WIRE:SP_K1.11-SP2_K1.12", "broken"}}},
      {"TerminalLoose", ready, {{"L_G.2", "loose"}}},
      {"TerminalLooseMidThrow", minus + "wait 2500\n", {{"R.1", "loose"}}},
  };
}

class SheetSpiceTest : public ::testing::TestWithParam<TState> {};

TEST_P(SheetSpiceTest, EveryNodeAgreesWithNgSpice) {
  const TState& state = GetParam();
  TScenarioRunner runner;
  TScenarioScript script;
  // A script that does not parse ends the test here, and Error() is dereferenced only on that
  // failure.
  ASSERT_TRUE(script.Parse(state.Script, runner.Catalog())) << script.Error()->Message;
  std::ostringstream log;
  runner.Run(script, log);
  TMeter meter(TMeter::SheetNetlist(), [&](std::string_view name) { return runner.Form().FindComponent(name); });
  TMeter::TFaults faults = runner.Meter().Faults();
  faults.insert(faults.end(), state.Faults.begin(), state.Faults.end());
  meter.SetFaults(faults);
  const TNodalSolution& solution = meter.Solve();
  // ExpectAgreement would also pass with next to nothing to compare, so at least 21 points must be
  // on a supply.
  int fed = 0;
  for (int n = 0; n < meter.PointCount(); ++n) fed += !solution.Floating(n);
  EXPECT_GT(fed, 20) << "too few nodes on a supply to compare";
  test::ExpectAgreement(meter.Network(), solution, state.Name);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(States, SheetSpiceTest, ::testing::ValuesIn(States()),
                         [](const ::testing::TestParamInfo<TState>& p) { return std::string(p.param.Name); });

}  // namespace
}  // namespace karvelin
