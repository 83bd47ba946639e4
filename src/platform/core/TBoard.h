#pragma once
#include <functional>
#include <vector>

#include "TBitmap.h"
#include "TCanvas.h"
#include "TRect.h"

namespace karvelin {

class TTextRenderer;
class TWinControl;

// One raster holding a window's light-weight controls painted in stacking
// order over each other. The host's redraw requests mark areas dirty; Update()
// recomposes only those areas, painting every visible graphic control that
// meets them, clipped to its own rectangle. Controls paint no background
// unless they choose to, so what lies beneath shows through.
//
// The raster covers `area` of the host's coordinates (for the main window the
// circuit picture's rectangle), so raster (0, 0) is area's top-left corner.
class TBoard {
 public:
  TBoard(TWinControl& host, const TRect& area);
  ~TBoard();
  TBoard(const TBoard&) = delete;
  TBoard& operator=(const TBoard&) = delete;

  const TBitmap& Raster() const { return FRaster; }
  const TRect& Area() const { return FArea; }
  void SetTextRenderer(TTextRenderer* r) { FCanvas.SetTextRenderer(r); }

  // Marks an area of the host (host coordinates) for recomposing.
  void Invalidate(const TRect& hostRect);
  void InvalidateAll() { Invalidate(FArea); }
  bool HasDirty() const { return !FDirty.empty(); }
  // The dirty areas, in raster coordinates.
  const std::vector<TRect>& Dirty() const { return FDirty; }

  // Recomposes the dirty areas and returns them (raster coordinates), merged;
  // the returned list is valid until the next call. Redraw requests made
  // while painting are kept for the next Update.
  const std::vector<TRect>& Update();

  // Told of every area that became dirty (raster coordinates), e.g. so that a
  // view can schedule a repaint.
  std::function<void(const TRect&)> OnDirty;

 private:
  void Compose(const TRect& r);
  static void AddMerged(std::vector<TRect>& list, TRect r);

  TWinControl& FHost;
  TRect FArea;
  TBitmap FRaster;
  TCanvas FCanvas;
  std::vector<TRect> FDirty;
  std::vector<TRect> FUpdating;
  std::function<void(const TRect&)> FPreviousOnInvalidate;
};

}  // namespace karvelin
