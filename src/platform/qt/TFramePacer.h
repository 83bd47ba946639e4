#pragma once
#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>

class QWidget;

namespace karvelin {

// Gathers a widget's repaint requests and hands them on at most once a frame
// (60 frames a second): at high simulation speeds the circuit changes far
// more often than a screen can show, and every repaint costs a flush to the
// display.
class TFramePacer {
 public:
  static constexpr int FrameMs = 16;

  explicit TFramePacer(QWidget& widget);
  void Request(const QRect& area);
  void RequestAll();
  // Repaints at once what waits for the next frame.
  void FlushNow();

 private:
  // What waits for the frame, handed over as the frame is made.
  QRegion TakePending();
  void Flush();
  QWidget& FWidget;
  QRegion FPending;
  QTimer FTimer;
  QElapsedTimer FSinceFlush;
};

}  // namespace karvelin
