#pragma once
#include <QIconEngine>
#include <functional>

class QPainter;

namespace karvelin {

// An icon drawn by code at the size asked for: sharp at any size and device
// pixel ratio, and nothing to read or decode. The drawing gets a painter set
// up so that the icon's square is 0..16 in each direction, and the colour to
// draw in (grey when disabled).
class TPaintedIcon : public QIconEngine {
 public:
  using TDraw = std::function<void(QPainter&, const QColor&)>;
  explicit TPaintedIcon(TDraw draw);

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
  QIconEngine* clone() const override;
  QString key() const override;

 private:
  TDraw FDraw;
};

}  // namespace karvelin
