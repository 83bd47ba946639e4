// Readings of small networks whose answer is known by hand: what a
// signaller's voltmeter shows on each side of a closed and an open contact,
// across loads, with the leads either way round, across a diode, between
// supplies that share no conductor, and on a shorted supply.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TNetwork.h"
#include "TNodalSolver.h"

namespace karvelin {
namespace {

// П and М of a 24 V supply, and nodes a, b, c between them.
struct TFixture {
  TNetwork Net;
  int P = Net.AddNode("П"), M = Net.AddNode("М");
  int A = Net.AddNode("a"), B = Net.AddNode("b"), C = Net.AddNode("c");
  TFixture() { Net.AddSource(P, M, 24.0); }
};

struct TCase {
  const char* Name;
  std::function<void(TFixture&)> Build;
  // Black and red lead, by the fixture's members.
  int TFixture::*Black;
  int TFixture::*Red;
  TReading::TKind Kind;
  double Volts;
};

class NodalSolverTest : public ::testing::TestWithParam<TCase> {};

TEST_P(NodalSolverTest, ReadsAsAVoltmeterWould) {
  const TCase& c = GetParam();
  TFixture f;
  c.Build(f);
  TNodalSolver solver;
  const TReading r = solver.Solve(f.Net).Reading(f.*c.Black, f.*c.Red);
  EXPECT_EQ(r.Kind, c.Kind);
  if (c.Kind == TReading::Volts) {
    EXPECT_NEAR(r.Value, c.Volts, 1e-9);
  }
}

// П - contact - a - coil 100 Ω - М
void ClosedContact(TFixture& f) {
  f.Net.AddJoin(f.P, f.A, true);
  f.Net.AddResistor(f.A, f.M, 100);
}
void OpenContact(TFixture& f) {
  f.Net.AddJoin(f.P, f.A, false);
  f.Net.AddResistor(f.A, f.M, 100);
}
// П - 300 Ω - a - 100 Ω - М: the load at a drops 6 V of 24.
void Divider(TFixture& f) {
  f.Net.AddResistor(f.P, f.A, 300);
  f.Net.AddResistor(f.A, f.M, 100);
}
// a - b joined by nothing: b is cut off from every supply.
void CutOff(TFixture& f) {
  f.Net.AddResistor(f.P, f.A, 100);
  f.Net.AddResistor(f.B, f.C, 100);
}
void ForwardDiode(TFixture& f) {
  f.Net.AddDiode(f.P, f.A);
  f.Net.AddResistor(f.A, f.M, 99);
}
void ReverseDiode(TFixture& f) {
  f.Net.AddDiode(f.A, f.P);
  f.Net.AddResistor(f.A, f.M, 99);
}
// A second, separate 12 V supply on b-c.
void TwoSupplies(TFixture& f) {
  f.Net.AddSource(f.B, f.C, 12.0);
  f.Net.AddResistor(f.B, f.C, 10);
}
// A welded contact across the supply's poles.
void ShortedSupply(TFixture& f) {
  f.Net.AddJoin(f.P, f.M, true);
  f.Net.AddResistor(f.P, f.A, 10);
}
// A closed join in parallel with a load shorts the load out.
void BridgedLoad(TFixture& f) {
  f.Net.AddResistor(f.P, f.A, 100);
  f.Net.AddResistor(f.A, f.M, 100);
  f.Net.AddJoin(f.A, f.M, true);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodalSolverTest,
    ::testing::Values(
        TCase{"FedThroughClosedContact", ClosedContact, &TFixture::M, &TFixture::A, TReading::Volts, 24.0},
        TCase{"AcrossClosedContact", ClosedContact, &TFixture::P, &TFixture::A, TReading::Volts, 0.0},
        TCase{"AcrossOpenContact", OpenContact, &TFixture::A, &TFixture::P, TReading::Volts, 24.0},
        TCase{"BeyondOpenContactAgainstMinus", OpenContact, &TFixture::M, &TFixture::A, TReading::Volts, 0.0},
        TCase{"SupplyLessTheDrop", Divider, &TFixture::M, &TFixture::A, TReading::Volts, 6.0},
        TCase{"LeadsTheOtherWayRound", Divider, &TFixture::A, &TFixture::M, TReading::Volts, -6.0},
        TCase{"CutOffPointFloats", CutOff, &TFixture::M, &TFixture::B, TReading::Floating, 0},
        TCase{"CutOffPartReadsNothingWithin", CutOff, &TFixture::B, &TFixture::C, TReading::Volts, 0.0},
        TCase{"DiodeConducts", ForwardDiode, &TFixture::M, &TFixture::A, TReading::Volts, 23.76},
        TCase{"DiodeBlocks", ReverseDiode, &TFixture::M, &TFixture::A, TReading::Volts, 0.0},
        TCase{"SeparateSuppliesFloat", TwoSupplies, &TFixture::M, &TFixture::B, TReading::Floating, 0},
        TCase{"SecondSupplyReadsItsOwn", TwoSupplies, &TFixture::C, &TFixture::B, TReading::Volts, 12.0},
        TCase{"ShortedSupplyHasNoReading", ShortedSupply, &TFixture::M, &TFixture::A, TReading::Shorted, 0},
        TCase{"BridgedLoadReadsNothing", BridgedLoad, &TFixture::M, &TFixture::A, TReading::Volts, 0.0}),
    [](const ::testing::TestParamInfo<TCase>& p) { return std::string(p.param.Name); });

// The same network solved again after a contact changes reads the new state.
TEST(NodalSolver, FollowsAJoinThatChanges) {
  TFixture f;
  const int contact = f.Net.AddJoin(f.P, f.A, true);
  f.Net.AddResistor(f.A, f.M, 100);
  TNodalSolver solver;
  EXPECT_NEAR(solver.Solve(f.Net).Reading(f.M, f.A).Value, 24.0, 1e-9);
  f.Net.SetClosed(contact, false);
  EXPECT_NEAR(solver.Solve(f.Net).Reading(f.M, f.A).Value, 0.0, 1e-9);
  EXPECT_FALSE(solver.Solution().Floating(f.A));
}

}  // namespace
}  // namespace karvelin
