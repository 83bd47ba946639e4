// Writes a solved network as a SPICE deck for an independent check of its
// readings: node i is "n<i>" (the sheet's name in a comment), a closed join
// a resistor of a micro-ohm, a diode the state it was solved in (a
// resistor when it conducts), each island held at ground by its first node,
// and a control block that prints every node's potential when run in batch.
#pragma once
#include <map>
#include <ostream>
#include <string>
#include <string_view>

namespace karvelin {

class TNetwork;
struct TNodalSolution;

class TSpiceDeck {
 public:
  static void Write(std::ostream& out, const TNetwork& network, const TNodalSolution& solution,
                    std::string_view title);
  // The potentials a batch run printed ("n12 = 2.400000e+01" lines), by node
  // index; lines of any other form are passed over.
  static std::map<int, double> ReadPotentials(std::string_view output);
};

}  // namespace karvelin
