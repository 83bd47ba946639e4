#pragma once
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Runs the event loop until `done` holds (looked at every 20 ms) or the time is up.
inline void RunUntil(const std::function<bool()>& done, int timeoutMs) {
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  look.start(20);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
}
