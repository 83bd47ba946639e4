#pragma once
#include <string>

#include "TGLBaseSceneObject.h"
#include "TGLColor.h"

namespace karvelin {

// A scene object that has geometry of its own. Faces without a material of
// their own are drawn in the object's colour.
class TGLSceneObject : public TGLBaseSceneObject {
 public:
  using TGLBaseSceneObject::TGLBaseSceneObject;

  const TGLColor& Color() const { return FColor; }
  void SetColor(const TGLColor& c) { FColor = c; }

 private:
  TGLColor FColor{0.7f, 0.7f, 0.7f, 1};
};

}  // namespace karvelin
