// A search for an open circuit with the voltmeter, followed reading by
// reading. Where the fault may be: every opening of the circuit (a wire
// segment, a terminal, a contact side, a coil, a lamp) that would leave the
// same loads with and without current as the real fault does, grouped by
// what the meter would show anywhere (openings that read alike everywhere
// cannot be told apart by measuring and count as one place). Each reading
// keeps the places that would read as the meter does; a reading narrowed
// the search when fewer places are left after it.
//
// The fewest readings a halving search needs are ceil(log2(places)) at the
// first reading: each reading of a halving search splits what is left in two.
#pragma once
#include <cstdint>
#include <vector>

#include "TMeter.h"

namespace karvelin {

class TFaultSearch {
 public:
  explicit TFaultSearch(TMeter& meter) : FMeter(meter) {}

  // Takes a reading (the circuit as it stands, with the meter's faults) and
  // narrows the places by it; returns what the meter shows and whether the
  // reading narrowed the search.
  struct TStep {
    TReading Reading;
    bool Narrowed = false;
  };
  TStep Read(int black, int red);

  // Whether the search has begun (a first reading was taken).
  bool Started() const { return FStarted; }
  // False when the faults in force do not open the circuit where it matters
  // in the state of the first reading (nothing a meter could find).
  bool Applicable() const { return FApplicable; }
  // The fewest readings a halving search needed from the first reading's state.
  int FewestReadings() const { return FFewest; }
  // Places still possible; 1 once found.
  int PlacesLeft() const;

 private:
  struct TPlace {
    TMeter::TFaults Fault;
    int Class;
  };
  void Begin();
  bool SameReading(const TReading& a, const TReading& b) const;

  TMeter& FMeter;
  std::vector<TPlace> FPlaces;
  bool FStarted = false, FApplicable = false;
  int FFewest = 0;
};

}  // namespace karvelin
