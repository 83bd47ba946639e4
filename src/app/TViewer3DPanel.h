#pragma once
#include <QTimer>
#include <QWidget>

#include "TCameraOrbit.h"
#include "TGLCamera.h"

namespace karvelin {

class TForm1;
class TGLSceneViewer;
class TPointMachineScene;
class TSessionContext;

// The point machine in a view of its own that grows with its dock. It
// looks at the same scene as the small view on the sheet through a camera
// of its own, so orbiting here leaves the sheet's view as it is. The camera
// orbits by drag and by the arrow keys; its distance (wheel, + and -) stays
// between close enough to see the parts and far enough to keep the machine
// in sight. The OpenGL view is made the first time the panel is shown.
class TViewer3DPanel : public QWidget {
  Q_OBJECT
 public:
  // The camera's distance to the machine's frame, as a multiple of the
  // distance it starts at.
  static constexpr double MinDistance = 0.45;
  static constexpr double MaxDistance = 3.0;

  explicit TViewer3DPanel(TSessionContext& context, QWidget* parent = nullptr);
  ~TViewer3DPanel() override;

  TGLCamera& Camera() { return FCamera; }
  double StartDistance() const { return FStartDistance; }
  void ResetView();
  // Multiplies the distance by ratio, kept within the limits.
  void Zoom(double ratio);
  void Orbit(double pitch, double turn);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Changed();

  TForm1& FForm;
  TPointMachineScene& FScene;
  TGLCamera FCamera{"DockCamera"};
  TVector3 FHomePosition;
  TVector3 FHomeUp;
  double FStartDistance = 1;
  TGLSceneViewer* FView = nullptr;
  QTimer FFollow;
  bool FWasRunning = false;
  TCameraOrbit FOrbit{FCamera};
};

}  // namespace karvelin
