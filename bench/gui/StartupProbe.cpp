// Starts the real program (or, built as the minimal probe, a window with one
// label and nothing else) and reports when its first frame is painted, in ms
// since the launch time given on the command line (CLOCK_REALTIME, ns), then
// leaves at once. measure.sh compares the two.
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <cstdlib>

#ifndef KARVELIN_MINIMAL_PROBE
#include "TBoardView.h"
#include "TMainWindow.h"
#include "TProgram.h"
#endif

namespace {
long long gLaunchNs = 0;

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      timespec now{};
      clock_gettime(CLOCK_REALTIME, &now);
      const long long ns = now.tv_sec * 1000000000LL + now.tv_nsec;
      std::printf("%lld\n", (ns - gLaunchNs) / 1000000);
      std::fflush(stdout);
      _exit(0);  // what happens after the first frame is not measured
    }
    return false;
  }
};
}  // namespace

int main(int argc, char* argv[]) {
  if (argc > 1) gLaunchNs = std::atoll(argv[1]);
  QApplication app(argc, argv);
  FirstPaint watcher;
#ifdef KARVELIN_MINIMAL_PROBE
  QLabel label("Hello");
  label.resize(940, 661);
  label.installEventFilter(&watcher);
  label.show();
  return app.exec();
#else
  karvelin::TProgram program;
  program.MainWindow().Board().installEventFilter(&watcher);
  program.Show();
  return app.exec();
#endif
}
