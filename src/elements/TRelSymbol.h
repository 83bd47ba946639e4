#pragma once

namespace karvelin {

class TCanvas;
class TRel;

// Draws a relay's circuit symbol: the family chosen by its kind, the coil
// filled lime while energised, a grey frame while selected. At zoom 1 the
// relay takes the symbol's size; at any other zoom the symbol is drawn that
// much larger or smaller by the same rules and the relay is left as it is.
class TRelSymbol {
 public:
  static void Paint(TRel& relay, TCanvas& canvas, double zoom = 1.0);
};

}  // namespace karvelin
