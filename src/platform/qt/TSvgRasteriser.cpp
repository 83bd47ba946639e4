/*
 * Renders an SVG document into a new white bitmap at the size asked for, keeping the parsed
 * document for later calls.
 */
#include "TSvgRasteriser.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace karvelin {

TSvgRasteriser::TSvgRasteriser(std::span<const std::uint8_t> svg)
    : FSvg(QByteArray::fromRawData(reinterpret_cast<const char*>(svg.data()), qsizetype(svg.size()))) {}

// Defined here because deleting the renderer needs its complete type.
TSvgRasteriser::~TSvgRasteriser() = default;

TBitmap TSvgRasteriser::Render(int width, int height) {
  TBitmap bitmap(width, height, clWhite);
  if (bitmap.Empty()) return bitmap;
  if (!FRenderer) FRenderer = std::make_unique<QSvgRenderer>(FSvg);
  // The bitmap's pixels are 0xFFRRGGBB, as Qt's RGB32 holds them: draw in place.
  QImage image(reinterpret_cast<uchar*>(bitmap.Scanline(0)), width, height, width * 4, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The drawing is stretched to fill width x height, whatever its own proportions.
  FRenderer->render(&p, QRectF(0, 0, width, height));
  return bitmap;
}

}  // namespace karvelin
