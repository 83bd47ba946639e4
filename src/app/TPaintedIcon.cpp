/*
 * Runs a stored drawing function at whatever size Qt asks for. The pixmap calls make a transparent
 * pixmap and go through paint, which picks the colour from the application's palette at each call.
 */
#include "TPaintedIcon.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <utility>

namespace karvelin {

TPaintedIcon::TPaintedIcon(TDraw draw) : FDraw(std::move(draw)) {}

void TPaintedIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
  const QPalette palette = QApplication::palette();
  const QColor colour = mode == QIcon::Disabled ? palette.color(QPalette::Disabled, QPalette::WindowText)
                                                : palette.color(QPalette::Active, QPalette::WindowText);
  const int side = std::min(rect.width(), rect.height());
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  // Centres the largest square that fits: in a 32 by 24 rectangle the side is 24, the drawing
  // starts 4 to the right, and one unit is 1.5 wide.
  painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
  painter->scale(side / 16.0, side / 16.0);
  FDraw(*painter, colour);
  painter->restore();
}

QPixmap TPaintedIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return scaledPixmap(size, mode, state, 1.0);
}

QPixmap TPaintedIcon::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) {
  // Size 16 at scale 2 gives 32 real pixels a side, while the painter still works in 16.
  QPixmap pixmap(size * scale);
  pixmap.setDevicePixelRatio(scale);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  paint(&painter, QRect(QPoint(0, 0), size), mode, state);
  return pixmap;
}

QIconEngine* TPaintedIcon::clone() const { return new TPaintedIcon(FDraw); }

QString TPaintedIcon::key() const { return QStringLiteral("karvelin-painted"); }

}  // namespace karvelin
