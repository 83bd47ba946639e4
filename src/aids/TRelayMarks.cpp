/*
 * Frames the counterparts of the selected relays and contacts. Prepare collects their rectangles
 * and, if they differ from the last ones, marks the changed areas dirty; Paint draws only from
 * that stored list, so a new selection or switching off shows after the next Prepare.
 */
#include "TRelayMarks.h"

#include <algorithm>
#include <cmath>

#include "Unit1.h"

namespace karvelin {

void TRelayMarks::Collect(const TBoard& board, std::vector<TRect>& out) const {
  out.clear();
  if (!FEnabled) return;
  auto mark = [&](const TControl& c) {
    if (c.Visible()) out.push_back(c.BoundsRect().Offset(-board.Area().Left, -board.Area().Top));
  };
  for (const TRel* relay : FForm.Relays()) {
    if (!relay->Selected()) continue;
    for (const TKont* contact : FForm.Contacts())
      if (contact->First() == relay) mark(*contact);
  }
  // A contact without a relay marks nothing.
  for (const TKont* contact : FForm.Contacts())
    if (contact->Selected() && contact->First()) mark(*contact->First());
}

void TRelayMarks::Prepare(TBoard& board) {
  Collect(board, FNext);
  if (FNext == FMarked) return;
  for (const TRect& r : FMarked) board.InvalidateBoard(r);
  // Old places must be repainted to erase their frames, new ones to show them.
  for (const TRect& r : FNext) board.InvalidateBoard(r);
  FMarked.swap(FNext);
}

void TRelayMarks::Paint(TBitmap& raster, const TRect& area, double scale) {
  const TRect clip = area.Intersect(raster.Bounds());
  // Scaled, each frame lies on its element's scaled rectangle (as the board
  // places the element) and is as much thicker.
  const int t = std::max(1, int(std::lround(Thickness * scale)));
  for (const TRect& marked : FMarked) {
    const TRect m = marked.Scaled(scale);
    // The upright sides fit between the top and bottom strips. At scale 1.5 the thickness of 2
    // becomes 3.
    const TRect sides[] = {{m.Left, m.Top, m.Right, m.Top + t},
                           {m.Left, m.Bottom - t, m.Right, m.Bottom},
                           {m.Left, m.Top + t, m.Left + t, m.Bottom - t},
                           {m.Right - t, m.Top + t, m.Right, m.Bottom - t}};
    for (const TRect& side : sides) raster.Fill(side.Intersect(clip), Colour);
  }
}

}  // namespace karvelin
