#pragma once
#include <string>

#include "TVector3.h"

namespace karvelin {

// A material of a generated model file: colours as red, green, blue in 0..1.
struct TModelMaterial {
  std::string Name;
  TVector3 Diffuse;
  TVector3 Specular;
  float Shininess = 0;
};

}  // namespace karvelin
