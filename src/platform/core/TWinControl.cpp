/*
 * Links a control to its children by bare pointers, finds the child under a point, and carries
 * repaint areas up the chain of parents.
 */
#include "TWinControl.h"

#include <algorithm>

namespace karvelin {

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Children that outlive us (they belong to our owner) forget their parent.
  for (TControl* c : FControls) c->FParent = nullptr;
  FControls.clear();
}

TControl* TWinControl::ControlAtPos(TPoint p) const {
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
    if ((*it)->Visible() && (*it)->BoundsRect().Contains(p)) return *it;
  return nullptr;
}

void TWinControl::InvalidateRect(const TRect& r) {
  if (r.IsEmpty()) return;
  FInvalidated.ForEach([&r](const std::function<void(const TRect&)>& told) { told(r); });
  // A hidden control tells its own subscribers but not its parent. An area at left 5 in a control
  // at left 20 reaches the parent at left 25.
  if (Parent() && Visible()) Parent()->InvalidateRect(r.Offset(Left(), Top()));
}

void TWinControl::RemoveControl(TControl* c) {
  auto it = std::find(FControls.begin(), FControls.end(), c);
  if (it != FControls.end()) FControls.erase(it);
}

}  // namespace karvelin
