// Frame time of the main window's 3D viewer during a throw, under whatever
// OpenGL the display offers (Mesa's software renderer under Xvfb). Each frame
// poses the machine for the next motor step, spins the shaft and draws. The
// counter step_ratio is the frame time over the 100 ms motor step: below 0.25
// leaves the throw smooth with room for the circuit's own work.
//   xvfb-run -a bin/bench_views3d
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "TPointMachineScene.h"
#include "TPointMachineViewer.h"

namespace karvelin {
namespace {

constexpr double cMotorStepSeconds = 0.100;
constexpr int cTicksPerStep = 2;  // Timer_DV (53 ms) ticks about twice per step

QApplication* App() {
  static QApplication* app = [] {
    if (!std::getenv("DISPLAY")) return static_cast<QApplication*>(nullptr);
    qputenv("QT_QPA_PLATFORM", "xcb");
    static int argc = 1;
    static char name[] = "bench_views3d";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return app;
}

// Walks the motor relay's polar angle to one end and back, as throws do.
class TThrow {
 public:
  void Step(TPointMachineScene& scene) {
    if (FAngle == (FPolar ? 15 : -15)) FPolar = 1 - FPolar;
    FAngle += FPolar ? 2 : -2;
    for (int t = 0; t < cTicksPerStep; ++t) scene.TimerDVTick(true, FPolar);
    scene.Dvig3danim(FPolar, FAngle);
  }

 private:
  int FPolar = 1;
  int FAngle = -15;
};

// repaint: the on-screen path (paint and show in the window);
// grab: draw into the widget's buffer and read the picture back.
template <bool Grab>
void BM_ViewerFrameDuringThrow(benchmark::State& state) {
  if (!App()) return state.SkipWithError("no X display");
  QOpenGLContext probe;
  QOffscreenSurface surface;
  surface.create();
  if (!probe.create() || !probe.makeCurrent(&surface)) {
    return state.SkipWithError("no OpenGL context");
  }
  // Which renderer was measured: llvmpipe is Mesa's software one.
  state.SetLabel(reinterpret_cast<const char*>(probe.functions()->glGetString(GL_RENDERER)));
  probe.doneCurrent();
  TPointMachineScene scene;
  const std::string folder = QCoreApplication::applicationDirPath().toStdString();
  if (scene.LoadMeshes(folder)) return state.SkipWithError("model files missing");
  const int scale = static_cast<int>(state.range(0));
  TPointMachineViewer viewer(scene);
  viewer.resize(TPointMachineViewer::cWidth * scale, TPointMachineViewer::cHeight * scale);
  viewer.show();
  QApplication::processEvents();
  TThrow motor;
  std::chrono::duration<double> spent{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    motor.Step(scene);
    if constexpr (Grab) {
      benchmark::DoNotOptimize(viewer.RenderImage());
    } else {
      viewer.repaint();
      QApplication::processEvents();
    }
    spent += std::chrono::steady_clock::now() - start;
  }
  const double frame = spent.count() / static_cast<double>(state.iterations());
  state.counters["frame_ms"] = frame * 1000;
  state.counters["step_ratio"] = frame / cMotorStepSeconds;
}

BENCHMARK(BM_ViewerFrameDuringThrow<false>)->Name("ViewerFrameDuringThrow/repaint")
    ->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerFrameDuringThrow<true>)->Name("ViewerFrameDuringThrow/grab")
    ->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace karvelin
