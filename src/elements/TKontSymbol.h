#pragma once

namespace karvelin {

class TCanvas;
class TKont;

// Draws a contact's symbol: a white background (green-bordered while the
// blade moves), the blade at the armature's angle, the contacts its kind
// shows, mirrored by its side.
class TKontSymbol {
 public:
  static void Paint(TKont& contact, TCanvas& canvas);
};

}  // namespace karvelin
