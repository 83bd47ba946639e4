#pragma once

namespace karvelin {

class TCanvas;
class TRel;

// Draws a relay's circuit symbol: the family chosen by its kind, the coil
// filled lime while energised, a grey frame while selected.
class TRelSymbol {
 public:
  static void Paint(TRel& relay, TCanvas& canvas);
};

}  // namespace karvelin
