#pragma once
#include <QWidget>
#include <functional>

#include "TFramePacer.h"

#include "TBitmap.h"
#include "TPoint.h"
#include "TRect.h"

namespace karvelin {

class TBoard;
class TControl;

// Shows a board's raster. Areas the board marks dirty are repainted at the
// next frame (at most 60 a second); a paint recomposes only those areas.
// Presses of the left button are handed on as clicks in board coordinates.
//
// Zoomed, or on a screen with more than one device pixel per pixel, the board
// composes at the scale shown, so every element is drawn sharp at that size;
// at zoom 1 on a screen of ratio 1 it shows the board exactly as composed.
class TBoardView : public QWidget {
  Q_OBJECT
 public:
  // Raster pixels per board pixel at most: beyond it (400 % on a screen of
  // ratio 2) the raster is enlarged on screen rather than composed larger,
  // which would take hundreds of megabytes.
  static constexpr double MaxScale = 4.0;

  TBoardView(TBoard& board, QWidget* parent = nullptr);
  ~TBoardView() override;

  // What lies beneath the controls at a scale other than 1 (the sheet
  // rasterised for that size, `width` x `height` pixels), standing in for the
  // control `replaced`. Without it the controls all paint themselves.
  void SetBackground(std::function<TBitmap(int width, int height)> render, const TControl* replaced);
  // Shows the board `zoom` times its size; the widget takes that size.
  void SetZoom(double zoom);
  double Zoom() const { return FZoom; }

  // Frames an area of the board (board pixels) as where the keyboard is,
  // drawn over the board while the view has the focus; an empty one frames
  // nothing.
  void SetFocusFrame(const TRect& boardRect);
  const TRect& FocusFrame() const { return FFocusFrame; }

  // A click at a point of the board: the owner's handler acts on it (one, set
  // by the window that owns the board), then `clicked` tells whoever watches.
  std::function<void(TPoint boardPoint)> OnClick;
  void Click(TPoint boardPoint);
  // Called after each paint (for work that should wait for the first frame).
  std::function<void()> OnPainted;
  // Repaints at once the areas waiting for the next frame (for
  // measurements: what a frame of the program costs).
  void RepaintPending() { FPacer.FlushNow(); }
  // Frames painted so far (for measurements).
  long long Paints() const { return FPaints; }

 signals:
  // After the owner's handler has acted on a click (of the mouse, or Enter
  // on an element).
  void clicked(karvelin::TPoint boardPoint);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Composes at the scale the zoom and the screen ask for, if it changed.
  void Rescale();
  // The focus frame's area on the widget, with the frame's width.
  QRect FocusFrameArea() const;
  // Raster pixels per widget pixel.
  double RasterPerPixel() const { return FZoom == 0 ? 1.0 : FScale / FZoom; }

  TBoard& FBoard;
  TFramePacer FPacer{*this};
  long long FPaints = 0;
  double FZoom = 1.0;
  double FScale = 1.0;
  std::function<TBitmap(int, int)> FRenderBackground;
  const TControl* FReplaced = nullptr;
  TRect FFocusFrame;
};

}  // namespace karvelin
