/*
 * Keeps the pose of a scene tree node and turns it into matrices. The setters hold direction and
 * up at unit length, and the angle setters rotate one about the other. LocalMatrix builds its axes
 * from both, and AbsoluteMatrix composes these matrices up the parent chain.
 */
#include "TGLBaseSceneObject.h"

namespace karvelin {

TGLBaseSceneObject::TGLBaseSceneObject(std::string name) : FName(std::move(name)) {}

TGLBaseSceneObject::~TGLBaseSceneObject() = default;

void TGLBaseSceneObject::SetDirection(const TVector3& direction) {
  if (direction.Length() > 0) FDirection = direction.Normalized();
}

void TGLBaseSceneObject::SetUp(const TVector3& up) {
  if (up.Length() > 0) FUp = up.Normalized();
}

void TGLBaseSceneObject::SetPose(const TVector3& direction, const TVector3& up, double turnAngle,
                                 double rollAngle) {
  // The angles are stored directly below: SetTurnAngle would rotate a direction already at that
  // angle.
  SetDirection(direction);
  SetUp(up);
  FTurnAngle = turnAngle;
  FRollAngle = rollAngle;
}

void TGLBaseSceneObject::SetTurnAngle(double angle) {
  if (angle == FTurnAngle) return;
  // Only the difference is applied: from 30 to 50 degrees the direction turns by 20.
  FDirection = FDirection.RotatedAbout(FUp, angle - FTurnAngle).Normalized();
  FTurnAngle = angle;
}

void TGLBaseSceneObject::SetRollAngle(double angle) {
  if (angle == FRollAngle) return;
  FUp = FUp.RotatedAbout(FDirection, angle - FRollAngle).Normalized();
  FRollAngle = angle;
}

TMatrix4 TGLBaseSceneObject::LocalMatrix() const {
  const TVector3 z = FDirection;
  TVector3 x = FUp.Cross(z).Normalized();
  if (x.Length() == 0) {
    // Up along the direction: no roll is defined, any side axis will do.
    x = TVector3{0, 1, 0}.Cross(z).Normalized();
    if (x.Length() == 0) x = TVector3{1, 0, 0};
  }
  // Of unit length and at right angles to z even when FUp is not.
  const TVector3 y = z.Cross(x);
  return TMatrix4::FromAxes(x, y, z, FPosition);
}

TMatrix4 TGLBaseSceneObject::AbsoluteMatrix() const {
  TMatrix4 m = LocalMatrix();
  // Parents multiply from the left, so the object's own matrix acts on a point first.
  for (const TGLBaseSceneObject* p = FParent; p; p = p->FParent) m = p->LocalMatrix() * m;
  return m;
}

TGLBaseSceneObject* TGLBaseSceneObject::FindChild(std::string_view name) const {
  for (const auto& child : FChildren) {
    if (child->FName == name) return child.get();
    if (TGLBaseSceneObject* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

void TGLBaseSceneObject::Adopt(std::unique_ptr<TGLBaseSceneObject> child) {
  child->FParent = this;
  FChildren.push_back(std::move(child));
}

}  // namespace karvelin
