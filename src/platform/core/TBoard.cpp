/*
 * Keeps one raster in step with the host's controls by repainting only what changed. Host redraw
 * requests become raster rectangles merged into FDirty; Update lets the layers add theirs, takes
 * the list over and has Compose repaint each rectangle from the background up. Marking an area
 * uses FScale, so the scale must be set before areas are marked.
 */
#include "TBoard.h"

#include <vector>

#include "TGraphicControl.h"
#include "TWinControl.h"

namespace karvelin {

// FCanvas draws on FRaster, so FRaster must stay declared before it.
TBoard::TBoard(TWinControl& host, const TRect& area, TBitmap raster)
    : FHost(host),
      FArea(area),
      FRaster(raster.Width() == area.Width() && raster.Height() == area.Height()
                  ? std::move(raster)
                  : TBitmap(area.Width(), area.Height(), clWhite)),
      FCanvas(FRaster) {
  FDirty.reserve(64);
  FUpdating.reserve(64);
  FHostInvalidated = FHost.Invalidated().Subscribe([this](const TRect& r) { Invalidate(r); });
  InvalidateAll();
}

TBoard::~TBoard() = default;

void TBoard::AddMerged(std::vector<TRect>& list, TRect r) {
  // Merge with any overlapping or touching area, repeatedly, so the list
  // stays short and free of overlaps.
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const TRect& o = list[i];
      // Right and bottom edges are excluded, so comparing with <= also joins neighbours: columns 0
      // to 10 and 10 to 20 become 0 to 20. The grown area may reach entries already passed, hence
      // the restart.
      if (r.Left <= o.Right && o.Left <= r.Right && r.Top <= o.Bottom && o.Top <= r.Bottom) {
        r = r.Union(o);
        list[i] = list.back();
        list.pop_back();
        merged = true;
        break;
      }
    }
  }
  list.push_back(r);
}

TRect TBoard::RasterBounds(double scale) const {
  return TRect{0, 0, FArea.Width(), FArea.Height()}.Scaled(scale);
}

void TBoard::SetScale(double scale, TBitmap background, const TControl* replaced) {
  const TRect bounds = RasterBounds(scale);
  FScale = scale;
  FBackground = background.Bounds() == bounds ? std::move(background) : TBitmap();
  FReplaced = FBackground.Empty() ? nullptr : replaced;
  if (FRaster.Bounds() != bounds) FRaster.SetSize(bounds.Width(), bounds.Height(), clWhite);
  FCanvas.SetClip(FRaster.Bounds());
  // The old areas were measured at the previous scale and mean nothing on the new raster.
  FDirty.clear();
  InvalidateAll();
}

TRect TBoard::ToRaster(const TControl& c) const {
  const TRect r = c.BoundsRect().Offset(-FArea.Left, -FArea.Top);
  if (FScale == 1.0) return r;
  // The corner scaled, and the size as the control scales its own drawing
  // (a symbol as high as its element, scaled, must not lose its last row).
  auto s = [this](int v) { return int(std::lround(v * FScale)); };
  // At scale 1.5 a control at 1, 3 wide, starts at 2 and gets 5 columns, ending at 7; scaling its
  // right edge 4 would give 6.
  const int left = s(r.Left), top = s(r.Top);
  return {left, top, left + s(r.Width()), top + s(r.Height())};
}

void TBoard::Invalidate(const TRect& hostRect) {
  TRect r = hostRect.Intersect(FArea).Offset(-FArea.Left, -FArea.Top);
  if (FScale != 1.0) {
    // Outward, and a pixel more right and down, where a control's own
    // scaled size (see ToRaster) may reach.
    r = r.ScaledOut(FScale);
    r = TRect{r.Left, r.Top, r.Right + 1, r.Bottom + 1}.Intersect(FRaster.Bounds());
  }
  if (r.IsEmpty()) return;
  AddMerged(FDirty, r);
  // The listener gets this area alone, not the merged one, and FDirty already covers it.
  if (OnDirty) OnDirty(r);
}

void TBoard::AddLayer(TBoardLayer& layer, const TControl* over) {
  FLayers.push_back({&layer, over});
  InvalidateAll();
}

void TBoard::RemoveLayer(TBoardLayer& layer) {
  std::erase_if(FLayers, [&layer](const TPlacedLayer& p) { return p.Layer == &layer; });
  InvalidateAll();
}

const std::vector<TRect>& TBoard::Update() {
  for (const TPlacedLayer& p : FLayers) p.Layer->Prepare(*this);
  // Grow the dirty areas over every control that must be painted whole.
  for (bool grown = true; grown;) {
    grown = false;
    for (int i = 0; i < FHost.ControlCount() && !grown; ++i) {
      auto* c = dynamic_cast<TGraphicControl*>(FHost.Controls(i));
      if (!c || !c->Visible() || !c->NeedsWholePaint()) continue;
      const TRect b = ToRaster(*c).Intersect(FRaster.Bounds());
      for (std::size_t k = 0; k < FDirty.size(); ++k) {
        const TRect& d = FDirty[k];
        // An area that already contains the control needs no growth; without that test the loop
        // would never end.
        if (!d.Intersect(b).IsEmpty() && d.Union(b) != d) {
          TRect r = d.Union(b);
          FDirty[k] = FDirty.back();
          FDirty.pop_back();
          AddMerged(FDirty, r);
          grown = true;
          break;
        }
      }
    }
  }
  FUpdating.clear();
  // Swapping leaves FDirty empty before painting starts, so requests made while painting land
  // there and the list being walked stays unchanged.
  FUpdating.swap(FDirty);
  for (const TRect& r : FUpdating) Compose(r);
  return FUpdating;
}

void TBoard::Compose(const TRect& r) {
  if (FBackground.Empty())
    FRaster.Fill(r, clWhite);
  else
    FRaster.CopyFrom(FBackground, r, r.Left, r.Top);
  for (int i = 0; i < FHost.ControlCount(); ++i) {
    TControl* control = FHost.Controls(i);
    auto* c = dynamic_cast<TGraphicControl*>(control);
    if (c && c->Visible() && c != FReplaced) {
      const TRect bounds = ToRaster(*c);
      const TRect clip = bounds.Intersect(r);
      if (!clip.IsEmpty()) {
        // The origin comes from the full bounds, not the clip, so a partly repainted control draws
        // in the same place.
        FCanvas.SetOrigin(bounds.Left, bounds.Top);
        FCanvas.SetClip(clip);
        c->PaintTo(FCanvas, FScale);
      }
    }
    // Runs for hidden and replaced controls too, so a layer placed over one is still painted.
    if (!FLayers.empty()) PaintLayers(control, r);
  }
  if (!FLayers.empty()) PaintLayers(nullptr, r);
}

void TBoard::PaintLayers(const TControl* over, const TRect& r) {
  for (const TPlacedLayer& p : FLayers)
    if (p.Over == over) p.Layer->Paint(FRaster, r, FScale);
}

}  // namespace karvelin
