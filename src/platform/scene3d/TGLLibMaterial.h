#pragma once
#include <string>

#include "TGLColor.h"

namespace karvelin {

// A named material of a material library: colours for the lighting model and
// the specular exponent (0..128).
struct TGLLibMaterial {
  std::string Name;
  TGLColor Ambient{0.2f, 0.2f, 0.2f, 1};
  TGLColor Diffuse{0.8f, 0.8f, 0.8f, 1};
  TGLColor Specular{0, 0, 0, 1};
  TGLColor Emission{0, 0, 0, 1};
  float Shininess = 0;
};

}  // namespace karvelin
