#include "ReleSE.h"

#include <cmath>
#include <limits>
#include <string>

#include "Kont.h"
#include "Rounding.h"
#include "TRelSymbol.h"
#include "TTimer.h"
#include "TWinControl.h"

namespace karvelin {

namespace {
// The speed factor that stands for a pause: a delay computed while paused
// lasts a million times the set delay.
constexpr double PauseFactor = 0.000001;

std::uint32_t IntervalOf(long double ms) {
  // Timer intervals are 32-bit; a delay stretched by the pause factor can
  // exceed that, and then it simply lasts as long as a timer can wait.
  const long long v = RoundToInt(ms);
  if (v < 0) return 0;
  if (v > std::numeric_limits<std::uint32_t>::max()) return std::numeric_limits<std::uint32_t>::max();
  return std::uint32_t(v);
}
std::uint32_t TruncInterval(long double ms) {
  const long double t = std::trunc(ms);
  if (t <= 0) return 0;
  if (t >= static_cast<long double>(std::numeric_limits<std::uint32_t>::max()))
    return std::numeric_limits<std::uint32_t>::max();
  return std::uint32_t(t);
}
}  // namespace

TRel::TRel(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(Left(), Top(), 120, 80);
  if (Designing()) return;  // a relay being edited has no timers and never animates
  auto make = [this](std::uint32_t interval, void (TRel::*handler)()) {
    auto* t = new TTimer(this);
    t->SetEnabled(false);
    t->SetInterval(interval);
    t->OnTimer = [this, handler](TComponent*) { (this->*handler)(); };
    return t;
  };
  FNeutralTimer = make(IntervalOf(FNeutralStepTime / static_cast<long double>(FNeutralSpeed)),
                       &TRel::NeutralStep);
  FPolarTimer = make(IntervalOf(FPolarStepTime / static_cast<long double>(FPolarSpeed)),
                     &TRel::PolarStep);
  FDelayTimer = make(0, &TRel::DelayElapsed);
}

TRel::~TRel() {
  delete FNeutralTimer;
  delete FPolarTimer;
  delete FDelayTimer;
  FNeutralTimer = FPolarTimer = FDelayTimer = nullptr;
  // Free the contacts this relay created. A contact deleted on its own before
  // has already been taken off the lists (see Notification), so nothing is
  // freed twice.
  for (std::size_t k = 1; k <= 8; ++k) {
    for (auto* list : {&FNeutralContacts, &FPolarContacts}) {
      if (TKont* c = (*list)[k]) {
        (*list)[k] = nullptr;
        delete c;
      }
    }
  }
}

void TRel::Notification(TComponent* component, TOperation operation) {
  if (operation == TOperation::opRemove) {
    for (auto* list : {&FNeutralContacts, &FPolarContacts})
      for (TKont*& c : *list)
        if (c == component) c = nullptr;
    if (FNext == component) FNext = nullptr;
    if (FNext2 == component) FNext2 = nullptr;
  }
  TGraphicControl::Notification(component, operation);
}

template <class F>
void TRel::ForEachNeutral(F&& visit) const {
  for (TKont* k = FNext ? FNext->Next() : nullptr; k; k = k->Next()) visit(k);
  if (FK_NeutralCount > 0 && FNext) visit(FNext);
}

template <class F>
void TRel::ForEachPolar(F&& visit) const {
  for (TKont* k = FNext2 ? FNext2->Next2() : nullptr; k; k = k->Next2()) visit(k);
  if (FK_PolarCount > 0 && FNext2) visit(FNext2);
}

// ---- commands -------------------------------------------------------------

void TRel::SetBsost(bool value) {
  if (value != FBsost) {
    FBsost = value;
    NotifyChange("Bsost", value);
  }
  SetSost(value ? 1 : 2);
}

bool TRel::DelayCounting() const { return FDelayTimer && FDelayTimer->Enabled(); }

void TRel::SetLit(bool value) {
  if (value == FLit) return;
  FLit = value;
  NotifyChange("FLit", value);
}

void TRel::SetSost(std::uint8_t state) {
  const std::uint8_t old = FSost;
  if (!FDestroyed && state != 0) FSost = state;

  // A polar armature resting at the end opposite to its commanded position is
  // to swing as soon as the relay is picked up.
  if (FNext2 && (1 - FPolar) * 30 == FPolarAngle + 15) FPolarPending = true;

  if (FNext && old != 0 && FSost != 0 && old != FSost) {
    const long double delay = FSost == 1 ? FDelayUp : FDelayDown;
    const std::uint32_t interval = TruncInterval(delay / static_cast<long double>(FNeutralSpeed));
    if (FDelayTimer) FDelayTimer->SetInterval(interval);
    if (interval == 0)
      DelayElapsed();
    else if (FDelayTimer)
      FDelayTimer->SetEnabled(true);
  }

  // While a delay counts, the coil keeps showing the previous state.
  if (DelayCounting())
    SetLit(FSost == 2);
  else
    SetLit(FSost == 1);

  if (FNext2 && FSost == 1 && FPolarPending && !Designing()) {
    FPolarPending = false;
    StartPolar();
  }
  if (FSost != old) Invalidate();
}

void TRel::DelayElapsed() {
  if (!Designing()) StartNeutral();
  if (FDelayTimer) FDelayTimer->SetEnabled(false);
  SetLit(FSost == 1);
  Invalidate();
}

void TRel::StartNeutral() {
  FNeutralDir = FSost == 1;
  // Start only from rest at the end the armature has to leave; a moving
  // armature takes the new heading at its next step.
  if (!FDestroyed && (FSost % 2) * NeutralTravel == FNeutralAngle)
    SwitchAnimTimer(TAnim::Neutral, true);
}

void TRel::SetNeutralAngle(std::int8_t value) {
  const std::int8_t old = FNeutralAngle;
  FNeutralAngle = value;
  if (value != old && (value == 0 || value == NeutralTravel))
    NotifyChange("neutral", std::string_view(value == 0 ? "up" : "down"));
}

void TRel::SetPolarAngle(std::int8_t value) {
  const std::int8_t old = FPolarAngle;
  FPolarAngle = value;
  if (value != old && (value == PolarTravel || value == -PolarTravel))
    NotifyChange("polar", static_cast<long long>(value));
}

void TRel::NeutralStep() {
  int a = FNeutralAngle + (FNeutralDir ? -AnimStep : AnimStep);
  if (a > NeutralTravel) a = NeutralTravel;
  if (a < 0) a = 0;
  SetNeutralAngle(std::int8_t(a));
  // The step event comes before the contacts hold the new angle.
  if (OnAnimStepNeutral) OnAnimStepNeutral(this);
  ForEachNeutral([](TKont* k) { k->FollowNeutral(); });
  if (FNeutralAngle == 0 || FNeutralAngle == NeutralTravel) SwitchAnimTimer(TAnim::Neutral, false);
}

void TRel::StartPolar() {
  if (!FDestroyed && (FPolarAngle == -PolarTravel || FPolarAngle == PolarTravel))
    SwitchAnimTimer(TAnim::Polar, true);
}

void TRel::PolarStep() {
  // The direction is taken afresh at every step: a drop-out reverses a swing,
  // a new polarity turns it.
  const std::uint8_t d = FSost == 1 ? FPolar : std::uint8_t(1 - FPolar);
  int a = FPolarAngle + (d == 1 ? AnimStep : -AnimStep);
  if (a > PolarTravel) a = PolarTravel;
  if (a < -PolarTravel) a = -PolarTravel;
  SetPolarAngle(std::int8_t(a));
  ForEachPolar([d](TKont* k) { k->FollowPolar(d); });
  if (FPolarAngle >= PolarTravel || FPolarAngle <= -PolarTravel) SwitchAnimTimer(TAnim::Polar, false);
  // The polar step event comes after the contacts and after OnStopAnim.
  if (OnAnimStepPolar) OnAnimStepPolar(this);
}

void TRel::SwitchAnimTimer(TAnim which, bool on) {
  TTimer* t = which == TAnim::Neutral ? FNeutralTimer : FPolarTimer;
  if (!t) return;
  const bool was = t->Enabled();
  t->SetEnabled(on);
  if (!on && was && OnStopAnim) OnStopAnim(this);
}

void TRel::SetPolar(std::uint8_t position) {
  if (position == FPolar) return;
  FPolar = position;
  NotifyChange("FPolar", static_cast<long long>(position));
  if (!FNext2 || Designing()) return;
  if (FSost == 1) {
    StartPolar();
    FPolarPending = false;
  } else if (FSost == 2) {
    FPolarPending = true;  // the swing waits for the pick-up
  }
}

void TRel::SetDestroyed(bool value) {
  if (value == FDestroyed) return;
  if (value) {
    // A full drop command while still in service, then out of service.
    SetBsost(false);
    FDestroyed = true;
  } else {
    FDestroyed = false;
  }
  Invalidate();  // the coil fill is drawn only in service
}

// ---- speed and travel times ---------------------------------------------

void TRel::SetNeutralSpeed(double factor) {
  if (factor >= 0.05 && factor <= 10) {
    FNeutralSpeed = factor;
    if (FNeutralTimer) FNeutralTimer->SetInterval(IntervalOf(FNeutralStepTime / static_cast<long double>(factor)));
  } else if (factor == 0) {
    // Pause: the armature stops where it is, its timer stays enabled.
    FNeutralSpeed = PauseFactor;
    if (FNeutralTimer) FNeutralTimer->SetInterval(0);
  }
}

void TRel::SetPolarSpeed(double factor) {
  if (factor >= 0.05 && factor <= 10) {
    FPolarSpeed = factor;
    if (FPolarTimer) FPolarTimer->SetInterval(IntervalOf(FPolarStepTime / static_cast<long double>(factor)));
  } else if (factor == 0) {
    FPolarSpeed = PauseFactor;
    if (FPolarTimer) FPolarTimer->SetInterval(0);
  }
}

void TRel::SetTime_perelet_N(std::uint16_t value) {
  if (value == 0) return;
  FTime_perelet_N = value;
  const long double steps = std::ceil(static_cast<long double>(NeutralTravel) / AnimStep);
  FNeutralStepTime = std::uint16_t(RoundToInt(value / steps));
  if (FNeutralTimer)
    FNeutralTimer->SetInterval(IntervalOf(FNeutralStepTime / static_cast<long double>(FNeutralSpeed)));
}

void TRel::SetTime_perelet_P(std::uint16_t value) {
  if (value == 0) return;
  FTime_perelet_P = value;
  const long double steps = std::ceil(2.0L * PolarTravel / AnimStep);
  FPolarStepTime = std::uint16_t(RoundToInt(value / steps));
  if (FPolarTimer)
    FPolarTimer->SetInterval(IntervalOf(FPolarStepTime / static_cast<long double>(FPolarSpeed)));
}

// ---- drawing properties and selection -----------------------------------

void TRel::PassScaleAndPen(bool scale) {
  auto pass = [this, scale](TKont* k) {
    if (scale)
      k->SetSizeMulti(FSizeMulti);
    else
      k->SetPenWidth(FPenWidth);
  };
  if (FK_NeutralCount >= 1 && FNext) ForEachNeutral(pass);
  if (FK_PolarCount >= 1 && FNext2) ForEachPolar(pass);
}

void TRel::SetSizeMulti(std::uint8_t value) {
  if (value == FSizeMulti || value < 10 || value > 250) return;
  FSizeMulti = value;
  PassScaleAndPen(true);
  Invalidate();
}

void TRel::SetPenWidth(std::uint8_t value) {
  if (value >= 1 && value <= 5) FPenWidth = value;
  PassScaleAndPen(false);
  Invalidate();
}

void TRel::SetReleType(std::uint8_t value) {
  if (value != FReleType && value < 26) FReleType = value;
  Invalidate();
}

void TRel::SetSelected(bool flag) {
  if (flag == FSelected) return;
  FSelected = flag;
  Invalidate();
}

std::int16_t TRel::Scale(std::int16_t v) const {
  // In 80-bit extended arithmetic, rounding after each operation: the quotient
  // is rounded before the product, which can move an exact half just off it.
  const long double a = static_cast<long double>(v) / 100.0L;
  const long double b = a * static_cast<long double>(FSizeMulti);
  return std::int16_t(RoundToInt(b));
}

void TRel::Paint() { TRelSymbol::Paint(*this, Canvas()); }
void TRel::PaintScaled(double scale) { TRelSymbol::Paint(*this, Canvas(), scale); }

// ---- contact chains in design mode --------------------------------------

void TRel::SetK_NeutralCount(std::uint8_t value) { ChangeCount(TAnim::Neutral, value); }
void TRel::SetK_PolarCount(std::uint8_t value) { ChangeCount(TAnim::Polar, value); }

void TRel::ChangeCount(TAnim which, std::uint8_t value) {
  const bool polar = which == TAnim::Polar;
  std::uint8_t& count = polar ? FK_PolarCount : FK_NeutralCount;
  auto& list = polar ? FPolarContacts : FNeutralContacts;
  const bool designing = Designing() && !Loading();

  if (value < 9 && value != count) {
    const std::uint8_t old = count;
    count = value;
    if (designing) {
      for (int k = old + 1; k <= value; ++k) {
        auto* c = new TKont(Owner());
        list[std::size_t(k)] = c;
        if (auto* window = dynamic_cast<TWinControl*>(Owner()))
          c->SetParent(window);
        else
          c->SetParent(Parent());
        c->SetState(2, false);
        const int top = polar ? Top() + c->Height() : Top();
        c->SetBounds(Left() + k * c->Width(), top, c->Width(), c->Height());
        c->SetName(Name() + (polar ? "_PK" : "_K") + std::to_string(k));
        c->SetTypeEl(polar ? tePolar : teNeutral);
        c->SetDegrees(polar ? -std::int8_t(PolarTravel) : std::int8_t(NeutralTravel));
        c->SetFirst(this);
        if (polar)
          FNext2 = list[1];
        else
          FNext = list[1];
      }
      if (value == 0) {
        if (polar)
          FNext2 = nullptr;
        else
          FNext = nullptr;
      }
      for (int k = value + 1; k <= old; ++k) {
        if (TKont* c = list[std::size_t(k)]) {
          list[std::size_t(k)] = nullptr;
          delete c;
        }
      }
    }
  }

  if (!designing) return;
  // Re-link the contacts this relay created, on every write in design mode.
  auto link = [polar](TKont* from, TKont* to) {
    if (polar)
      from->SetNext2(to);
    else
      from->SetNext(to);
  };
  for (int k = 2; k <= count; ++k)
    if (list[std::size_t(k - 1)] && list[std::size_t(k)]) link(list[std::size_t(k - 1)], list[std::size_t(k)]);
  if (count >= 1 && list[count]) link(list[count], nullptr);
}

}  // namespace karvelin
