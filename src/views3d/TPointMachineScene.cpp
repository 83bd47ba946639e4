/*
 * Builds a 3D scene of twelve meshes, a light and a frame object, loads the mesh geometry and
 * moves the parts as a motor steps. The constructor creates every object and stores its pointer,
 * so the later calls use the pointers without checking them. A step mixes relative turns, which
 * add up from call to call, with absolute angles looked up in two tables and kept in FKontAngleR
 * and FKontAngleL. Mouse input goes to FOrbit, which drives the camera, and calls that alter the
 * picture end in Changed().
 */
#include "TPointMachineScene.h"

#include <filesystem>
#include <utility>

#include "LoadInOrder.h"

namespace karvelin {

namespace {

// One row of a contact group table: at polar angle a, the turn angles of the
// right and the left contact group.
struct TKontRow {
  int a;
  float R;
  float L;
};

// The run to 1 (angle -15 up to 15): the right group swings over in the first
// four steps, the left one in the last two.
constexpr TKontRow cRunToOne[] = {
    {-15, -15, -15}, {-13, -7, -15}, {-11, 0, -15}, {-9, 7, -15},
    {-7, 15, -15},   {11, 15, -15},  {13, 15, 0},   {15, 15, 15},
};
// The run to 0 (angle 15 down to -15): the left group first, the right one last.
constexpr TKontRow cRunToZero[] = {
    {15, 15, 15},   {13, 15, 7},    {11, 15, 0},  {9, 15, -7},
    {7, 15, -15},   {-11, 15, -15}, {-13, 0, -15}, {-15, -15, -15},
};

const TVector3 cDefaultUp{0, 1, 0};
const TVector3 cUpsideDown{0, -1, 0};
const TVector3 cDefaultDirection{0, 0, 1};

}  // namespace

TPointMachineScene::TPointMachineScene() {
  FFrame = &FScene.AddNewObject<TGLDummyCube>("GLDummyCube1");
  FFrame->SetPose({0, 1, 0}, {-1, 0, 0});
  FFrame->SetCubeSize(1);

  Fm_Dvig = &AddMesh("m_Dvig", {0, 0, 0});
  FM_os1 = &AddMesh("M_os1", {0, -5, 5});
  FM_os2 = &AddMesh("M_os2", {0, -3, 5});
  // The vector and the third argument give the same angle: sin 120 = 0.866025 and cos 120 = -0.5.
  // The poses of m_kont_l, m_kont_r (-15) and m_krug (70) agree in the same way, so change both
  // together.
  FM_os2->SetPose({0.866025, 0, -0.5}, cDefaultUp, 120);
  FM_os3 = &AddMesh("M_os3", {65, 45, 5});
  Fshiber = &AddMesh("shiber", {25, -10, 15});
  Fm_kont_l = &AddMesh("m_kont_l", {-77, 172, -8});
  Fm_kont_l->SetPose({-0.258819, 0, 0.965926}, cDefaultUp, -15);
  Fm_kont_r = &AddMesh("m_kont_r", {71, 172, -8});
  Fm_kont_r->SetPose({-0.258819, 0, 0.965926}, cDefaultUp, -15);
  Fm_rogl = &AddMesh("m_rogl", {-60, 110, -10});
  // The start angles fit the formulas in Dvig3danim for a = -15: -15 / 3 - 8 = -13 here, -8 + 15 /
  // 3 = -3 for m_rogr, and shiber's X is 10 + 15 = 25.
  Fm_rogl->SetPose({0.529919, 0, 0.848048}, cDefaultUp, -13);
  Fm_rogr = &AddMesh("m_rogr", {60, 119, -10});
  Fm_rogr->SetPose({-0.669131, 0, 0.743145}, cUpsideDown, -3);

  FLight = &FFrame->AddNewChild<TGLLightSource>("Light");
  FLight->SetPosition({0, 0, 150});
  FLight->SetSpotCutOff(180);
  FLight->SetConstAttenuation(1);

  Fm_ap1 = &AddMesh("m_ap1", {-155, 345, 21});
  Fm_ap1->SetPose(cDefaultDirection, cUpsideDown, 0, 180);
  Fm_ap2 = &AddMesh("m_ap2", {-5, 345, 21});
  Fm_ap2->SetPose(cDefaultDirection, cUpsideDown, 0, 180);
  Fm_krug = &AddMesh("m_krug", {0, 0, 0});
  Fm_krug->SetPose({0.939693, 0, 0.34202}, cDefaultUp, 70);

  FCamera = &FScene.AddNewObject<TGLCamera>("GLCamera1");
  FCamera->SetPosition({1000, 400, 500});
  FCamera->SetUp({0, 1, 0});
  FCamera->SetTargetObject(FFrame);
  FCamera->SetFocalLength(50);
  FCamera->SetDepthOfView(5000);
  FOrbit.SetCamera(*FCamera);
}

TGLFreeForm& TPointMachineScene::AddMesh(const char* name, const TVector3& position) {
  TGLFreeForm& mesh = FFrame->AddNewChild<TGLFreeForm>(name);
  mesh.SetPosition(position);
  mesh.SetMaterialLibrary(&FMaterials);
  return mesh;
}

std::optional<EGLLoadError> TPointMachineScene::LoadMeshes(const std::string& folder) {
  const TMeshFile order[] = {
      {Fm_Dvig, "Dvig.3ds"},     {Fm_kont_l, "kont_dv.3ds"}, {Fm_kont_r, "kont_dv.3ds"},
      {FM_os1, "os1.3ds"},       {FM_os2, "os2.3ds"},        {FM_os3, "os3.3ds"},
      {Fm_rogl, "rog_l.3ds"},    {Fm_rogr, "rog_l.3ds"},     {Fshiber, "shiber.3ds"},
      {Fm_ap1, "ap.3ds"},        {Fm_ap2, "ap.3ds"},         {Fm_krug, "krug.3ds"},
  };
  std::optional<EGLLoadError> error = LoadInOrder(order, std::filesystem::path(folder) / "Dvig");
  // Runs after an error too, because the meshes before the failing file may already have changed.
  Changed();
  return error;
}

void TPointMachineScene::Dvig3danim(int F, int a) {
  // Any F other than 0 reverses the turns, while the tables below are used for 0 and 1 alone.
  const double sense = F == 0 ? 1 : -1;
  FM_os2->Turn(sense * cGearShaftTurn);
  FM_os3->Turn(sense * cMainShaftTurn);
  Fm_krug->Turn(sense * cDiscTurn);

  if (F == 0 || F == 1) {
    // Rows match on the exact angle. With F = 1 and a = -11 the right group goes to 0 and the left
    // stays at -15; a = 0 has no row, so both keep their last angles.
    for (const TKontRow& row : F == 1 ? cRunToOne : cRunToZero) {
      if (row.a == a) {
        FKontAngleR = row.R;
        FKontAngleL = row.L;
        break;
      }
    }
  }
  // These angles are absolute and must be set before the levers, which read them back through
  // TurnAngle().
  Fm_kont_r->SetTurnAngle(FKontAngleR);
  Fm_kont_l->SetTurnAngle(FKontAngleL);
  // The levers follow their contact groups at a third of the angle.
  Fm_rogl->SetTurnAngle(Fm_kont_l->TurnAngle() / 3 - 8);
  Fm_rogr->SetTurnAngle(-8 - Fm_kont_r->TurnAngle() / 3);
  Fshiber->SetPositionX(cSlideOffset - a);
  Changed();
}

void TPointMachineScene::TimerDVTick(bool bsost, int F) {
  if (!bsost) return;
  FM_os1->Turn(F == 0 ? cGearShaftTurn : -cGearShaftTurn);
  Changed();
}

void TPointMachineScene::MouseDown(TMouseButton, TShiftState shift, int x, int y) {
  // With Shift held, the old X is handed back, so the press moves just the Y of the drag origin.
  FOrbit.Press(shift.Shift ? FOrbit.OriginX() : x, y);
}

void TPointMachineScene::MouseMove(TShiftState shift, int x, int y, bool cameraIsGLCamera1) {
  if (!cameraIsGLCamera1 || !shift.Left || shift.Shift) return;
  FOrbit.Drag(x, y);
  Changed();
}

void TPointMachineScene::Wheel(int delta) {
  FOrbit.Wheel(delta);
  Changed();
}

void TPointMachineScene::Changed() const {
  if (OnChange) OnChange();
}

}  // namespace karvelin
