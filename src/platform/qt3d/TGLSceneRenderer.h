#pragma once
#include "TGLColor.h"

namespace karvelin {

class TGLCamera;
class TGLScene;

// Draws a scene through a camera into the current OpenGL context with the
// fixed-function pipeline: the scene's lights, one material per face group,
// smooth shading, depth test and back-face culling.
class TGLSceneRenderer {
 public:
  static constexpr int cMaxLights = 8;

  // Sets up the state that does not change from frame to frame; call once the
  // context is current for the first time.
  void Initialize();
  // Clears to the background colour and draws the scene; width and height are
  // the viewport size in device pixels, ambient the light that reaches every
  // face even where no lamp shines.
  void Render(const TGLScene* scene, const TGLCamera* camera, int width, int height,
              const TGLColor& background, const TGLColor& ambient) const;
};

}  // namespace karvelin
