// Renders a 3D view of the program to a PNG file, for looking at the models and
// for screenshots. Run under a display (xvfb-run -a).
//   karvelin_snap3d out.png [--relay] [--steps N] [--size WxH] [--orbit DX,DY] [--wheel D]
// --steps N poses the point machine after N motor steps of a run to 1 (0..15);
// --orbit drags the camera by DX, DY pixels; --wheel turns the wheel by D.
#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstring>
#include <string>

#include "TForm2.h"
#include "TGLSceneViewer.h"
#include "TPointMachineScene.h"
#include "TPointMachineViewer.h"

using namespace karvelin;

namespace {

// Motor steps last 100 ms and Timer_DV ticks every 53 ms: about two ticks a step.
constexpr int cTicksPerStep = 2;

struct TOptions {
  std::string Out;
  bool Relay = false;
  int Steps = 0;
  int Width = TPointMachineViewer::cWidth;
  int Height = TPointMachineViewer::cHeight;
  int OrbitX = 0;
  int OrbitY = 0;
  int Wheel = 0;
};

bool Parse(int argc, char** argv, TOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool more = i + 1 < argc;
    if (arg == "--relay") o.Relay = true;
    else if (arg == "--steps" && more) o.Steps = std::stoi(argv[++i]);
    else if (arg == "--size" && more) { if (std::sscanf(argv[++i], "%dx%d", &o.Width, &o.Height) != 2) return false; }
    else if (arg == "--orbit" && more) { if (std::sscanf(argv[++i], "%d,%d", &o.OrbitX, &o.OrbitY) != 2) return false; }
    else if (arg == "--wheel" && more) o.Wheel = std::stoi(argv[++i]);
    else if (o.Out.empty() && arg.rfind("--", 0) != 0) o.Out = arg;
    else return false;
  }
  return !o.Out.empty() && o.Width > 0 && o.Height > 0;
}

int Save(const QImage& image, const std::string& out) {
  if (image.isNull() || !image.save(QString::fromStdString(out))) {
    std::fprintf(stderr, "karvelin_snap3d: cannot render or write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TOptions o;
  if (!Parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: karvelin_snap3d out.png [--relay] [--steps N] [--size WxH] "
                         "[--orbit DX,DY] [--wheel D]\n");
    return 2;
  }
  const TShiftState left{.Left = true};
  if (o.Relay) {
    TForm2 form;
    if (form.CreateError()) std::fprintf(stderr, "%s\n", form.CreateError()->what());
    form.GLSceneViewer1().resize(o.Width, o.Height);
    form.Scene().MouseDown(TMouseButton::mbLeft, {}, 0, 0);
    form.Scene().MouseMove(left, -o.OrbitX, -o.OrbitY);
    form.Scene().Wheel(o.Wheel);
    return Save(form.GLSceneViewer1().RenderImage(), o.Out);
  }
  TPointMachineScene scene;
  if (auto error = scene.LoadMeshes(QCoreApplication::applicationDirPath().toStdString())) {
    std::fprintf(stderr, "%s\n", error->what());
  }
  for (int n = 1; n <= o.Steps && n <= 15; ++n) {
    for (int t = 0; t < cTicksPerStep; ++t) scene.TimerDVTick(true, 1);
    scene.Dvig3danim(1, -15 + 2 * n);
  }
  scene.MouseDown(TMouseButton::mbLeft, {}, 0, 0);
  scene.MouseMove(left, -o.OrbitX, -o.OrbitY);
  scene.Wheel(o.Wheel);
  TPointMachineViewer viewer(scene);
  viewer.resize(o.Width, o.Height);
  return Save(viewer.RenderImage(), o.Out);
}
