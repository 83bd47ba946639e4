/*
 * Answers style queries in two ways: a few icons are wrapped as drawing functions that run when
 * the icon is painted, and indicator sizes are multiplied by a zoom found among the widget's
 * parents. Other requests go on to QProxyStyle. The drawings share a 16 by 16 unit square and take
 * their colour from the caller.
 */
#include "TAppStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "TPaintedIcon.h"

namespace karvelin {

namespace {

// QIcon takes ownership of the engine, so the new object needs no delete.
QIcon Painted(TPaintedIcon::TDraw draw) { return QIcon(new TPaintedIcon(std::move(draw))); }

void Triangle(QPainter& p, const QColor& c, qreal left, qreal right) {
  QPainterPath path;
  path.moveTo(left, 3);
  path.lineTo(right, 8);
  path.lineTo(left, 13);
  path.closeSubpath();
  p.fillPath(path, c);
}

void Chevrons(QPainter& p, const QColor& c) {
  p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (qreal x : {4.0, 9.0}) p.drawPolyline(QPolygonF({{x, 4}, {x + 3.5, 8}, {x, 12}}));
}

}  // namespace

TAppStyle::TAppStyle() : QProxyStyle() {}

int TAppStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
      // The nearest widget carrying the property wins, starting with the widget itself; with none,
      // or a null widget, the size stays as it was. A base of 13 at zoom 1.5 gives 20, and the
      // result is at least 1.
      for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant zoom = w->property(ZoomProperty);
        if (zoom.isValid()) return std::max(1, int(std::lround(base * zoom.toDouble())));
      }
      return base;
    default:
      return base;
  }
}

QIcon TAppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  switch (icon) {
    case SP_MediaPlay:
      return Painted([](QPainter& p, const QColor& c) { Triangle(p, c, 4, 13); });
    case SP_MediaPause:
      return Painted([](QPainter& p, const QColor& c) {
        p.fillRect(QRectF(4, 3, 3, 10), c);
        p.fillRect(QRectF(9, 3, 3, 10), c);
      });
    case SP_MediaSkipForward:
      return Painted([](QPainter& p, const QColor& c) {
        Triangle(p, c, 3, 11);
        p.fillRect(QRectF(11, 3, 2, 10), c);
      });
    case SP_BrowserReload:
      return Painted([](QPainter& p, const QColor& c) {
        p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock: this one
        // runs from 60 to 340 degrees, leaving a gap at the right for the head.
        p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 280 * 16);
        QPainterPath head;  // the arrow's head at the arc's start, pointing on round
        head.moveTo(9.2, 1.2);
        head.lineTo(13.2, 4.2);
        head.lineTo(8.6, 6.2);
        head.closeSubpath();
        p.fillPath(head, c);
      });
    case SP_DialogHelpButton:
      return Painted([](QPainter& p, const QColor& c) {
        p.setPen(QPen(c, 1.4));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(10);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 16, 16.5), Qt::AlignCenter, QStringLiteral("?"));
      });
    case SP_ToolBarHorizontalExtensionButton:
      return Painted(Chevrons);
    case SP_ToolBarVerticalExtensionButton:
      return Painted([](QPainter& p, const QColor& c) {
        // The turn maps (x, y) to (16 - y, x), so a chevron's tip at (7.5, 8) lands at (8, 7.5)
        // and points down. Without the shift the drawing would fall left of the square.
        p.translate(16, 0);
        p.rotate(90);
        Chevrons(p, c);
      });
    default:
      return QProxyStyle::standardIcon(icon, option, widget);
  }
}

}  // namespace karvelin
