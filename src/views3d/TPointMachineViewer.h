#pragma once
#include "TGLSceneViewer.h"

namespace karvelin {

class TPointMachineScene;

// The main window's 3D viewer GLSceneViewer1: shows the point machine scene
// through GLCamera1, forwards press and move to the scene's orbit handlers and
// repaints when the scene changes. The main window places it (195 x 169) and
// keeps the scene alive for as long as the viewer exists.
class TPointMachineViewer : public TGLSceneViewer {
 public:
  static constexpr int cWidth = 195;
  static constexpr int cHeight = 169;

  explicit TPointMachineViewer(TPointMachineScene& scene, QWidget* parent = nullptr);
  ~TPointMachineViewer() override;

 private:
  TPointMachineScene& FScene;
};

}  // namespace karvelin
