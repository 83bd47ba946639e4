#pragma once
#include <functional>
#include <string_view>
#include <utility>

#include "TGLBaseSceneObject.h"

namespace karvelin {

// The scene tree. Its top-level objects are children of an identity root.
class TGLScene {
 public:
  TGLScene() = default;
  TGLScene(const TGLScene&) = delete;
  TGLScene& operator=(const TGLScene&) = delete;

  TGLBaseSceneObject& Objects() { return FRoot; }
  const TGLBaseSceneObject& Objects() const { return FRoot; }

  template <class T, class... Args>
  T& AddNewObject(Args&&... args) {
    return FRoot.AddNewChild<T>(std::forward<Args>(args)...);
  }
  TGLBaseSceneObject* FindObject(std::string_view name) const { return FRoot.FindChild(name); }

  // Calls visit for every object that is visible together with all its
  // parents, parents before children, in the order of the children lists.
  void ForEachVisible(const std::function<void(const TGLBaseSceneObject&)>& visit) const;

 private:
  TGLBaseSceneObject FRoot{"Objects"};
};

}  // namespace karvelin
