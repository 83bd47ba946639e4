/*
 * Paints recorded signals as traces over a time axis and turns wheel and mouse input into zoom,
 * pan and cursors. FLeft, in milliseconds, and FScale, in milliseconds a pixel, fix the whole
 * mapping: X turns a time into a widget coordinate and T turns it back, with FLeft lying at the
 * right edge of the name column. The input handlers settle FFollow before they call SetView, so
 * listeners to viewChanged read the new state. Refresh repaints only when the recorder differs
 * from what was last seen. The recorder is held by reference and must outlive the view.
 */
#include "TTimingChartView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "TCircuitWords.h"
#include "TTimingRecorder.h"

namespace karvelin {

namespace {

const QColor kBackground(24, 28, 32);
const QColor kNames(40, 45, 52);
const QColor kGrid(52, 58, 66);
const QColor kText(214, 220, 226);
const QColor kTrace(112, 224, 128);
const QColor kMoving(236, 200, 80);
const QColor kCursorA(90, 200, 250);
const QColor kCursorB(250, 110, 200);
constexpr double kMinScale = 0.05;      // ms a pixel: 20 pixels a millisecond
constexpr double kMaxScale = 3600000;   // an hour a pixel

QString Seconds(double ms, int decimals) { return QString::number(ms / 1000.0, 'f', decimals) + TTimingChartView::tr(" s"); }

}  // namespace

TTimingChartView::TTimingChartView(const TTimingRecorder& recorder, QWidget* parent)
    : QWidget(parent), FRecorder(recorder) {
  // Move events then arrive only while a button is held, which is all that panning needs.
  setMouseTracking(false);
  setMinimumHeight(AxisHeight + 3 * RowHeight);
  // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The right button puts cursor B: no menu of the window around.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setToolTip(tr("Wheel: zoom. Drag: pan. Click: cursor A. Right click: cursor B."));
}

QSize TTimingChartView::sizeHint() const {
  // Room for at least three rows is asked for, as in the minimum height; five rows give 24 + 5 *
  // 22 + 2 = 136 pixels.
  return {720, AxisHeight + int(std::max<std::size_t>(FRows.size(), 3)) * RowHeight + 2};
}

// Each entry must be an index into the recorder's signals: PaintRow uses it as it is.
void TTimingChartView::SetRows(std::vector<std::size_t> rows) {
  FRows = std::move(rows);
  updateGeometry();
  update();
}

void TTimingChartView::SetView(double left, double msPerPixel) {
  // Only the scale is limited; the left edge may lie before the start of the recording or after
  // its end.
  FScale = std::clamp(msPerPixel, kMinScale, kMaxScale);
  FLeft = left;
  update();
  emit viewChanged();
}

// Keeps the time under a point in place; aboutX counts pixels from the left edge of the traces.
// With FLeft 1000, FScale 10 and aboutX 200 that time is 3000; a factor of 0.5 gives scale 5 and a
// left edge of 2000, and 3000 is again 200 pixels in.
void TTimingChartView::ZoomBy(double factor, double aboutX) {
  const double t = T(NameWidth + aboutX);
  // Clamped before the left edge is worked out from it: at the zoom limit the picture would
  // otherwise slide sideways.
  const double scale = std::clamp(FScale * factor, kMinScale, kMaxScale);
  // Zooming in ends following, since the next Refresh would pull the view off the point looked at;
  // zooming out keeps it if it was on.
  FFollow = FFollow && factor > 1;
  SetView(t - aboutX * scale, scale);
}

void TTimingChartView::FitAll() {
  // At least 100 ms are shown, so an empty recording still gets a usable scale. The 2 percent
  // leave a margin: 60000 ms over 600 pixels give 102 ms a pixel, and the run fills 588 of them.
  const double span = double(std::max<std::int64_t>(FRecorder.Now() - FRecorder.StartTime(), 100));
  SetView(double(FRecorder.StartTime()), span / TraceWidth() * 1.02);
}

void TTimingChartView::SetFollow(bool follow) {
  FFollow = follow;
  // Makes Refresh see a difference, so the view moves at once even if the clock stands still.
  FSeenNow = -1;
  Refresh();
}

void TTimingChartView::Refresh() {
  const std::int64_t now = FRecorder.Now();
  const std::size_t changes = FRecorder.TotalChanges();
  // Both are compared, because changes may be added while the time stays the same.
  if (now == FSeenNow && changes == FSeenChanges) return;
  FSeenNow = now;
  FSeenChanges = changes;
  if (FFollow) {
    // Now sits at 95 percent of the trace width: at 10 ms a pixel and 600 pixels, now = 20000 puts
    // the left edge at 14300 and leaves 30 pixels free.
    FLeft = double(now) - TraceWidth() * FScale * 0.95;
    emit viewChanged();
  }
  update();
}

void TTimingChartView::SetCursors(std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
  FCursorA = a;
  FCursorB = b;
  update();
  emit cursorsChanged();
}

// A row's name: the sheet's designation of its element and, for a relay's
// own rows, what of it the row shows ("НПС coil", "НПС 61-62", "З").
QString TTimingChartView::RowName(const TTimingSignal& s) {
  const QString scope = TCircuitWords::Faulty(s.Scope);
  switch (s.Kind) {
    case TSignalKind::Coil: return tr("%1 coil").arg(scope);
    case TSignalKind::Neutral: return tr("%1 neutral").arg(scope);
    case TSignalKind::Polar: return tr("%1 polar").arg(scope);
    case TSignalKind::Running: return tr("%1 running").arg(scope);
    case TSignalKind::Position: return tr("%1 position").arg(scope);
    case TSignalKind::Contact:
    case TSignalKind::Lamp: break;
  }
  return TCircuitWords::Faulty(s.Name);
}

QString TTimingChartView::CursorText() const {
  auto at = [](std::optional<std::int64_t> t) { return t ? Seconds(double(*t), 3) : QStringLiteral("—"); };
  QString text = tr("A %1   B %2").arg(at(FCursorA), at(FCursorB));
  // The difference is signed: it is negative when B lies before A.
  if (FCursorA && FCursorB) text += "   " + tr("B − A %1 ms").arg(*FCursorB - *FCursorA);
  return text;
}

std::int64_t TTimingChartView::SnapToEdge(std::size_t row, std::int64_t t, double slack) const {
  const std::size_t n = FRecorder.ChangeCount(row);
  const std::size_t i = FRecorder.FirstChangeFrom(row, t);
  std::int64_t best = t;
  double bestDistance = slack;
  // The first change at or after t and the one before it are the only candidates. When i is 0, i -
  // 1 wraps round to a huge number, which the test against n throws out.
  for (std::size_t k : {i, i - 1}) {
    if (k >= n) continue;
    const std::int64_t edge = FRecorder.Change(row, k).Time;
    const double d = std::abs(double(edge - t));
    // At equal distances the earlier edge wins, as it is tried second: with t = 1000, edges at 970
    // and 1030 and a slack of 60, the result is 970.
    if (d <= bestDistance) {
      best = edge;
      bestDistance = d;
    }
  }
  return best;
}

void TTimingChartView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kBackground);
  p.fillRect(QRect(0, 0, NameWidth, height()), kNames);
  p.setFont(font());
  PaintAxis(p);
  // Rows may not draw into the axis above them.
  p.setClipRect(QRect(0, AxisHeight, width(), height() - AxisHeight));
  for (std::size_t i = 0; i < FRows.size(); ++i) PaintRow(p, FRows[i], AxisHeight + int(i) * RowHeight);
  p.setClipping(false);
  // Nothing recorded yet after now.
  const double xNow = X(double(FRecorder.Now()));
  // Covers the grid to the right of now but starts no further left than the name column's edge, or
  // it would wipe out the names. The cursors are painted later and stay visible on it.
  if (xNow < width()) p.fillRect(QRectF(std::max<double>(xNow, NameWidth), AxisHeight, width(), height()), kNames);
  if (FCursorA) PaintCursor(p, *FCursorA, kCursorA, QStringLiteral("A"));
  if (FCursorB) PaintCursor(p, *FCursorB, kCursorB, QStringLiteral("B"));
}

