#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Kont.h"
#include "TCircuit.h"
#include "ReleSE.h"
#include "TBitmap.h"
#include "TCheckBox.h"
#include "TForm.h"
#include "TGifAnimator.h"
#include "TGreyBitmap.h"
#include "TImage.h"
#include "TImageList.h"
#include "TLabel.h"
#include "TMaskedImage.h"
#include "TObserverList.h"
#include "TRadioGroup.h"
#include "TTimer.h"
#include "TTrackBar.h"

namespace karvelin {

class TPointMachineHooks;
class TScheduler;

// The pictures the main window is built with.
struct TForm1Resources {
  TGreyBitmap CircuitPicture;              // im_ch, 1189 x 967
  std::vector<TMaskedImage> Dvig;          // il_Dvig, 5 x (27 x 39)
  std::vector<TMaskedImage> SwitchImages;  // il_sk, 3 x (86 x 53)
  std::vector<TMaskedImage> SwitchBlades;  // il_sk2, 2 x (30 x 19)
  std::vector<TMaskedImage> Button;        // il_bt, 2 x (80 x 45)
  std::vector<TMaskedImage> LampFrames;    // the lamp's 4 frames, 21 x 20
  // The sheet's wires by circuit (TCircuitWires text); empty: none known.
  std::string CircuitWires;
};

// What the window takes from its surroundings.
struct TForm1Options {
  // The user's decimal separator, for the speed label.
  char DecimalSeparator = '.';
  // The 3D view of the point machine, if there is one.
  TPointMachineHooks* PointMachine = nullptr;
  // Shows an error to the user (a message box on the desktop).
  std::function<void(const std::string&)> ShowError;
};

// The main window: the circuit picture with every relay, contact, lamp,
// picture, control and timer of the layout over it, the circuit evaluation
// and the handlers of the operator's controls.
//
// Positions are window coordinates as the layout stores them: relative to the
// client area scrolled down by InitialScrollY, so the picture lies at
// (0, -InitialScrollY) and picture y = window y + InitialScrollY.
class TForm1 : public TForm {
 public:
  static constexpr int InitialScrollY = 319;
  static constexpr int PictureWidth = 1189;
  static constexpr int PictureHeight = 967;

  TForm1(TComponent* owner, TScheduler& scheduler, TForm1Resources resources,
         TForm1Options options = {});
  ~TForm1() override;

  // ---- layout ----
  TImage* im_ch;
  TRel *NPS, *PPS, *R, *OK, *Z1, *z2, *SP2, *SP, *PU1, *PU2, *MU, *MU2, *VZ, *PK, *MK, *VZ2, *PK2,
      *MK2, *Dvigatel, *Dvig2;
  TKont *NPS_K1, *NPS_K2, *NPS_K3, *NPS_K4, *PPS_PK1, *PPS_PK2, *PPS_PK3, *PPS_PK4, *R_PK1, *R_PK2,
      *OK_K1, *OK_K2, *OK_PK1, *Z1_K1, *z2_K1, *SP2_K1, *SP_K1, *PU1_K1, *PU2_K1, *MU_K1, *MU2_K1,
      *PK_K1, *PK_K2, *MK_K1, *MK_K2, *PK2_K1, *PK2_K2, *MK2_K1, *MK2_K2, *Dvigatel_PK1, *Dvig2_PK1;
  TImage *DV_1, *DV_2, *DV_3, *DV_4, *DV_5, *DV_6, *dv2_1, *dv2_2, *DV2_3, *dv2_4, *DV2_5, *DV2_6;
  TGifAnimator *L_G, *L_R, *L_Y;
  TImage *im_sk, *im_sk_m, *im_sk_p, *im_bt;
  TLabel* Label1;
  TCheckBox *chb_SP, *chb_sp2, *chb_z, *chb_z2, *chb_PU1, *CHb_PU2, *chb_Mu1, *CHB_MU2, *sk_p, *sk_m,
      *chb_VK, *chb_bdr;
  TRadioGroup *rg_sk, *RG_U;
  TTrackBar* tb_speed;
  TWinControl* GLSceneViewer1;  // where the 3D view lies
  TImageList *il_Dvig, *il_sk, *il_sk2, *il_bt;
  TTimer *Timer1, *conder, *Timer_DV;

