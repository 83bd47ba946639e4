/*
 * Builds a fixed model of six meshes under one frame and lets the mouse move a camera around it.
 * The constructor creates all objects and hands the camera to FOrbit; LoadMeshes then fills the
 * meshes from files, and the mouse handlers pass their input to FOrbit. Loading, dragging and
 * zooming end in Changed(), which calls OnChange if a listener is set.
 */
#include "TRelayModelScene.h"

#include <filesystem>
#include <utility>

#include "LoadInOrder.h"

namespace karvelin {

TRelayModelScene::TRelayModelScene() {
  FFrame = &FScene.AddNewObject<TGLDummyCube>("GLDummyCube1");
  FFrame->SetPose({1, 0, 0}, {0, 0, -1});
  FFrame->SetCubeSize(10);

  FRele = &AddMesh("Rele", {0, 0, 0});
  Fyakor = &AddMesh("yakor", {-8, -109, -17});
  Fkont = &AddMesh("kont", {0, -28, -1});
  Fpalka = &AddMesh("palka", {0, -5, 0});
  Fyakor2 = &AddMesh("yakor2", {-15, -102, 0});
  Fkont2 = &AddMesh("kont2", {0, -28, -17});

  FCamera = &FScene.AddNewObject<TGLCamera>("GLCamera1");
  FCamera->SetPosition({300, 300, 100});
  FCamera->SetPose({0, 1, 0}, {1, 0, 0});
  FCamera->SetTargetObject(FFrame);
  FCamera->SetFocalLength(100);
  FCamera->SetDepthOfView(1500);
  FOrbit.SetCamera(*FCamera);
  // The light rides with the camera, so the side looked at is always lit.
  FLight = &FCamera->AddNewChild<TGLLightSource>("GLLightSource1");
  FLight->SetSpotCutOff(180);
  FLight->SetConstAttenuation(1);
}

TGLFreeForm& TRelayModelScene::AddMesh(const char* name, const TVector3& position) {
  TGLFreeForm& mesh = FFrame->AddNewChild<TGLFreeForm>(name);
  mesh.SetPosition(position);
  mesh.SetMaterialLibrary(&FMaterials);
  return mesh;
}

std::optional<EGLLoadError> TRelayModelScene::LoadMeshes(const std::string& folder) {
  const std::filesystem::path rele = std::filesystem::path(folder) / "Rele";
  // Fkont and Fkont2 load the same file and differ in the position given by the constructor.
  const TMeshFile order[] = {
      {FRele, "rel.3ds"},     {Fkont, "kont.3ds"},      {Fkont2, "kont.3ds"},
      {Fpalka, "palka.3ds"},  {Fyakor, "yakor1.3ds"},   {Fyakor2, "yakor2.3ds"},
  };
  std::optional<EGLLoadError> error = LoadInOrder(order, rele);
  if (!error) FMaterials.SetTexturePaths((rele / "lib1.mat").string());
  // Called on failure as well, since meshes ahead of the unreadable file may already be filled.
  Changed();
  return error;
}

// The shift state is ignored, so a press takes both coordinates as the new origin.
void TRelayModelScene::MouseDown(TMouseButton, TShiftState, int x, int y) { FOrbit.Press(x, y); }

void TRelayModelScene::MouseMove(TShiftState shift, int x, int y) {
  if (!shift.Left) return;
  FOrbit.Drag(x, y);
  Changed();
}

void TRelayModelScene::Wheel(int delta) {
  FOrbit.Wheel(delta);
  Changed();
}

void TRelayModelScene::Changed() const {
  if (OnChange) OnChange();
}

}  // namespace karvelin