void TTimingChartView::PaintAxis(QPainter& p) {
  // A tick every 1, 2 or 5 times a power of ten milliseconds, at least 90 pixels apart.
  double step = 1;
  // At 10 ms a pixel, 500 ms would be 50 pixels and 1000 ms are 100, so the step is 1000 and the
  // labels need no decimals.
  for (double magnitude = 1;; magnitude *= 10) {
    const double m[] = {1, 2, 5};
    bool found = false;
    for (double f : m)
      if (f * magnitude / FScale >= 90) {
        step = f * magnitude;
        found = true;
        break;
      }
    if (found || magnitude > 1e9) break;
  }
  const int decimals = step >= 1000 ? 0 : step >= 100 ? 1 : step >= 10 ? 2 : 3;
  // A label a cursor's flag would cover is left out: the reading gives the time there.
  auto underFlag = [this](int left, int right) {
    // A flag reaches 7 pixels to each side of its cursor; one more keeps the label clear of it.
    for (const auto& cursor : {CursorA(), CursorB()})
      if (cursor && X(double(*cursor)) + 8 > left && X(double(*cursor)) - 8 < right) return true;
    return false;
  };
  p.setPen(kText);
  // Starts at the first multiple of the step inside the view: a left edge of 1234 with a step of
  // 1000 starts at 2000.
  for (double t = std::ceil(T(NameWidth) / step) * step; X(t) < width(); t += step) {
    const int x = int(std::lround(X(t)));
    p.setPen(kGrid);
    p.drawLine(x, AxisHeight - 4, x, height());
    p.setPen(kText);
    const QString label = Seconds(t, decimals);
    if (!underFlag(x + 3, x + 3 + p.fontMetrics().horizontalAdvance(label)))
      p.drawText(QRect(x + 3, 0, 120, AxisHeight - 4), Qt::AlignLeft | Qt::AlignVCenter, label);
  }
  p.setPen(kGrid);
  p.drawLine(0, AxisHeight - 1, width(), AxisHeight - 1);
}

