#include "TFramePacer.h"

#include <QWidget>
#include <algorithm>
#include <utility>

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

QRegion TFramePacer::TakePending() {
  FSinceFlush.start();
  return std::exchange(FPending, QRegion());
}

void TFramePacer::FlushNow() {
  FTimer.stop();
  FWidget.repaint(TakePending());
}

void TFramePacer::Flush() { FWidget.update(TakePending()); }

}  // namespace karvelin
