#include "TCurrentPaths.h"

#include <algorithm>

#include "TCircuit.h"

namespace karvelin {

TCurrentPaths::TCurrentPaths(const TCircuitWires& wires, const TCircuit& circuit)
    : FWires(wires), FCircuit(circuit), FShown(wires.Wires().size(), 0) {
  auto known = [this](int index, const std::string& name) {
    if (index < 0 && std::find(FUnknown.begin(), FUnknown.end(), name) == FUnknown.end())
      FUnknown.push_back(name);
    return index;
  };
  FWays.reserve(wires.Wires().size());
  for (const TSheetWire& w : wires.Wires()) {
    std::vector<TWay> ways;
    for (const TWireWay& way : w.Ways) {
      TWay compiled{known(circuit.FeedIndex(way.Feed), way.Feed), {}};
      for (const std::string& term : way.Terms) compiled.Terms.push_back(known(circuit.TermIndex(term), term));
      ways.push_back(std::move(compiled));
    }
    FWays.push_back(std::move(ways));
  }
}

bool TCurrentPaths::Live(std::size_t index) const {
  for (const TWay& way : FWays[index]) {
    if (way.Feed < 0 || !FCircuit.Fed(way.Feed)) continue;
    if (std::all_of(way.Terms.begin(), way.Terms.end(),
                    [this](int t) { return t >= 0 && FCircuit.TermClosed(t); }))
      return true;
  }
  return false;
}

void TCurrentPaths::PassDone(TBoard& board) {
  FStale = true;
  if (board.OnDirty) Prepare(board);
}

void TCurrentPaths::Prepare(TBoard& board) {
  // Off, every wire is drawn plain; on, the wires are judged again only
  // after a pass or when the aid was just turned on.
  const bool judge = FStale || !FEnabled;
  FStale = !FEnabled;
  if (!judge) return;
  for (std::size_t i = 0; i < FShown.size(); ++i) {
    const bool live = FEnabled && Live(i);
    if (live == bool(FShown[i])) continue;
    FShown[i] = live;
    for (const TRect& r : FWires.Wires()[i].Rects) board.InvalidateBoard(r);
  }
}

void TCurrentPaths::Paint(TBitmap& raster, const TRect& area, double scale) {
  // The sheet's grey says how much of the pixel the wire covers: black
  // turns fully red, the antialiased rim of a dot partly, white stays.
  // Scaled, the sheet is drawn for the size shown, so the wire lies within
  // the pixels its rectangle touches at that scale and the grey still tells.
  const unsigned red = RedOf(Colour), green = GreenOf(Colour), blue = BlueOf(Colour);
  const TRect clip = area.Intersect(raster.Bounds());
  for (std::size_t i = 0; i < FShown.size(); ++i) {
    if (!FShown[i]) continue;
    for (const TRect& wire : FWires.Wires()[i].Rects) {
      const TRect r = wire.ScaledOut(scale).Intersect(clip);
      for (int y = r.Top; y < r.Bottom; ++y) {
        std::uint32_t* row = raster.Scanline(y);
        for (int x = r.Left; x < r.Right; ++x) {
          const unsigned ink = 255u - RedOf(row[x] & 0xFFFFFFu);
          auto mix = [ink](unsigned c) { return std::uint8_t(255u - (ink * (255u - c) + 127u) / 255u); };
          row[x] = RGB(mix(red), mix(green), mix(blue)) | 0xFF000000u;
        }
      }
    }
  }
}

}  // namespace karvelin
