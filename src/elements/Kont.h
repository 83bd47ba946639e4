#pragma once
#include <cstdint>

#include "TGraphicControl.h"

namespace karvelin {

class TRel;

// Orientation of a contact's symbol: the right-hand values put the blade's
// pivot on the right; in the polar layout the bottom values turn it upside down.
enum TSide : std::uint8_t { sLeftTop, sRightTop, sLeftBottom, sRightBottom };
// Which contacts the symbol shows (both, front only, back only), and whether
// they carry the extra mark of the k-kinds.
enum TTypeKontakt : std::uint8_t { aUsual, aUp, aDown, kUsual, kUp, kDown };
// The armature that drives the contact.
enum TTypeElement : std::uint8_t { teNeutral, tePolar };

// A contact of a relay. It follows one armature of its relay (First) and shows
// the armature's angle as the position of its blade; from the angle it tells
// whether the front side is closed (zf), the back side (zt), or the blade is
// moving (mov). It changes only when its relay tells it to follow.
class TKont : public TGraphicControl {
 public:
  explicit TKont(TComponent* owner);

  TSide Side() const { return FSide; }
  void SetSide(TSide value);
  TTypeKontakt TypeK() const { return FTypeK; }
  void SetTypeK(TTypeKontakt value);
  std::uint8_t SizeMulti() const { return FSizeMulti; }
  void SetSizeMulti(std::uint8_t value);
  std::uint8_t PenWidth() const { return FPenWidth; }
  void SetPenWidth(std::uint8_t value);
  TTypeElement TypeEl() const { return FTypeEl; }
  void SetTypeEl(TTypeElement value);
  std::int8_t Degrees() const { return FDegrees; }
  void SetDegrees(std::int8_t value) { FDegrees = value; }
  TKont* Next() const { return FNext; }
  void SetNext(TKont* k) { FNext = k; }
  TKont* Next2() const { return FNext2; }
  void SetNext2(TKont* k) { FNext2 = k; }
  TRel* First() const { return FFirst; }
  void SetFirst(TRel* r) { FFirst = r; }
  bool Destroyed() const { return FDestroyed; }
  void SetDestroyed(bool value) { FDestroyed = value; }

  bool zf() const { return Fzf; }
  bool zt() const { return Fzt; }
  bool mov() const { return Fmov; }
  // 0 blade moving, 1 front closed, 2 back closed.
  std::uint8_t Sost() const { return FSost; }
  bool Selected() const { return FSelected; }

  // Called by the relay on every step of the armature that drives the contact.
  void FollowNeutral();
  void FollowPolar(std::uint8_t direction);
  void SetSelected(bool flag);

  // A design value in pixels at this contact's scale (it divides by
  // 100 / SizeMulti held as a double, unlike the relay).
  int Px(int v) const;

 protected:
  void Paint() override;
  void PaintScaled(double scale) override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TRel;  // a relay that creates a contact sets its state
  void SetState(std::uint8_t sost, bool moving);

  std::uint8_t FSost = 2;
  TSide FSide = sLeftTop;
  TRel* FFirst = nullptr;
  TTypeElement FTypeEl = teNeutral;
  TKont* FNext = nullptr;
  TKont* FNext2 = nullptr;
  TTypeKontakt FTypeK = aUsual;
  std::uint8_t FSizeMulti = 100;
  std::uint8_t FPenWidth = 1;
  std::int8_t FDegrees = 0;
  bool FDestroyed = false;
  bool Fzf = false;
  bool Fzt = true;
  bool FSelected = false;
  bool Fmov = false;
};

}  // namespace karvelin
