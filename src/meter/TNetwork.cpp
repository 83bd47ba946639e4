/*
 * Appends nodes, joins, loads, supplies and diodes to vectors in which an element's place is its
 * handle, so both end nodes must be added before anything that refers to them.
 */
#include "TNetwork.h"

#include <stdexcept>

namespace karvelin {

int TNetwork::AddNode(std::string name) {
  FNames.push_back(std::move(name));
  return int(FNames.size()) - 1;
}

int TNetwork::NodeIndex(std::string_view name) const {
  // Names are not kept unique by AddNode; of two alike, the one added first is found.
  for (std::size_t i = 0; i < FNames.size(); ++i)
    if (FNames[i] == name) return int(i);
  return -1;
}

void TNetwork::Check(int node) const {
  if (node < 0 || node >= NodeCount()) throw std::out_of_range("no node " + std::to_string(node) + " in the network");
}

int TNetwork::AddJoin(int a, int b, bool closed) {
  Check(a);
  Check(b);
  FJoins.push_back({a, b, closed});
  return int(FJoins.size()) - 1;
}

int TNetwork::AddResistor(int a, int b, double ohms) {
  Check(a);
  Check(b);
  // Written as a negation so that NaN is refused along with zero and negatives; the solver divides
  // by this value.
  if (!(ohms > 0)) throw std::invalid_argument("a resistance must be above zero");
  FResistors.push_back({a, b, ohms, true});
  return int(FResistors.size()) - 1;
}

void TNetwork::AddSource(int plus, int minus, double volts) {
  Check(plus);
  Check(minus);
  FSources.push_back({plus, minus, volts});
}

void TNetwork::AddDiode(int anode, int cathode) {
  Check(anode);
  Check(cathode);
  FDiodes.push_back({anode, cathode});
}

}  // namespace karvelin
