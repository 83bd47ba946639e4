#include "TFaultSearch.h"

#include <cmath>
#include <map>
#include <set>

#include "TNetlist.h"

namespace karvelin {

namespace {

// Readings that differ by less than a meter's resolution are the same reading.
constexpr double kResolution = 0.5;

// What the meter would show at every node, against each supply's minus pole:
// the first supply the node has a reading against, and the reading in tenths
// of a volt; -1 for a node with none.
std::vector<long> Signature(const TNodalSolution& s, const TNetlist& netlist) {
  std::vector<long> signature;
  signature.reserve(2 * s.Island.size());
  for (std::size_t n = 0; n < s.Island.size(); ++n) {
    long supply = -1, tenths = 0;
    for (std::size_t k = 0; k < netlist.Supplies().size(); ++k) {
      const TReading r = s.Reading(netlist.Supplies()[k].Minus, int(n));
      if (r.Kind == TReading::Volts) {
        supply = long(k);
        tenths = std::lround(r.Value * 10);
        break;
      }
    }
    signature.push_back(supply);
    signature.push_back(tenths);
  }
  return signature;
}

}  // namespace

int TFaultSearch::PlacesLeft() const {
  std::set<int> classes;
  for (const TPlace& p : FPlaces) classes.insert(p.Class);
  return int(classes.size());
}

bool TFaultSearch::SameReading(const TReading& a, const TReading& b) const {
  return a.Kind == b.Kind && (a.Kind != TReading::Volts || std::abs(a.Value - b.Value) < kResolution);
}

void TFaultSearch::Begin() {
  FStarted = true;
  const TMeter::TFaults real = FMeter.Faults();
  const std::vector<std::uint8_t> symptom = FMeter.Carrying(FMeter.Solve(real));
  const std::vector<std::uint8_t> sound = FMeter.Carrying(FMeter.Solve(TMeter::TFaults{}));
  FApplicable = symptom != sound;
  if (!FApplicable) return;
  std::map<std::vector<long>, int> classes;
  for (auto& opening : FMeter.Openings()) {
    TMeter::TFaults fault{opening};
    const TNodalSolution& s = FMeter.Solve(fault);
    if (FMeter.Carrying(s) != symptom) continue;
    const auto [it, added] = classes.emplace(Signature(s, FMeter.Netlist()), int(classes.size()));
    FPlaces.push_back({std::move(fault), it->second});
  }
  const int places = int(classes.size());
  FFewest = places > 1 ? int(std::ceil(std::log2(double(places)))) : 0;
}

TFaultSearch::TStep TFaultSearch::Read(int black, int red) {
  if (!FStarted) Begin();
  TStep step;
  step.Reading = FMeter.Solve(FMeter.Faults()).Reading(black, red);
  if (!FApplicable) return step;
  const int before = PlacesLeft();
  std::vector<TPlace> kept;
  for (TPlace& p : FPlaces)
    if (SameReading(FMeter.Solve(p.Fault).Reading(black, red), step.Reading)) kept.push_back(std::move(p));
  // A reading no place explains (the real fault is not an opening the search
  // knows) leaves the search as it was.
  if (!kept.empty()) FPlaces = std::move(kept);
  step.Narrowed = PlacesLeft() < before;
  FMeter.Solve();  // the meter's own solution is the circuit as it stands again
  return step;
}

}  // namespace karvelin
