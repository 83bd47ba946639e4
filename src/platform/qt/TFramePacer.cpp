#include "TFramePacer.h"

#include <QWidget>
#include <algorithm>

namespace karvelin {

TFramePacer::TFramePacer(QWidget& widget) : FWidget(widget) {
  FTimer.setSingleShot(true);
  FTimer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&FTimer, &QTimer::timeout, &FWidget, [this] { Flush(); });
}

void TFramePacer::Request(const QRect& area) {
  FPending += area;
  if (FTimer.isActive()) return;
  // The first request after a quiet spell goes at once; later ones wait for
  // the next frame.
  const qint64 since = FSinceFlush.isValid() ? FSinceFlush.elapsed() : FrameMs;
  FTimer.start(int(std::max<qint64>(0, FrameMs - since)));
}

void TFramePacer::RequestAll() { Request(FWidget.rect()); }

void TFramePacer::FlushNow() {
  FTimer.stop();
  FSinceFlush.start();
  const QRegion area = FPending;
  FPending = QRegion();
  FWidget.repaint(area);
}

void TFramePacer::Flush() {
  FSinceFlush.start();
  const QRegion area = FPending;
  FPending = QRegion();
  FWidget.update(area);
}

}  // namespace karvelin
