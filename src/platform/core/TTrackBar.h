#pragma once
#include "TNotifyEvent.h"
#include "TWinControl.h"

namespace karvelin {

// A track bar's model: a position within Min..Max; every change of the
// position raises OnChange (not while the layout is loading).
class TTrackBar : public TWinControl {
 public:
  explicit TTrackBar(TComponent* owner) : TWinControl(owner) {}

  int Min() const { return FMin; }
  int Max() const { return FMax; }
  void SetRange(int min, int max) {
    FMin = min;
    FMax = max < min ? min : max;
  }
  int Position() const { return FPosition; }
  // Positions outside the range are brought into it.
  void SetPosition(int value) {
    if (value < FMin) value = FMin;
    if (value > FMax) value = FMax;
    if (value == FPosition) return;
    FPosition = value;
    NotifyChange("position", static_cast<long long>(value));
    if (!Loading() && OnChange) OnChange(this);
  }

  TNotifyEvent OnChange;

 private:
  int FMin = 0;
  int FMax = 10;
  int FPosition = 0;
};

}  // namespace karvelin
