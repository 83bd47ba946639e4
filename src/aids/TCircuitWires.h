#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "TRect.h"

namespace karvelin {

// One way current takes through a wire: the feed it belongs to (a coil,
// motor or lamp by element name) and the terms of its branch that must all
// be closed ("SP_K1 front", "chb_VK", "conder"...).
struct TWireWay {
  std::string Feed;
  std::vector<std::string> Terms;
};

// A wire of the circuit sheet: the ways current flows through it (it is live
// when any of them conducts) and the rectangles of sheet pixels it covers.
struct TSheetWire {
  std::vector<TWireWay> Ways;
  std::vector<TRect> Rects;
};

// The sheet's wires by circuit, as the build extracted them from the sheet's
// tagged wires: lines "wire FEED: TERM, TERM; FEED; ..." each followed by the
// "rect X Y W H" lines of its pixels; '#' starts a comment line.
class TCircuitWires {
 public:
  // False, with the line and what is wrong in `error`, for a malformed text.
  bool Parse(std::string_view text, std::string& error);
  const std::vector<TSheetWire>& Wires() const { return FWires; }

 private:
  std::vector<TSheetWire> FWires;
};

}  // namespace karvelin
