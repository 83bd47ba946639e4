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

// The 3D model of the first point machine shown in the main window: the scene
// GLScene1 with its frame, twelve meshes, light and camera, the posing of the
// parts at each step of the motor relay Dvigatel, the spinning of the motor
// shaft, and orbit and zoom of the camera.
//
// The main window owns one of these and calls
//   LoadMeshes(programFolder)         at the end of FormCreate (show the error, if any),
//   Dvig3danim(FPolar, FPolarAngle)   from DvigatelAnimStepPolar,
//   TimerDVTick(Bsost, FPolar)        from Timer_DVTimer,
//   Wheel(delta)                      from FormMouseWheel;
// the viewer widget forwards its press and move events to MouseDown and MouseMove.
class TPointMachineScene {
 public:
  // Turns per motor step (degrees, for Turn) when the motor runs towards 0.
  static constexpr double cGearShaftTurn = 16.66;  // M_os2; M_os1 per timer tick
  static constexpr double cMainShaftTurn = -29;    // M_os3
  static constexpr double cDiscTurn = 15;          // m_krug
  // Slide position: X = cSlideOffset - polar angle, 25 at -15 down to -5 at 15.
  static constexpr double cSlideOffset = 10;

  TPointMachineScene();
  TPointMachineScene(const TPointMachineScene&) = delete;
  TPointMachineScene& operator=(const TPointMachineScene&) = delete;

  // Loads the twelve meshes from folder/Dvig/ in the fixed order. The first file
  // that cannot be read ends the loading: its error is returned and the meshes
  // after it stay empty.
  std::optional<EGLLoadError> LoadMeshes(const std::string& folder);

  // Poses the machine for a step of the motor relay's polar armature: F its
  // commanded polar position (0 or 1), a its polar angle after the step.
  void Dvig3danim(int F, int a);
  // A tick of Timer_DV: spins the motor shaft while the motor is energised.
  void TimerDVTick(bool bsost, int F);

  // Orbit by drag in the viewer. A press records the drag origin (its X only
  // without Shift); a move with the left button and without Shift orbits the
  // camera one degree per pixel, as long as the viewer shows GLCamera1.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void MouseMove(TShiftState shift, int x, int y, bool cameraIsGLCamera1 = true);
  // Zoom by the main window's wheel: the distance to the frame is multiplied by
  // 1.1 ^ (delta / 200).
  void Wheel(int delta);

  TGLScene& GLScene1() { return FScene; }
  TGLMaterialLibrary& GLMaterialLibrary1() { return FMaterials; }
  TGLDummyCube& GLDummyCube1() { return *FFrame; }
  TGLCamera& GLCamera1() { return *FCamera; }
  TGLLightSource& Light() { return *FLight; }
  TGLFreeForm& m_Dvig() { return *Fm_Dvig; }
  TGLFreeForm& M_os1() { return *FM_os1; }
  TGLFreeForm& M_os2() { return *FM_os2; }
  TGLFreeForm& M_os3() { return *FM_os3; }
  TGLFreeForm& shiber() { return *Fshiber; }
  TGLFreeForm& m_kont_l() { return *Fm_kont_l; }
  TGLFreeForm& m_kont_r() { return *Fm_kont_r; }
  TGLFreeForm& m_rogl() { return *Fm_rogl; }
  TGLFreeForm& m_rogr() { return *Fm_rogr; }
  TGLFreeForm& m_ap1() { return *Fm_ap1; }
  TGLFreeForm& m_ap2() { return *Fm_ap2; }
  TGLFreeForm& m_krug() { return *Fm_krug; }

  float KontAngleR() const { return FKontAngleR; }
  float KontAngleL() const { return FKontAngleL; }
  int DragOriginX() const { return FOrbit.OriginX(); }
  int DragOriginY() const { return FOrbit.OriginY(); }

  // Raised after every change of a pose, the camera or the meshes, so that a
  // viewer can schedule a repaint.
  std::function<void()> OnChange;

 private:
  TGLFreeForm& AddMesh(const char* name, const TVector3& position);
  void Changed() const;

  TGLScene FScene;
  TGLMaterialLibrary FMaterials;
  TGLDummyCube* FFrame = nullptr;
  TGLCamera* FCamera = nullptr;
  TGLLightSource* FLight = nullptr;
  TGLFreeForm* Fm_Dvig = nullptr;
  TGLFreeForm* FM_os1 = nullptr;
  TGLFreeForm* FM_os2 = nullptr;
  TGLFreeForm* FM_os3 = nullptr;
  TGLFreeForm* Fshiber = nullptr;
  TGLFreeForm* Fm_kont_l = nullptr;
  TGLFreeForm* Fm_kont_r = nullptr;
  TGLFreeForm* Fm_rogl = nullptr;
  TGLFreeForm* Fm_rogr = nullptr;
  TGLFreeForm* Fm_ap1 = nullptr;
  TGLFreeForm* Fm_ap2 = nullptr;
  TGLFreeForm* Fm_krug = nullptr;
  // The contact groups' angles last taken from the tables; they hold between
  // steps, so a step between table rows leaves the groups where they are.
  float FKontAngleR = -15;
  float FKontAngleL = -15;
  TCameraOrbit FOrbit;
};

}  // namespace karvelin
