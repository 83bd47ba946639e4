#pragma once
#include <vector>

#include "TPoint.h"

namespace karvelin {

class TGraphicControl;
class TKont;
class TRel;

// Where a symbol's leads leave its element: pixels on the element's edge (in
// the element's own pixels at zoom 1), where the sheet's wires must meet it.
class TSymbolLeads {
 public:
  static std::vector<TPoint> Of(const TRel& relay);
  static std::vector<TPoint> Of(const TKont& contact);
  // A relay's or a contact's leads; nothing for any other control.
  static std::vector<TPoint> Of(const TGraphicControl& control);
};

}  // namespace karvelin
