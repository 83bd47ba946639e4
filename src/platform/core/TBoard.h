#pragma once
#include <functional>
#include <vector>

#include "TBitmap.h"
#include "TCanvas.h"
#include "TSubscription.h"
#include "TRect.h"

namespace karvelin {

class TBoard;
class TControl;
class TTextRenderer;
class TWinControl;

// Something painted over the board's controls, e.g. a teaching aid: it is
// composed with the board, area by area, and marks what it changes dirty.
class TBoardLayer {
 public:
  virtual ~TBoardLayer() = default;
  // Called at the start of every Update, before the dirty areas are
  // composed: the layer brings itself up to date and invalidates (on the
  // board, TBoard::InvalidateBoard) every area where it now paints differently.
  virtual void Prepare(TBoard& board) = 0;
  // Paints over `area` of the raster (raster coordinates), where everything
  // below the layer is already painted; it must not paint outside `area`.
  // The raster is `scale` times the board's size (zoomed, or on a screen
  // with more device pixels than pixels): what the layer places in board
  // coordinates it paints scaled by it, as the controls are.
  virtual void Paint(TBitmap& raster, const TRect& area, double scale) = 0;
};

// One raster holding a window's light-weight controls painted in stacking
// order over each other. The host's redraw requests mark areas dirty; Update()
// recomposes only those areas, painting every visible graphic control that
// meets them, clipped to its own rectangle. Controls paint no background
// unless they choose to, so what lies beneath shows through.
//
// The raster covers `area` of the host's coordinates (for the main window the
// circuit picture's rectangle), so raster (0, 0) is area's top-left corner.
// At a scale other than 1 the raster is that much larger or smaller and every
// control paints itself at that scale with its own drawing rules.
class TBoard {
 public:
  // `raster`: a white bitmap of the area's size made ready elsewhere (its
  // memory already in place); any other is ignored and one is made here.
  TBoard(TWinControl& host, const TRect& area, TBitmap raster = {});
  ~TBoard();
  TBoard(const TBoard&) = delete;
  TBoard& operator=(const TBoard&) = delete;

  const TBitmap& Raster() const { return FRaster; }
  const TRect& Area() const { return FArea; }
  void SetTextRenderer(TTextRenderer* r) { FCanvas.SetTextRenderer(r); }

  // Raster pixels per host pixel; 1 unless set.
  double Scale() const { return FScale; }
  // The raster's size at a scale.
  TRect RasterBounds(double scale) const;
  // Composes from now on at `scale` and marks everything dirty. `background`,
  // if not empty, must be RasterBounds(scale) large: it lies beneath every
  // control, standing in for the control `replaced` (the sheet drawn for
  // that scale), which is then not painted. Scale 1 with no background
  // composes exactly as a board that was never scaled.
  void SetScale(double scale, TBitmap background = {}, const TControl* replaced = nullptr);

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

  // Layers are painted right after the control they lie over (over every
  // control when `over` is null), in the order they were added. The board
  // does not own them; a layer must be removed before it is destroyed.
  void AddLayer(TBoardLayer& layer, const TControl* over);
  void RemoveLayer(TBoardLayer& layer);
  // Marks an area of the board for recomposing, in board coordinates: the
  // raster's at scale 1, (0, 0) the area's top-left corner.
  void InvalidateBoard(const TRect& boardRect) { Invalidate(boardRect.Offset(FArea.Left, FArea.Top)); }

  // Told of every area that became dirty (raster coordinates), e.g. so that a
  // view can schedule a repaint.
  std::function<void(const TRect&)> OnDirty;

 private:
  void Compose(const TRect& r);
  void PaintLayers(const TControl* over, const TRect& r);
  // A control's rectangle in raster coordinates.
  TRect ToRaster(const TControl& c) const;
  static void AddMerged(std::vector<TRect>& list, TRect r);

  TWinControl& FHost;
  TRect FArea;
  double FScale = 1.0;
  TBitmap FBackground;
  const TControl* FReplaced = nullptr;
  TBitmap FRaster;
  TCanvas FCanvas;
  std::vector<TRect> FDirty;
  std::vector<TRect> FUpdating;
  struct TPlacedLayer {
    TBoardLayer* Layer;
    const TControl* Over;
  };
  std::vector<TPlacedLayer> FLayers;
  TSubscription FHostInvalidated;
};

}  // namespace karvelin
