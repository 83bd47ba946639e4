#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace karvelin {

// What a voltmeter of high input resistance reads between two nodes.
struct TReading {
  enum TKind : std::uint8_t {
    Volts,     // a reading: Value volts, red lead against black
    Floating,  // the leads are on parts with no conducting path between them
    Shorted,   // a supply of the part measured is shorted: no steady reading
  };
  TKind Kind = Floating;
  double Value = 0;

  // As scripts and reports write it: volts with two decimals ("24.00",
  // "-6.00"), or "floating", "shorted".
  std::string Text() const {
    if (Kind == Floating) return "floating";
    if (Kind == Shorted) return "shorted";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", Value);
    return std::string_view(text) == "-0.00" ? "0.00" : text;
  }
};

// The solved network: every node's potential within its island (the nodes
// joined by conducting elements), measured from the island's reference
// (the minus pole of its first supply, if it has one).
struct TNodalSolution {
  std::vector<int> Island;      // per node
  std::vector<double> Potential;  // per node, volts above its island's reference
  std::vector<std::uint8_t> Fed;      // per island: a supply is part of it
  std::vector<std::uint8_t> Shorted;  // per island: a supply shorted, or two at odds
  std::vector<std::uint8_t> DiodeOn;  // per diode of the network

  // The red lead's potential against the black lead's.
  TReading Reading(int black, int red) const {
    const int island = Island[std::size_t(black)];
    if (island != Island[std::size_t(red)]) return {TReading::Floating, 0};
    if (Shorted[std::size_t(island)]) return {TReading::Shorted, 0};
    return {TReading::Volts, Potential[std::size_t(red)] - Potential[std::size_t(black)]};
  }
  // Whether a node is cut off from every supply.
  bool Floating(int node) const { return !Fed[std::size_t(Island[std::size_t(node)])]; }
};

}  // namespace karvelin
