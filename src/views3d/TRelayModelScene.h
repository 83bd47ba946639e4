#pragma once
#include <functional>
#include <optional>
#include <string>

#include "EGLLoadError.h"
#include "TCameraOrbit.h"
#include "TGLCamera.h"
#include "TGLDummyCube.h"
#include "TGLFreeForm.h"
#include "TGLLightSource.h"
#include "TGLMaterialLibrary.h"
#include "TGLScene.h"
#include "TNotifyEvent.h"

namespace karvelin {

// The relay model of the relay model window (Form2): a frame with six meshes
// that never move, and a camera carrying its own light, orbited by drag and
// zoomed by the wheel.
class TRelayModelScene {
 public:
  TRelayModelScene();
  TRelayModelScene(const TRelayModelScene&) = delete;
  TRelayModelScene& operator=(const TRelayModelScene&) = delete;

  // Loads the six meshes from folder/Rele/ in the fixed order and then sets the
  // material library's texture path. The first file that cannot be read ends
  // the loading, texture path included; its error is returned.
  std::optional<EGLLoadError> LoadMeshes(const std::string& folder);

  // A press of any button records the drag origin; a move with the left button
  // held orbits the camera one degree per pixel.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void MouseMove(TShiftState shift, int x, int y);
  void Wheel(int delta);

  TGLScene& GLScene1() { return FScene; }
  TGLMaterialLibrary& GLMaterialLibrary1() { return FMaterials; }
  TGLDummyCube& GLDummyCube1() { return *FFrame; }
  TGLCamera& GLCamera1() { return *FCamera; }
  TGLLightSource& GLLightSource1() { return *FLight; }
  TGLFreeForm& Rele() { return *FRele; }
  TGLFreeForm& yakor() { return *Fyakor; }
  TGLFreeForm& kont() { return *Fkont; }
  TGLFreeForm& palka() { return *Fpalka; }
  TGLFreeForm& yakor2() { return *Fyakor2; }
  TGLFreeForm& kont2() { return *Fkont2; }

  int DragOriginX() const { return FOrbit.OriginX(); }
  int DragOriginY() const { return FOrbit.OriginY(); }

  std::function<void()> OnChange;

 private:
  TGLFreeForm& AddMesh(const char* name, const TVector3& position);
  void Changed() const;

  TGLScene FScene;
  TGLMaterialLibrary FMaterials;
  TGLDummyCube* FFrame = nullptr;
  TGLCamera* FCamera = nullptr;
  TGLLightSource* FLight = nullptr;
  TGLFreeForm* FRele = nullptr;
  TGLFreeForm* Fyakor = nullptr;
  TGLFreeForm* Fkont = nullptr;
  TGLFreeForm* Fpalka = nullptr;
  TGLFreeForm* Fyakor2 = nullptr;
  TGLFreeForm* Fkont2 = nullptr;
  TCameraOrbit FOrbit;
};

}  // namespace karvelin
