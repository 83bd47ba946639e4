#include "Kont.h"

#include "ReleSE.h"
#include "Rounding.h"
#include "TKontSymbol.h"

namespace karvelin {

TKont::TKont(TComponent* owner) : TGraphicControl(owner) { SetBounds(Left(), Top(), 140, 90); }

void TKont::Notification(TComponent* component, TOperation operation) {
  if (operation == TOperation::opRemove) {
    if (FNext == component) FNext = nullptr;
    if (FNext2 == component) FNext2 = nullptr;
    if (FFirst == component) FFirst = nullptr;
  }
  TGraphicControl::Notification(component, operation);
}

void TKont::SetState(std::uint8_t sost, bool moving) {
  Fmov = moving;
  Fzf = !moving && sost == 1;
  Fzt = !moving && sost == 2;
  if (sost != FSost) {
    FSost = sost;
    NotifyChange("FSost", static_cast<long long>(sost));
  }
}

void TKont::FollowNeutral() {
  if (FDestroyed) return;  // out of service: frozen
  if (FFirst) FDegrees = FFirst->NeutralAngle();
  if (FDegrees == 0 || FDegrees == NeutralTravel) {
    // At an end the state follows the coil command, not the end itself: they
    // differ only while a delay counts as the armature completes a travel.
    // Without a relay the contact rests on its back side.
    SetState(FFirst && FFirst->Bsost() ? 1 : 2, false);
  } else {
    SetState(0, true);
  }
  Invalidate();
}

void TKont::FollowPolar(std::uint8_t direction) {
  if (FDestroyed) return;
  if (FFirst) FDegrees = FFirst->PolarAngle();
  if (FDegrees == -PolarTravel || FDegrees == PolarTravel)
    SetState(std::uint8_t(2 - direction), false);
  else
    SetState(0, true);
  Invalidate();
}

void TKont::SetSelected(bool flag) {
  if (flag == FSelected) return;
  FSelected = flag;
  Invalidate();
}

void TKont::SetSide(TSide value) {
  FSide = value;
  Invalidate();
}

void TKont::SetTypeK(TTypeKontakt value) {
  FTypeK = value;
  Invalidate();
}

void TKont::SetTypeEl(TTypeElement value) {
  FTypeEl = value;
  Invalidate();
}

void TKont::SetSizeMulti(std::uint8_t value) {
  if (value >= 10 && value <= 250) FSizeMulti = value;
  Invalidate();
}

void TKont::SetPenWidth(std::uint8_t value) {
  if (value >= 1 && value <= 5) FPenWidth = value;
  Invalidate();
}

int TKont::Px(int v) const {
  // The divisor is computed in extended precision and kept as a double; the
  // quotient is again extended. So exact halves can land just off the half.
  const double d = static_cast<double>(100.0L / static_cast<long double>(FSizeMulti));
  return int(RoundToInt(static_cast<long double>(v) / static_cast<long double>(d)));
}

void TKont::Paint() { TKontSymbol::Paint(*this, Canvas()); }
void TKont::PaintScaled(double scale) { TKontSymbol::Paint(*this, Canvas(), scale); }

}  // namespace karvelin