  // Relays in the order of the layout, and every contact.
  const std::vector<TRel*>& Relays() const { return FRelays; }
  const std::vector<TKont*>& Contacts() const { return FContacts; }
  // The sheet's wires by circuit, as the window was built with them.
  const std::string& CircuitWires() const { return FResources.CircuitWires; }
  // The indicator pictures DV_1 .. DV2_6 in the order of their names.
  const std::vector<TImage*>& Indicators() const { return FIndicators; }

  // The circuit's description, evaluated by Check and asked about by the aids
  // (see TCircuit.h for the questions).
  TCircuit& Circuit() { return *FCircuit; }
  const TCircuit& Circuit() const { return *FCircuit; }

  // Told after every pass of the circuit (Check), whatever asked for it: a
  // tick of Timer1 or an operator's input. Element changes travel through
  // Changes(); a pass may change what conducts without changing a picture.
  using TPassList = TObserverList<std::function<void()>>;
  TPassList& PassDone() { return FPassDone; }

  // ---- handlers ----
  void FormCreate();
  void Check();
  void Timer1Timer(TComponent* sender);
  void conderTimer(TComponent* sender);
  void NPSStopAnim(TComponent* sender);
  void chb_SPClick(TComponent* sender);
  void chb_sp2Click(TComponent* sender);
  void chb_zClick(TComponent* sender);
  void chb_z2Click(TComponent* sender);
  void RG_UClick(TComponent* sender);
  void chb_PU1Click(TComponent* sender);
  void rg_skClick(TComponent* sender);
  void sk_pClick(TComponent* sender);
  void chb_VKClick(TComponent* sender);
  void tb_speedChange(TComponent* sender);
  void PKClick(TComponent* sender);
  void im_chClick(TComponent* sender);
  void DvigatelAnimStepPolar(TComponent* sender);
  void DvigatelStopAnim(TComponent* sender);
  void Dvig2AnimStepPolar(TComponent* sender);
  void Dvig2StopAnim(TComponent* sender);
  void Timer_DVTimer(TComponent* sender);
  void FormMouseWheel(int wheelDelta);

  // A click of the user at a point of the board, in window coordinates: it
  // goes to the topmost visible element there, or to the bare picture.
  void ClickAt(TPoint p);

  // The circuit's own time in milliseconds: the time its relays, motors and
  // timers have lived through, as at 1x whatever the speed. It runs at the
  // speed's factor against the program's (virtual) clock and stands still
  // at 0. What is shown to a person as a duration is told in it.
  std::int64_t CircuitTime() const;
  // The circuit's time at a virtual time no earlier than the last change of
  // speed (a time of the current run at the current speed).
  std::int64_t CircuitTimeAt(std::int64_t virtualMs) const;

  // The speed label's text for a factor, with the given decimal separator.
  static std::string SpeedCaption(double factor, char decimalSeparator);
  // An interval of the window's timers at a speed factor: base / factor in
  // extended precision, taken to single precision, rounded half to even.
  static std::uint32_t ScaledInterval(std::uint32_t base, double factor);
  // The pictures of the point machines' switching contacts for a motor angle.
  static int FirstMachineImage(int angle);
  static int SecondMachineImage(int angle);
  // How far towards minus (0 to 4) a machine's picture of its switching
  // contacts shows them: the first machine's run from plus (picture 0) to
  // minus (4); the second's, drawn a half turn round, the other way.
  int IndicatorTowardsMinus(const TRel& motor, int image) const { return &motor == Dvig2 ? 4 - image : image; }

 private:
  void LoadLayout();
  void TrackBoxClick(TCheckBox* box, TRel* relay);
  void SetIndicators(std::initializer_list<TImage*> images, int index);
  template <class T>
  T* Make(const char* name);

  TForm1Resources FResources;
  TForm1Options FOptions;
  std::vector<TRel*> FRelays;
  std::vector<TKont*> FContacts;
  std::vector<TImage*> FIndicators;
  std::unique_ptr<TCircuit> FCircuit;
  // The circuit's clock: fifths of a millisecond (a position of the speed
  // is 0.2x) lived through up to the virtual time of the last change of
  // speed, and the position since.
  std::int64_t FCircuitFifths = 0;
  std::int64_t FSpeedSince = 0;
  int FClockPosition = 0;
  TPassList FPassDone;
};

}  // namespace karvelin
