#pragma once
#include "TGLBaseSceneObject.h"
#include "TGLColor.h"

namespace karvelin {

// A point light at the object's position. A spot cut-off of 180 degrees makes
// it shine in every direction; the intensity falls off as
// 1 / (constant + linear * d + quadratic * d^2).
class TGLLightSource : public TGLBaseSceneObject {
 public:
  using TGLBaseSceneObject::TGLBaseSceneObject;

  double SpotCutOff() const { return FSpotCutOff; }
  void SetSpotCutOff(double degrees) { FSpotCutOff = degrees; }
  double ConstAttenuation() const { return FConstAttenuation; }
  void SetConstAttenuation(double k) { FConstAttenuation = k; }
  double LinearAttenuation() const { return FLinearAttenuation; }
  void SetLinearAttenuation(double k) { FLinearAttenuation = k; }
  double QuadraticAttenuation() const { return FQuadraticAttenuation; }
  void SetQuadraticAttenuation(double k) { FQuadraticAttenuation = k; }
  const TGLColor& Diffuse() const { return FDiffuse; }
  void SetDiffuse(const TGLColor& c) { FDiffuse = c; }
  const TGLColor& Ambient() const { return FAmbient; }
  void SetAmbient(const TGLColor& c) { FAmbient = c; }
  bool Shining() const { return FShining; }
  void SetShining(bool on) { FShining = on; }

 private:
  double FSpotCutOff = 180;
  double FConstAttenuation = 1;
  double FLinearAttenuation = 0;
  double FQuadraticAttenuation = 0;
  TGLColor FDiffuse{1, 1, 1, 1};
  TGLColor FAmbient{0, 0, 0, 1};
  bool FShining = true;
};

}  // namespace karvelin
