#pragma once
#include "TGLBaseSceneObject.h"

namespace karvelin {

// An invisible frame: it draws nothing itself and serves as the parent (and the
// camera's target) of the objects placed in it.
class TGLDummyCube : public TGLBaseSceneObject {
 public:
  using TGLBaseSceneObject::TGLBaseSceneObject;

  double CubeSize() const { return FCubeSize; }
  void SetCubeSize(double size) { FCubeSize = size; }

 private:
  double FCubeSize = 1;
};

}  // namespace karvelin
