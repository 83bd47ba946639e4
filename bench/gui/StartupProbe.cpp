// Starts the real program (or, built as the minimal probe, a window with one
// label and nothing else) and reports when its first frame has been painted:
// the ms since the launch time given on the command line (CLOCK_REALTIME, ns)
// and the CPU ms the process has used by then, exec and libraries included.
// Then it leaves at once. measure.sh compares the two.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#ifndef KARVELIN_MINIMAL_PROBE
#include "TBoardView.h"
#include "TDesktopProgram.h"
#include "TMainWindow.h"
#include "TProgram.h"
#endif

namespace {
long long gLaunchNs = 0;

void Report() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const long long ns = now.tv_sec * 1000000000LL + now.tv_nsec;
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  const long long cpuUs = (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000000LL + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
  std::printf("%lld %lld\n", (ns - gLaunchNs) / 1000000, cpuUs / 1000);
  std::fflush(stdout);
  _exit(0);  // what happens after the first frame is not measured
}

// The paint event is seen before the widget paints; the report is queued
// behind it, so it comes once the frame has been painted and put on screen.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !FSeen) {
      FSeen = true;
      QMetaObject::invokeMethod(qApp, &Report, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool FSeen = false;
};
}  // namespace

int main(int argc, char* argv[]) {
  if (argc > 1) gLaunchNs = std::atoll(argv[1]);
#ifndef KARVELIN_MINIMAL_PROBE
  auto pictures = karvelin::TDesktopProgram::PrepareFirstSession();
#endif
  QApplication app(argc, argv);
  FirstPaint watcher;
#ifdef KARVELIN_MINIMAL_PROBE
  QLabel label("Hello");
  label.resize(940, 661);
  label.installEventFilter(&watcher);
  label.show();
  return app.exec();
#else
  karvelin::TDesktopProgram program(app, karvelin::TInstructorBench::TRole::Trainee, std::move(pictures));
  program.Program().MainWindow().Board().installEventFilter(&watcher);
  program.Show();
  return app.exec();
#endif
}
