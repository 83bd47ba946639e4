// Runs ngspice in batch on a solved network's deck and compares every
// node's potential with the solver's, within each island (ngspice holds each
// island's first node at ground; the solver measures from its own
// reference, so both are taken against the island's first node).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TNetwork.h"
#include "TNodalSolution.h"
#include "TSpiceDeck.h"

namespace karvelin::test {

inline std::string RunNgSpice(const std::string& deck) {
  const auto dir = std::filesystem::temp_directory_path();
  const std::string path = (dir / ("karvelin-meter-" + std::to_string(::getpid()) + ".cir")).string();
  { std::ofstream(path) << deck; }
  std::string output;
  if (FILE* p = ::popen(("ngspice -b '" + path + "' 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) output.append(buffer, n);
    ::pclose(p);
  }
  std::filesystem::remove(path);
  return output;
}

// Every node of a fed, unshorted island agrees within `tolerance` volts; a
// conducting diode carries current forward and a blocking one has no
// forward voltage across it in ngspice's answer too. Returns the nodes compared.
inline int ExpectAgreement(const TNetwork& net, const TNodalSolution& solution, const std::string& title,
                           double tolerance = 1e-3) {
  std::ostringstream deck;
  TSpiceDeck::Write(deck, net, solution, title);
  const std::string output = RunNgSpice(deck.str());
  const auto spice = TSpiceDeck::ReadPotentials(output);
  if (spice.size() != std::size_t(net.NodeCount())) {
    std::string missing;
    for (int i = 0; i < net.NodeCount() && missing.size() < 200; ++i)
      if (!spice.count(i)) missing += " n" + std::to_string(i) + " (" + net.NodeName(i) + ")";
    if (const char* keep = std::getenv("KARVELIN_KEEP_DECK")) std::ofstream(keep) << deck.str();
    ADD_FAILURE() << title << ": ngspice gave " << spice.size() << " of " << net.NodeCount()
                  << " potentials; missing:" << missing << "\n" << output.substr(0, 1500);
    return 0;
  }
  std::vector<int> first(solution.Fed.size(), -1);
  for (int i = 0; i < net.NodeCount(); ++i)
    if (first[std::size_t(solution.Island[std::size_t(i)])] < 0) first[std::size_t(solution.Island[std::size_t(i)])] = i;
  int compared = 0;
  for (int i = 0; i < net.NodeCount(); ++i) {
    const int island = solution.Island[std::size_t(i)];
    if (solution.Shorted[std::size_t(island)]) continue;
    const int ref = first[std::size_t(island)];
    const double ours = solution.Potential[std::size_t(i)] - solution.Potential[std::size_t(ref)];
    const double theirs = spice.at(i) - spice.at(ref);
    EXPECT_NEAR(ours, theirs, tolerance) << title << ": node " << i << " " << net.NodeName(i);
    ++compared;
  }
  for (std::size_t d = 0; d < net.Diodes().size(); ++d) {
    const auto& diode = net.Diodes()[d];
    const double forward = spice.at(diode.Anode) - spice.at(diode.Cathode);
    const bool sameIsland = solution.Island[std::size_t(diode.Anode)] == solution.Island[std::size_t(diode.Cathode)];
    if (solution.DiodeOn[d]) {
      EXPECT_GE(forward, -tolerance) << title << ": diode " << d << " conducts backwards";
    } else if (sameIsland) {
      EXPECT_LE(forward, tolerance) << title << ": diode " << d << " blocks a forward voltage";
    }
  }
  return compared;
}

}  // namespace karvelin::test
