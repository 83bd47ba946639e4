// Starts the real program (or, built as the minimal probe, a window with one
// label and nothing else; built as the shell probe, a bare main window of the
// program's shape: menus, a tool bar, a status bar and a picture of the
// sheet's size to scroll) and reports when its first frame has been painted:
// the ms since the launch time given on the command line (CLOCK_REALTIME, ns)
// and the CPU ms the process has used by then, exec and libraries included.
// Then it leaves at once. measure.sh compares the two.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#ifdef KARVELIN_SHELL_PROBE
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#endif
#include <cstdio>
#include <cstdlib>

#if !defined(KARVELIN_MINIMAL_PROBE) && !defined(KARVELIN_SHELL_PROBE)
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
#if !defined(KARVELIN_MINIMAL_PROBE) && !defined(KARVELIN_SHELL_PROBE)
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
#elif defined(KARVELIN_SHELL_PROBE)
  QMainWindow window;
  for (const char* menu : {"&File", "&View", "&Simulation", "&Help"}) {
    QMenu* m = window.menuBar()->addMenu(menu);
    for (int i = 0; i < 8; ++i) m->addAction(QStringLiteral("Item %1").arg(i));
  }
  QToolBar* tools = window.addToolBar("Tools");
  for (const char* action : {"Pause", "Step", "Restart", "Zoom in", "Zoom out", "100 %", "Fit to window", "Current paths"})
    tools->addAction(action);
  window.statusBar()->addWidget(new QLabel("At rest in plus with control."), 1);
  window.statusBar()->addPermanentWidget(new QLabel("Zoom 100 %"));
  QImage sheet(1300, 1000, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  auto* picture = new QLabel;
  picture->setPixmap(QPixmap::fromImage(sheet));
  auto* scroll = new QScrollArea;
  scroll->setWidget(picture);
  window.setCentralWidget(scroll);
  window.resize(940, 661);
  picture->installEventFilter(&watcher);
  window.show();
  return app.exec();
#else
  karvelin::TDesktopProgram program(app, karvelin::TInstructorBench::TRole::Trainee, std::move(pictures));
  program.Program().MainWindow().Board().installEventFilter(&watcher);
  program.Show();
  return app.exec();
#endif
}