void TTimingChartView::PaintRow(QPainter& p, std::size_t row, int top) {
  const TTimingSignal& s = FRecorder.Signals()[row];
  p.setPen(kText);
  p.drawText(QRect(6, top, NameWidth - 10, RowHeight), Qt::AlignLeft | Qt::AlignVCenter, RowName(s));
  p.setPen(kGrid);
  p.drawLine(0, top + RowHeight - 1, width(), top + RowHeight - 1);

  const double high = top + 5, low = top + RowHeight - 6;
  const double tEnd = std::min(T(width()), double(FRecorder.Now()));
  double t = std::max(T(NameWidth), double(FRecorder.StartTime()));
  if (t >= tEnd) return;
  // A change at the floored time is already in this level, so the next one is looked for from a
  // millisecond later.
  TLevel level = FRecorder.LevelAt(row, std::int64_t(std::floor(t)));
  std::size_t next = FRecorder.FirstChangeFrom(row, std::int64_t(std::floor(t)) + 1);
  const std::size_t count = FRecorder.ChangeCount(row);

  auto segment = [&](double x0, double x1, TLevel l) {
    if (x1 <= x0) return;
    if (l == TLevel::Moving) {
      p.fillRect(QRectF(x0, high, x1 - x0, low - high), QColor(kMoving.red(), kMoving.green(), kMoving.blue(), 70));
      p.setPen(kMoving);
      p.drawLine(QLineF(x0, high, x1, high));
      p.drawLine(QLineF(x0, low, x1, low));
    } else {
      p.setPen(kTrace);
      const double y = l == TLevel::High ? high : low;
      p.drawLine(QLineF(x0, y, x1, y));
    }
  };
  p.setRenderHint(QPainter::Antialiasing, false);
  while (t < tEnd) {
    const double tNext = next < count ? std::min(double(FRecorder.Change(row, next).Time), tEnd) : tEnd;
    const double x0 = X(t), x1 = X(tNext);
    segment(x0, x1, level);
    if (tNext >= tEnd) break;
    // An edge; when edges crowd into one pixel column, one bar stands for them all.
    const double column = std::floor(x1);
    // At 10 ms a pixel with FLeft 0, edges at 1003, 1006 and 1009 fall in column 250, which ends
    // at 1010. One bar stands for them, the level is the one after 1009, and drawing goes on from
    // 1010. The work thus grows with the columns rather than with the changes.
    std::size_t last = next;
    const std::size_t beyond = FRecorder.FirstChangeFrom(row, std::int64_t(std::ceil(T(column + 1))));
    if (beyond > next + 1) last = beyond - 1;
    p.setPen(last > next ? kMoving : kTrace);
    p.drawLine(QLineF(x1, high, x1, low));
    level = FRecorder.Change(row, last).Level;
    t = double(FRecorder.Change(row, last).Time);
    if (last > next) t = std::max(t, T(column + 1));
    // Moves past at least one change each time round, so the loop ends even when several changes
    // share one time.
    next = last + 1;
  }
}

