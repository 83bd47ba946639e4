/*
 * Measures and draws text with the same font conversion for both, so an extent agrees with what is
 * later drawn in that font.
 */
#include "TQtTextRenderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

namespace karvelin {

namespace {
QFont ToQFont(const TFont& f) {
  QFont q(QString::fromStdString(f.Name));
  q.setPixelSize(f.PixelHeight);
  return q;
}
QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
}  // namespace

TPoint TQtTextRenderer::TextExtent(std::string_view text, const TFont& font) {
  const QFontMetrics m(ToQFont(font));
  return {m.horizontalAdvance(ToQString(text)), m.height()};
}

void TQtTextRenderer::TextOut(TBitmap& target, const TRect& clip, int x, int y,
                              std::string_view text, const TFont& font) {
  if (target.Empty()) return;
  // Wraps the bitmap's own memory without a copy, at four bytes a pixel and no padding between
  // rows.
  QImage image(reinterpret_cast<uchar*>(target.Scanline(0)), target.Width(), target.Height(),
               target.Width() * 4, QImage::Format_RGB32);
  QPainter p(&image);
  p.setClipRect(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()));
  const QFont f = ToQFont(font);
  p.setFont(f);
  p.setPen(QColor(QRgb(font.Color)));
  const QFontMetrics m(f);
  // drawText takes the baseline, y is the top: with y 10 and an ascent of 12 the baseline lies at
  // 22.
  p.drawText(x, y + m.ascent(), ToQString(text));
}

}  // namespace karvelin
