#pragma once
#include <array>
#include <cstdint>

#include "TGraphicControl.h"
#include "TNotifyEvent.h"

namespace karvelin {

class TKont;
class TTimer;

// Armature travel, in angle units: the neutral armature runs from 26 (dropped)
// to 0 (picked up), the polar one between -15 and +15, 2 units a step.
constexpr std::uint8_t NeutralTravel = 26;
constexpr std::uint8_t PolarTravel = 15;
constexpr std::uint8_t AnimStep = 2;

// A relay: the coil the circuit commands (Bsost), a neutral armature that
// picks up and drops out, and an optional polar armature that swings between
// its two ends. Each armature moves in timed steps and tells the contacts it
// drives after every step; the relay raises an event on every step and one
// when an animation stops. It draws its circuit symbol; the contacts show the
// armature angles.
class TRel : public TGraphicControl {
 public:
  explicit TRel(TComponent* owner);
  ~TRel() override;

  // Published properties.
  TKont* Next() const { return FNext; }
  void SetNext(TKont* k) { FNext = k; }
  TKont* Next2() const { return FNext2; }
  void SetNext2(TKont* k) { FNext2 = k; }
  std::uint8_t SizeMulti() const { return FSizeMulti; }
  void SetSizeMulti(std::uint8_t value);
  std::uint8_t ReleType() const { return FReleType; }
  void SetReleType(std::uint8_t value);
  std::uint8_t PenWidth() const { return FPenWidth; }
  void SetPenWidth(std::uint8_t value);
  std::uint8_t K_NeutralCount() const { return FK_NeutralCount; }
  void SetK_NeutralCount(std::uint8_t value);
  std::uint8_t K_PolarCount() const { return FK_PolarCount; }
  void SetK_PolarCount(std::uint8_t value);
  std::uint16_t DelayUp() const { return FDelayUp; }
  void SetDelayUp(std::uint16_t value) { FDelayUp = value; }
  std::uint16_t DelayDown() const { return FDelayDown; }
  void SetDelayDown(std::uint16_t value) { FDelayDown = value; }
  bool Bsost() const { return FBsost; }
  void SetBsost(bool value);
  bool Destroyed() const { return FDestroyed; }
  void SetDestroyed(bool value);
  std::uint16_t Time_perelet_N() const { return FTime_perelet_N; }
  void SetTime_perelet_N(std::uint16_t value);
  std::uint16_t Time_perelet_P() const { return FTime_perelet_P; }
  void SetTime_perelet_P(std::uint16_t value);

  TNotifyEvent OnStopAnim;
  TNotifyEvent OnAnimStepNeutral;
  TNotifyEvent OnAnimStepPolar;

  // State read by the circuit, the contacts and the views.
  std::uint8_t Sost() const { return FSost; }
  std::uint8_t Polar() const { return FPolar; }
  bool Lit() const { return FLit; }
  std::int8_t NeutralAngle() const { return FNeutralAngle; }
  std::int8_t PolarAngle() const { return FPolarAngle; }
  bool PolarPending() const { return FPolarPending; }
  bool NeutralDir() const { return FNeutralDir; }
  bool Selected() const { return FSelected; }
  double NeutralSpeed() const { return FNeutralSpeed; }
  double PolarSpeed() const { return FPolarSpeed; }
  std::uint16_t NeutralStepTime() const { return FNeutralStepTime; }
  std::uint16_t PolarStepTime() const { return FPolarStepTime; }
  // The relay's own timers; null in design mode.
  TTimer* NeutralTimer() const { return FNeutralTimer; }
  TTimer* PolarTimer() const { return FPolarTimer; }
  TTimer* DelayTimer() const { return FDelayTimer; }
  // Contacts this relay created in design mode, index 1..8 (0 unused).
  TKont* NeutralContact(int index) const { return FNeutralContacts[std::size_t(index)]; }
  TKont* PolarContact(int index) const { return FPolarContacts[std::size_t(index)]; }

  // Commands the neutral armature: 1 pick up, 2 drop, 0 keeps the state but
  // runs the display and polar rules.
  void SetSost(std::uint8_t state);
  // Commands the polar armature: 0 or 1.
  void SetPolar(std::uint8_t position);
  void SetNeutralSpeed(double factor);
  void SetPolarSpeed(double factor);
  void SetSelected(bool flag);

  // A design value in pixels at this relay's scale.
  std::int16_t Scale(std::int16_t v) const;
  // The coil fill starts from points inside the symbol: paint it whole.
  bool NeedsWholePaint() const override { return true; }

 protected:
  void Paint() override;
  void PaintScaled(double scale) override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  enum class TAnim { Neutral, Polar };
  void StartNeutral();
  void NeutralStep();
  void DelayElapsed();
  void StartPolar();
  void PolarStep();
  void SwitchAnimTimer(TAnim which, bool on);
  bool DelayCounting() const;
  void SetLit(bool value);
  void SetPolarAngle(std::int8_t value);
  void SetNeutralAngle(std::int8_t value);
  // Walks a chain: the contacts after the first in chain order, the first last.
  template <class F>
  void ForEachNeutral(F&& visit) const;
  template <class F>
  void ForEachPolar(F&& visit) const;
  void ChangeCount(TAnim which, std::uint8_t value);
  void PassScaleAndPen(bool scale);

  std::uint8_t FSost = 2;
  bool FBsost = false;
  std::uint8_t FReleType = 0;
  std::uint8_t FPolar = 0;
  std::uint8_t FSizeMulti = 100;
  std::uint16_t FDelayUp = 0;
  std::uint16_t FDelayDown = 0;
  bool FPolarPending = false;
  std::int8_t FNeutralAngle = NeutralTravel;
  std::int8_t FPolarAngle = -std::int8_t(PolarTravel);
  TTimer* FNeutralTimer = nullptr;
  TTimer* FPolarTimer = nullptr;
  TTimer* FDelayTimer = nullptr;
  bool FLit = false;
  std::uint8_t FPenWidth = 1;
  std::uint8_t FK_NeutralCount = 0;
  std::uint8_t FK_PolarCount = 0;
  bool FNeutralDir = false;
  TKont* FNext = nullptr;
  TKont* FNext2 = nullptr;
  std::array<TKont*, 9> FNeutralContacts{};
  std::array<TKont*, 9> FPolarContacts{};
  double FNeutralSpeed = 1.0;
  double FPolarSpeed = 1.0;
  bool FDestroyed = false;
  bool FSelected = false;
  std::uint16_t FNeutralStepTime = 54;
  std::uint16_t FPolarStepTime = 53;
  std::uint16_t FTime_perelet_N = 700;
  std::uint16_t FTime_perelet_P = 800;
};

}  // namespace karvelin
