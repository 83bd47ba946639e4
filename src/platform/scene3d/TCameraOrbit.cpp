/*
 * Turns pointer and wheel input into moves of the camera, which must be set before Drag or Wheel
 * runs.
 */
#include "TCameraOrbit.h"

#include <cmath>

#include "TGLCamera.h"

namespace karvelin {

void TCameraOrbit::Drag(int x, int y) {
  FCamera->MoveAroundTarget(FOriginY - y, FOriginX - x);
  Press(x, y);
}

double TCameraOrbit::WheelRatio(int delta) { return std::pow(1.1, delta / 200.0); }

void TCameraOrbit::Wheel(int delta) { FCamera->AdjustDistanceToTarget(WheelRatio(delta)); }

}  // namespace karvelin
