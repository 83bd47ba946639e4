/*
 * Walks the scene tree depth first; a hidden object is skipped together with its whole subtree,
 * and the root is neither tested for visibility nor passed to visit.
 */
#include "TGLScene.h"

namespace karvelin {

namespace {

void Walk(const TGLBaseSceneObject& object,
          const std::function<void(const TGLBaseSceneObject&)>& visit) {
  for (std::size_t i = 0; i < object.Count(); ++i) {
    const TGLBaseSceneObject& child = object.Child(i);
    if (!child.Visible()) continue;
    visit(child);
    Walk(child, visit);
  }
}

}  // namespace

void TGLScene::ForEachVisible(const std::function<void(const TGLBaseSceneObject&)>& visit) const {
  Walk(FRoot, visit);
}

}  // namespace karvelin
