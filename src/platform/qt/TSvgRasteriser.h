#pragma once
#include <QByteArray>
#include <cstdint>
#include <memory>
#include <span>

#include "TBitmap.h"

class QSvgRenderer;

namespace karvelin {

// Draws an SVG document into a bitmap of any size, on white. The document is
// parsed at the first drawing, so holding one costs nothing at start-up.
class TSvgRasteriser {
 public:
  // The bytes must outlive the rasteriser (built-in data).
  explicit TSvgRasteriser(std::span<const std::uint8_t> svg);
  ~TSvgRasteriser();

  TBitmap Render(int width, int height);

 private:
  QByteArray FSvg;
  std::unique_ptr<QSvgRenderer> FRenderer;
};

}  // namespace karvelin
