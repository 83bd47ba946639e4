#include "TBoardView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "TBoard.h"

namespace karvelin {

TBoardView::TBoardView(TBoard& board, QWidget* parent) : QWidget(parent), FBoard(board) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(board.Raster().Width(), board.Raster().Height());
  FBoard.OnDirty = [this](const TRect& r) { FPacer.Request(QRect(r.Left, r.Top, r.Width(), r.Height())); };
}

TBoardView::~TBoardView() { FBoard.OnDirty = nullptr; }

void TBoardView::paintEvent(QPaintEvent* event) {
  ++FPaints;
  FBoard.Update();
  const TBitmap& raster = FBoard.Raster();
  const QImage image(reinterpret_cast<const uchar*>(raster.Data()), raster.Width(), raster.Height(),
                     raster.Width() * 4, QImage::Format_RGB32);
  QPainter p(this);
  for (const QRect& r : event->region()) p.drawImage(r.topLeft(), image, r);
  p.end();
  if (OnPainted) OnPainted();
}

void TBoardView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && OnClick)
    OnClick({int(event->position().x()), int(event->position().y())});
}

}  // namespace karvelin
