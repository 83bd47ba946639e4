#pragma once
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

namespace karvelin {

class TTimingRecorder;
struct TTimingSignal;

// Draws a timing recording as a logic analyser does: one row a signal, high
// and low lines, a hatched band while an armature or blade travels, a time
// axis in seconds. The wheel zooms about the pointer, a drag pans, a click
// puts cursor A and a right click cursor B on the nearest edge of the row
// clicked; the time between them is read to the millisecond.
class TTimingChartView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int NameWidth = 150;
  static constexpr int AxisHeight = 24;
  static constexpr int RowHeight = 22;

  explicit TTimingChartView(const TTimingRecorder& recorder, QWidget* parent = nullptr);

  // A row as a person reads it: its element by the sheet's designation and
  // what of it the row shows, in the program's language ("НПС coil").
  static QString RowName(const TTimingSignal& signal);

  void SetRows(std::vector<std::size_t> rows);
  const std::vector<std::size_t>& Rows() const { return FRows; }

  // The time at the left edge and the milliseconds a pixel spans.
  double Left() const { return FLeft; }
  double Scale() const { return FScale; }
  void SetView(double left, double msPerPixel);
  void ZoomBy(double factor, double aboutX);
  void ZoomIn() { ZoomBy(0.5, TraceWidth() / 2.0); }
  void ZoomOut() { ZoomBy(2.0, TraceWidth() / 2.0); }
  // Shows the whole recording.
  void FitAll();
  // Keeps the present moment at the right edge as the recording grows.
  void SetFollow(bool follow);
  bool Follow() const { return FFollow; }

  std::optional<std::int64_t> CursorA() const { return FCursorA; }
  std::optional<std::int64_t> CursorB() const { return FCursorB; }
  void SetCursors(std::optional<std::int64_t> a, std::optional<std::int64_t> b);
  // "A 3.000 s   B 3.702 s   B − A 702 ms", or what is missing.
  QString CursorText() const;

  // The edge of a row nearest to a time, within `slack` ms, else the time.
  std::int64_t SnapToEdge(std::size_t row, std::int64_t t, double slack) const;
  // Called when the recording may have grown: repaints (and follows) if so.
  void Refresh();

  QSize sizeHint() const override;

 signals:
  void cursorsChanged();
  void viewChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int TraceWidth() const { return std::max(1, width() - NameWidth); }
  double X(double t) const { return NameWidth + (t - FLeft) / FScale; }
  double T(double x) const { return FLeft + (x - NameWidth) * FScale; }
  void PaintAxis(QPainter& p);
  void PaintRow(QPainter& p, std::size_t row, int top);
  void PaintCursor(QPainter& p, std::int64_t t, const QColor& color, const QString& name);

  const TTimingRecorder& FRecorder;
  std::vector<std::size_t> FRows;
  double FLeft = 0;
  double FScale = 10;  // ms a pixel
  bool FFollow = true;
  std::optional<std::int64_t> FCursorA, FCursorB;
  std::int64_t FSeenNow = -1;
  std::size_t FSeenChanges = 0;
  QPoint FPressAt;
  double FPressLeft = 0;
  bool FDragging = false;
};

}  // namespace karvelin
