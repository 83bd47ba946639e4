// The solver against ngspice, an independent circuit simulator: random
// networks of loads, contacts open and closed, two supplies and diodes.
#include <gtest/gtest.h>

#include <random>

#include "NgSpice.h"
#include "TNetwork.h"
#include "TNodalSolver.h"

namespace karvelin {
namespace {

// Builds a network from each seed, solves it and sets it against ngspice. The raw mt19937 sequence
// is fixed by the standard, so reducing it with a plain remainder, not a library distribution,
// gives a seed the same network everywhere.
TNetwork RandomNetwork(unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&](int n) { return int(random() % unsigned(n)); };
  TNetwork net;
  const int nodes = 40;
  for (int i = 0; i < nodes; ++i) net.AddNode("x" + std::to_string(i));
  net.AddSource(0, 1, 24.0);
  net.AddSource(2, 3, 160.0);
  const double ohms[] = {100, 1000, 18000, 220, 3.5, 47};
  for (int i = 0; i < 45; ++i) {
    const int a = pick(nodes), b = pick(nodes);
    if (a == b) continue;
    switch (pick(4)) {
      case 0: net.AddJoin(a, b, pick(3) != 0); break;
      // One in six of this quarter becomes a diode; the rest fall through to a resistor.
      case 1: if (pick(6) == 0) { net.AddDiode(a, b); break; } [[fallthrough]];
      default: net.AddResistor(a, b, ohms[pick(6)]);
    }
  }
  return net;
}

TEST(SpiceAgreement, RandomNetworks) {
  TNodalSolver solver;
  int compared = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    const TNetwork net = RandomNetwork(seed);
    compared += test::ExpectAgreement(net, solver.Solve(net), "random network " + std::to_string(seed));
  }
  // Shorted islands are skipped and a failed ngspice run counts 0, so more than 200 of the 12 x 40
  // = 480 nodes must really have been compared.
  EXPECT_GT(compared, 200);
}

}  // namespace
}  // namespace karvelin
