// Runs the real program on the real clock and reports the CPU it takes: at
// rest, and over a full throw at speed 1 and at speed 5. The throws are
// commanded through the window's own models, as a click would.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <functional>

#include <QScrollBar>

#include "TBoardView.h"
#include "TGLSceneViewer.h"
#include "TMainWindow.h"
#include "TDesktopProgram.h"
#include "TProgram.h"
#include "Unit1.h"

namespace {
double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
long PeakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}
// Runs the event loop until the condition holds (looked at every 250 ms) or
// the time is up.
double RunUntil(const std::function<bool()>& done, int timeoutMs, double& cpu) {
  QElapsedTimer t;
  t.start();
  const double c0 = CpuSeconds();
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  look.start(250);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  cpu = CpuSeconds() - c0;
  return double(t.elapsed()) / 1000.0;
}
}  // namespace

int main(int argc, char* argv[]) {
  auto pictures = karvelin::TDesktopProgram::PrepareFirstSession();
  QApplication app(argc, argv);
  karvelin::TDesktopProgram desktop(app, karvelin::TInstructorBench::TRole::Trainee, std::move(pictures));
  desktop.Show();
  karvelin::TProgram& program = desktop.Program();
  karvelin::TForm1& f = program.Form1();
  auto& driver = program.Driver();
  double cpu = 0;
  // Settle at rest in plus, free the track and raise the locking relays.
  RunUntil([&] { return f.L_G->FrameIndex() == 1; }, 10000, cpu);
  driver.Sync();
  for (auto* b : {f.chb_SP, f.chb_sp2, f.chb_z, f.chb_z2}) b->SetChecked(true);
  RunUntil([] { return false; }, 1500, cpu);

  const double idleWall = RunUntil([] { return false; }, 10000, cpu);
  std::printf("idle: %.2f s wall, %.3f s CPU, %.2f%% of a core\n", idleWall, cpu, 100 * cpu / idleWall);

  driver.Sync();
  f.rg_sk->SetItemIndex(2);  // "-"
  const double w1 = RunUntil([&] { return f.L_Y->FrameIndex() == 2; }, 30000, cpu);
  std::printf("throw to minus at speed 1: %.2f s wall, %.3f s CPU, %.2f%% of a core\n", w1, cpu, 100 * cpu / w1);

  // At speed 5 a throw lasts under two seconds: take four, back and forth.
  driver.Sync();
  f.tb_speed->SetPosition(25);
  double w5 = 0, cpu5 = 0;
  for (int i = 0; i < 4; ++i) {
    driver.Sync();
    const bool toPlus = i % 2 == 0;
    f.rg_sk->SetItemIndex(toPlus ? 0 : 2);
    w5 += RunUntil([&] { return toPlus ? f.L_G->FrameIndex() == 1 : f.L_Y->FrameIndex() == 2; }, 30000, cpu);
    cpu5 += cpu;
  }
  std::printf("four throws at speed 5: %.2f s wall, %.3f s CPU, %.2f%% of a core\n", w5, cpu5, 100 * cpu5 / w5);

  // Once more with the top of the window in sight, the 3D view rendering
  // every motor step and shaft turn.
  auto& w = program.MainWindow();
  w.verticalScrollBar()->setValue(0);
  w.horizontalScrollBar()->setValue(w.horizontalScrollBar()->maximum());
  RunUntil([] { return false; }, 1000, cpu);
  auto* viewer = w.Content().findChild<karvelin::TGLSceneViewer*>("GLSceneViewer1");
  driver.Sync();
  f.tb_speed->SetPosition(5);
  driver.Sync();
  f.rg_sk->SetItemIndex(0);
  RunUntil([&] { return f.L_G->FrameIndex() == 1; }, 30000, cpu);
  const long long frames0 = viewer ? viewer->Frames() : 0;
  driver.Sync();
  f.rg_sk->SetItemIndex(2);
  const double w3 = RunUntil([&] { return f.L_Y->FrameIndex() == 2; }, 30000, cpu);
  std::printf("throw to minus at speed 1, 3D view in sight: %.2f s wall, %.3f s CPU, %.2f%% of a core, %lld 3D frames\n",
              w3, cpu, 100 * cpu / w3, viewer ? viewer->Frames() - frames0 : -1);
  std::printf("peak memory: %ld KiB\n", PeakKiB());
  std::printf("board frames painted: %lld, clock wake-ups: %lld\n", program.MainWindow().Board().Paints(),
              static_cast<long long>(driver.WakeUps()));
  return 0;
}
