#pragma once
#include <functional>
#include <vector>

#include "TControl.h"
#include "TObserverList.h"

namespace karvelin {

// A control that holds other controls (its children, in stacking order: later
// ones lie over earlier ones) and is told which of its areas must be repainted.
class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  int ControlCount() const { return int(FControls.size()); }
  TControl* Controls(int index) const { return FControls[std::size_t(index)]; }

  // The topmost visible child whose area holds the point (in this control's
  // coordinates), or null.
  TControl* ControlAtPos(TPoint p) const;

  int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int v) { FTabOrder = v; }

  // An area of this control, in its own coordinates, must be repainted. The
  // default tells this control's subscribers (a board composing it, a view)
  // and passes it on to the parent.
  virtual void InvalidateRect(const TRect& r);
  using TInvalidateList = TObserverList<std::function<void(const TRect&)>>;
  TInvalidateList& Invalidated() { return FInvalidated; }

 private:
  friend class TControl;
  void InsertControl(TControl* c) { FControls.push_back(c); }
  void RemoveControl(TControl* c);

  std::vector<TControl*> FControls;
  int FTabOrder = 0;
  TInvalidateList FInvalidated;
};

}  // namespace karvelin