void TTimingChartView::PaintCursor(QPainter& p, std::int64_t t, const QColor& color, const QString& name) {
  const double x = X(double(t));
  // A cursor outside the traces is not drawn, so its flag cannot cover the names; its time still
  // stands in CursorText.
  if (x < NameWidth || x > width()) return;
  p.setPen(QPen(color, 1, Qt::DashLine));
  p.drawLine(QLineF(x, AxisHeight, x, height()));
  p.fillRect(QRectF(x - 7, 2, 14, AxisHeight - 6), color);
  p.setPen(kBackground);
  p.drawText(QRectF(x - 7, 2, 14, AxisHeight - 6), Qt::AlignCenter, name);
}

void TTimingChartView::wheelEvent(QWheelEvent* event) {
  // Qt counts 120 units to a wheel notch; finer devices give fractions, which zoom or pan in
  // proportion.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) return;
  if (event->modifiers() & Qt::ShiftModifier) {
    FFollow = false;
    SetView(FLeft - notches * TraceWidth() * FScale / 8, FScale);
  } else {
    // A notch up scales by 0.8, two by 0.64, and one down by 1.25, so a notch each way cancels
    // out.
    ZoomBy(std::pow(0.8, notches), event->position().x() - NameWidth);
  }
  event->accept();
}

void TTimingChartView::mousePressEvent(QMouseEvent* event) {
  FPressAt = event->pos();
  FPressLeft = FLeft;
  FDragging = false;
}

void TTimingChartView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const int dx = event->pos().x() - FPressAt.x();
  // Under 4 pixels a press still counts as a click; once dragging has begun, smaller distances
  // count too.
  if (!FDragging && std::abs(dx) < 4) return;
  FDragging = true;
  FFollow = false;
  // Reckoned from the left edge at the press, not from the last move, so rounding does not add up
  // and going back to the start restores the view.
  SetView(FPressLeft - dx * FScale, FScale);
}

void TTimingChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (FDragging || event->pos().x() < NameWidth) {
    FDragging = false;
    return;
  }
  std::int64_t t = std::llround(T(event->pos().x()));
  const int index = (event->pos().y() - AxisHeight) / RowHeight;
  // The height is tested by itself because integer division rounds toward zero: y = 10 gives (10 -
  // 24) / 22 = 0, which would pass for the first row. The slack is 6 pixels turned into
  // milliseconds, 60 at a scale of 10.
  if (event->pos().y() >= AxisHeight && index >= 0 && std::size_t(index) < FRows.size())
    t = SnapToEdge(FRows[std::size_t(index)], t, 6 * FScale);
  if (event->button() == Qt::RightButton)
    SetCursors(FCursorA, t);
  else if (event->button() == Qt::LeftButton)
    SetCursors(t, FCursorB);
}

}  // namespace karvelin
