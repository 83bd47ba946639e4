#pragma once
#include "TGLBaseSceneObject.h"
#include "TMatrix4.h"

namespace karvelin {

// A perspective camera. With a target object it looks at the target's position,
// with its up vector as the screen's up; without one it looks along its direction.
//
// The focal length is that of a lens on 35 mm film: the shorter side of the
// viewport spans the 24 mm of the frame's height, so tan(half the field of view
// across that side) = 12 / FocalLength. DepthOfView is the distance from the
// near plane to the far one.
class TGLCamera : public TGLBaseSceneObject {
 public:
  using TGLBaseSceneObject::TGLBaseSceneObject;

  // The pitch limit of MoveAroundTarget, in radians from the up direction.
  static constexpr double cPoleMargin = 0.025;
  static constexpr double cNearPlane = 1.0;
  static constexpr double cFrameHalfHeight = 12.0;  // mm

  TGLBaseSceneObject* TargetObject() const { return FTarget; }
  void SetTargetObject(TGLBaseSceneObject* target) { FTarget = target; }
  double FocalLength() const { return FFocalLength; }
  void SetFocalLength(double mm) { if (mm > 0) FFocalLength = mm; }
  double DepthOfView() const { return FDepthOfView; }
  void SetDepthOfView(double d) { if (d > 0) FDepthOfView = d; }

  // The point looked at, in the frame of the camera's parent.
  TVector3 TargetPosition() const;
  double DistanceToTarget() const { return (TargetPosition() - Position()).Length(); }

  // Moves the camera on the sphere about its target, keeping the distance: the
  // pitch delta (degrees) is added to the angle between the up vector and the
  // line from the target to the camera, kept within [cPoleMargin, pi - cPoleMargin];
  // then the camera turns about the up vector through the target by the turn
  // delta (degrees), counter-clockwise as seen from above for a positive delta.
  void MoveAroundTarget(double pitchDelta, double turnDelta);
  // Moves the camera along the line to its target so that the distance is
  // multiplied by ratio.
  void AdjustDistanceToTarget(double ratio);

  // Scene to eye, and eye to clip space for a viewport of that size in pixels.
  TMatrix4 ViewMatrix() const;
  TMatrix4 ProjectionMatrix(int width, int height) const;

 private:
  TGLBaseSceneObject* FTarget = nullptr;
  double FFocalLength = 50;
  double FDepthOfView = 100;
};

}  // namespace karvelin
