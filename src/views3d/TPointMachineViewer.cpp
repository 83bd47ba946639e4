#include "TPointMachineViewer.h"

#include "TPointMachineScene.h"

namespace karvelin {

namespace {

const QColor cAmbient(110, 110, 115);

}  // namespace

TPointMachineViewer::TPointMachineViewer(TPointMachineScene& scene, QWidget* parent)
    : TGLSceneViewer(parent), FScene(scene) {
  setObjectName("GLSceneViewer1");
  resize(cWidth, cHeight);
  SetScene(&scene.GLScene1());
  SetCamera(&scene.GLCamera1());
  // The machine's one lamp hangs above it; the sides facing the camera need
  // more light from all around to read in so small a view.
  SetAmbientColor(cAmbient);
  OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) {
    FScene.MouseDown(button, shift, x, y);
  };
  OnMouseMove = [this](TShiftState shift, int x, int y) {
    FScene.MouseMove(shift, x, y, Camera() == &FScene.GLCamera1());
  };
  FScene.OnChange = [this] { SceneChanged(); };
}

TPointMachineViewer::~TPointMachineViewer() { FScene.OnChange = nullptr; }

}  // namespace karvelin
