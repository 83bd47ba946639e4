/*
 * Computes the edge pixels where a relay's or contact's leads end, from the same design
 * coordinates and scaling as the drawn symbols, so that wires can meet them. The general overload
 * picks one of the other two by dynamic type and gives an empty list for other controls.
 */
#include "TSymbolLeads.h"

#include <algorithm>
#include <cstdlib>

#include "Kont.h"
#include "ReleSE.h"

namespace karvelin {

std::vector<TPoint> TSymbolLeads::Of(const TRel& r) {
  const int w = r.Width(), h = r.Height(), t = r.ReleType();
  auto s = [&r](int v) { return int(r.Scale(std::int16_t(v))); };
  std::vector<TPoint> p;
  auto across = [&](std::initializer_list<int> ys) {
    // Pixels run from 0 to w - 1, so each height gives a left point and then a right point on the
    // last column.
    for (int y : ys) p.insert(p.end(), {{0, s(y)}, {w - 1, s(y)}});
  };
  if (t <= 7 || t == 20) {
    if (t % 2)
      across({20, 60});
    else
      across({40});
    if (t == 20) across({70});
  } else if (t <= 15) {
    const std::vector<int> xs = (t % 2) ? std::vector<int>{20, 60} : std::vector<int>{40};
    for (int x : xs) p.insert(p.end(), {{s(x), 0}, {s(x), h - 1}});
  } else if (t <= 19) {
    if (t % 2)
      across({40, 80});
    else
      across({60});
  }
  return p;
}

std::vector<TPoint> TSymbolLeads::Of(const TKont& k) {
  // The common lead, the front contact and the back contact, mirrored as the
  // contact's side says.
  const bool polar = k.TypeEl() == tePolar;
  const int w = k.Width(), h = k.Height();
  const int ox = (k.Side() & 1) ? k.Px(polar ? 130 : 140) : 0;
  const int oy = polar && (k.Side() & 2) ? k.Px(80) : 0;
  // An unmirrored neutral contact has X(140) at Px(140), its full width and one past the last
  // pixel, hence the clamp to w - 1. Mirrored, the same lead gives |Px(140) - Px(140)| = 0.
  auto X = [&](int v) { return std::min(w - 1, std::abs(ox - k.Px(v))); };
  auto Y = [&](int v) { return std::min(h - 1, polar ? std::abs(oy - k.Px(v)) : k.Px(v)); };
  const int kind = k.TypeK() % 3;
  std::vector<TPoint> p;
  if (!polar) {
    p.push_back({X(0), Y(10)});
    if (kind != 2) p.push_back({X(140), Y(10)});
    if (kind != 1) p.push_back({X(110), Y(90)});
  } else {
    p.push_back({X(0), Y(40)});
    if (kind != 2) p.push_back({X(110), Y(0)});
    if (kind != 1) p.push_back({X(110), Y(80)});
  }
  return p;
}

std::vector<TPoint> TSymbolLeads::Of(const TGraphicControl& control) {
  if (auto* r = dynamic_cast<const TRel*>(&control)) return Of(*r);
  if (auto* k = dynamic_cast<const TKont*>(&control)) return Of(*k);
  return {};
}

}  // namespace karvelin
