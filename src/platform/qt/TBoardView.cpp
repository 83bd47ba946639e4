#include "TBoardView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "TBoard.h"

namespace karvelin {

TBoardView::TBoardView(TBoard& board, QWidget* parent) : QWidget(parent), FBoard(board) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(board.Raster().Width(), board.Raster().Height());
  FBoard.OnDirty = [this](const TRect& r) {
    if (FScale == 1.0 && FZoom == 1.0) {
      FPacer.Request(QRect(r.Left, r.Top, r.Width(), r.Height()));
      return;
    }
    // Raster pixels to the widget's, rounded outward.
    const double k = RasterPerPixel();
    const int left = int(std::floor(r.Left / k)), top = int(std::floor(r.Top / k));
    // QRect's corner points are inclusive, hence the -1. At 1.5 raster pixels per widget pixel, a
    // rectangle from 10 to 20 becomes pixels 6 to 13.
    FPacer.Request(QRect(QPoint(left, top), QPoint(int(std::ceil(r.Right / k)) - 1, int(std::ceil(r.Bottom / k)) - 1)));
  };
}

TBoardView::~TBoardView() { FBoard.OnDirty = nullptr; }

// Only stored here; used when Rescale next finds a changed scale.
void TBoardView::SetBackground(std::function<TBitmap(int, int)> render, const TControl* replaced) {
  FRenderBackground = std::move(render);
  FReplaced = replaced;
}

void TBoardView::SetFocusFrame(const TRect& boardRect) {
  if (boardRect == FFocusFrame) return;
  // Repaints the old place before the frame moves, then the new one.
  if (!FFocusFrame.IsEmpty()) update(FocusFrameArea());
  FFocusFrame = boardRect;
  if (!FFocusFrame.IsEmpty()) update(FocusFrameArea());
}

QRect TBoardView::FocusFrameArea() const {
  const TRect& r = FFocusFrame;
  return QRect(QPoint(int(std::floor(r.Left * FZoom)), int(std::floor(r.Top * FZoom))),
               QPoint(int(std::ceil(r.Right * FZoom)) - 1, int(std::ceil(r.Bottom * FZoom)) - 1))
      .adjusted(-3, -3, 3, 3);
}

void TBoardView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (!FFocusFrame.IsEmpty()) update(FocusFrameArea());
}

void TBoardView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (!FFocusFrame.IsEmpty()) update(FocusFrameArea());
}

void TBoardView::SetZoom(double zoom) {
  FZoom = zoom;
  const TRect size = FBoard.RasterBounds(zoom);
  setFixedSize(size.Width(), size.Height());
  Rescale();
}

void TBoardView::Rescale() {
  const double scale = std::min(MaxScale, FZoom * devicePixelRatioF());
  // An unchanged scale ends here. paintEvent calls this each time, and the update below would
  // otherwise cause endless repaints.
  if (scale == FScale) return;
  FScale = scale;
  TBitmap background;
  if (scale != 1.0 && FRenderBackground) {
    const TRect size = FBoard.RasterBounds(scale);
    background = FRenderBackground(size.Width(), size.Height());
  }
  FBoard.SetScale(scale, std::move(background), FReplaced);
  update();
}

void TBoardView::paintEvent(QPaintEvent* event) {
  ++FPaints;
  Rescale();  // the window may have moved to a screen of another pixel ratio
  FBoard.Update();
  const TBitmap& raster = FBoard.Raster();
  QImage image(reinterpret_cast<const uchar*>(raster.Data()), raster.Width(), raster.Height(),
               raster.Width() * 4, QImage::Format_RGB32);
  QPainter p(this);
  if (const double dpr = devicePixelRatioF(); std::abs(RasterPerPixel() - dpr) < 1e-9 && dpr == std::floor(dpr)) {
    // Raster pixels land on device pixels one to one, a widget pixel on a
    // whole number of them: each dirty part is copied in device pixels,
    // untransformed, clipped to itself alone. Drawn through the clip of the
    // whole region, which has several parts, the image would go the
    // painter's general way, span by span, handed out to Qt's worker threads
    // and waited for.
    const int k = int(dpr);
    if (k != 1) p.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    for (const QRect& r : event->region()) {
      const QRect part = QRect(r.topLeft() * k, r.size() * k) & image.rect();
      if (part.isEmpty()) continue;
      p.setClipRect(part);
      p.drawImage(part.topLeft(), image, part);
    }
    p.resetTransform();
  } else {
    // At a ratio that is no whole number (a widget pixel's place on the
    // screen rounded by Qt), or beyond MaxScale (the raster enlarged on
    // screen): the raster drawn scaled, each dirty part clipped to itself
    // alone, so that Qt scales it in one go; where each device pixel takes
    // its raster pixel from does not depend on the part.
    image.setDevicePixelRatio(RasterPerPixel());
    for (const QRect& r : event->region()) {
      p.setClipRect(r);
      p.drawImage(QPointF(0, 0), image);
    }
  }
  if (hasFocus() && !FFocusFrame.IsEmpty()) {
    // Two lines, dark over light, seen on the sheet and on any colour of it.
    const QRect r = FocusFrameArea().adjusted(1, 1, -2, -2);
    p.setClipping(false);
    p.setPen(QPen(Qt::white, 3));
    p.drawRect(r);
    p.setPen(QPen(palette().color(QPalette::Highlight), 1));
    p.drawRect(r);
  }
  p.end();
  if (OnPainted) OnPainted();
}

void TBoardView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  // Only the zoom counts here, not the pixel ratio: at zoom 1.5 a press at x 10 is board x 6.
  if (event->button() == Qt::LeftButton)
    Click({int(std::floor(event->position().x() / FZoom)), int(std::floor(event->position().y() / FZoom))});
}

void TBoardView::Click(TPoint boardPoint) {
  if (OnClick) OnClick(boardPoint);
  emit clicked(boardPoint);
}

}  // namespace karvelin
