/*
 * Works out where the camera looks, moves it about that point and builds the view and projection
 * matrices. The moves work in the parent's frame, where the camera's position is held. ViewMatrix
 * works in scene coordinates instead, from the absolute matrices of the camera and its target.
 */
#include "TGLCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace karvelin {

namespace {

// A unit vector perpendicular to the unit vector v.
TVector3 AnyPerpendicular(const TVector3& v) {
  // The axis chosen is never nearly parallel to v, so the cross product cannot vanish.
  const TVector3 other = std::abs(v.X) < 0.9 ? TVector3{1, 0, 0} : TVector3{0, 0, 1};
  return v.Cross(other).Normalized();
}

}  // namespace

TVector3 TGLCamera::TargetPosition() const {
  if (!FTarget) return Position() + Direction();
  const TVector3 inScene = FTarget->AbsolutePosition();
  if (!Parent()) return inScene;
  // Chains of LocalMatrix hold only rotations and translations, so a rigid inverse is enough.
  return Parent()->AbsoluteMatrix().RigidInverse().TransformPoint(inScene);
}

void TGLCamera::MoveAroundTarget(double pitchDelta, double turnDelta) {
  const TVector3 target = TargetPosition();
  const TVector3 offset = Position() - target;
  const double distance = offset.Length();
  if (distance == 0) return;
  const TVector3 up = Up().Normalized();

  TVector3 side = offset - up * offset.Dot(up);
  side = side.Length() > 1e-12 * distance ? side.Normalized() : AnyPerpendicular(up);
  const double pitch = std::acos(std::clamp(offset.Dot(up) / distance, -1.0, 1.0));
  // The margin keeps the camera off the poles, where side vanishes: 178 degrees plus 10 stops at
  // about 178.57.
  const double newPitch = std::clamp(pitch + pitchDelta * (std::numbers::pi / 180.0),
                                     cPoleMargin, std::numbers::pi - cPoleMargin);
  TVector3 moved = (up * std::cos(newPitch) + side * std::sin(newPitch)) * distance;
  moved = moved.RotatedAbout(up, turnDelta);
  SetPosition(target + moved);
}

void TGLCamera::AdjustDistanceToTarget(double ratio) {
  const TVector3 target = TargetPosition();
  SetPosition(target + (Position() - target) * ratio);
}

TMatrix4 TGLCamera::ViewMatrix() const {
  const TMatrix4 world = AbsoluteMatrix();
  const TVector3 eye = world.Translation();
  const TVector3 up = world.TransformVector(TVector3{0, 1, 0});
  const TVector3 target = FTarget ? FTarget->AbsolutePosition()
                                  : eye + world.TransformVector(TVector3{0, 0, 1});
  return TMatrix4::LookAt(eye, target, up);
}

TMatrix4 TGLCamera::ProjectionMatrix(int width, int height) const {
  const double w = std::max(width, 1);
  const double h = std::max(height, 1);
  const double halfShort = cNearPlane * cFrameHalfHeight / FFocalLength;
  // The shorter side keeps halfShort: at focal length 50 that is 0.24, and 800 by 400 pixels give
  // halfW 0.48.
  const double halfW = w >= h ? halfShort * w / h : halfShort;
  const double halfH = w >= h ? halfShort : halfShort * h / w;
  return TMatrix4::Frustum(-halfW, halfW, -halfH, halfH, cNearPlane, cNearPlane + FDepthOfView);
}

}  // namespace karvelin
