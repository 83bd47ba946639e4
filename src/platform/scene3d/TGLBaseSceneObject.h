#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TMatrix4.h"
#include "TVector3.h"

namespace karvelin {

// A node of the scene tree. Its pose is given in its parent's frame: a position,
// a direction (the local Z axis) and an up vector (the local Y axis); the local
// X axis is up x direction. The turn angle is a rotation about the object's own
// up vector by the right-hand rule and the roll angle one about its direction.
// The direction and up vectors held are always the pose at the current angles,
// so a pose stored together with its angles is taken as it is.
class TGLBaseSceneObject {
 public:
  explicit TGLBaseSceneObject(std::string name = {});
  virtual ~TGLBaseSceneObject();
  TGLBaseSceneObject(const TGLBaseSceneObject&) = delete;
  TGLBaseSceneObject& operator=(const TGLBaseSceneObject&) = delete;

  const std::string& Name() const { return FName; }
  void SetName(std::string name) { FName = std::move(name); }

  const TVector3& Position() const { return FPosition; }
  void SetPosition(const TVector3& p) { FPosition = p; }
  void SetPositionX(double x) { FPosition.X = x; }
  void SetPositionY(double y) { FPosition.Y = y; }
  void SetPositionZ(double z) { FPosition.Z = z; }

  const TVector3& Direction() const { return FDirection; }
  const TVector3& Up() const { return FUp; }
  // Point the object elsewhere; the turn and roll angles keep their values.
  void SetDirection(const TVector3& direction);
  void SetUp(const TVector3& up);
  // Takes a stored pose: direction and up as they are at the given angles.
  void SetPose(const TVector3& direction, const TVector3& up, double turnAngle = 0,
               double rollAngle = 0);

  double TurnAngle() const { return FTurnAngle; }
  // Rotates the object about its up vector by angle - TurnAngle() degrees.
  void SetTurnAngle(double angle);
  // Rotates the object about its up vector by delta degrees the other way:
  // the turn angle goes down by delta.
  void Turn(double delta) { SetTurnAngle(FTurnAngle - delta); }

  double RollAngle() const { return FRollAngle; }
  // Rotates the object about its direction by angle - RollAngle() degrees.
  void SetRollAngle(double angle);

  // An invisible object is not drawn, nor are its children.
  bool Visible() const { return FVisible; }
  void SetVisible(bool visible) { FVisible = visible; }

  // Object to parent, and object to scene (the chain of parents composed).
  TMatrix4 LocalMatrix() const;
  TMatrix4 AbsoluteMatrix() const;
  TVector3 AbsolutePosition() const { return AbsoluteMatrix().Translation(); }

  TGLBaseSceneObject* Parent() const { return FParent; }
  std::size_t Count() const { return FChildren.size(); }
  TGLBaseSceneObject& Child(std::size_t i) const { return *FChildren.at(i); }
  // Creates a child at the end of the list of children; the object owns it.
  template <class T, class... Args>
  T& AddNewChild(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *child;
    Adopt(std::move(child));
    return ref;
  }
  // The first object of that name among the descendants, depth first, or null.
  TGLBaseSceneObject* FindChild(std::string_view name) const;

 private:
  void Adopt(std::unique_ptr<TGLBaseSceneObject> child);

  std::string FName;
  TVector3 FPosition{0, 0, 0};
  TVector3 FDirection{0, 0, 1};
  TVector3 FUp{0, 1, 0};
  double FTurnAngle = 0;
  double FRollAngle = 0;
  bool FVisible = true;
  TGLBaseSceneObject* FParent = nullptr;
  std::vector<std::unique_ptr<TGLBaseSceneObject>> FChildren;
};

}  // namespace karvelin
