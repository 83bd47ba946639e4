#pragma once

namespace karvelin {

class TCanvas;
class TKont;

// Draws a contact's symbol: a white background (green-bordered while the
// blade moves), the blade at the armature's angle, the contacts its kind
// shows, mirrored by its side. At zoom 1 the contact takes the symbol's size;
// at any other zoom the symbol is drawn that much larger or smaller by the
// same rules and the contact is left as it is.
class TKontSymbol {
 public:
  static void Paint(TKont& contact, TCanvas& canvas, double zoom = 1.0);
};

}  // namespace karvelin
