/*
 * Keeps a control's bounds, visibility and parent, and asks the parent to repaint whatever area a
 * change uncovers or covers. Pointer events go to the callbacks, if set.
 */
#include "TControl.h"

#include "TWinControl.h"

namespace karvelin {

TControl::TControl(TComponent* owner) : TComponent(owner) {}

// Leaves the parent while the bounds are still there for the last repaint request.
TControl::~TControl() { SetParent(nullptr); }

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  // Called before and after the change, so that both the old and the new area are repainted.
  Invalidate();
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  Invalidate();
  BoundsChanged();
}

void TControl::SetVisible(bool value) {
  if (value == FVisible) return;
  // Invalidate() does nothing for a hidden control, so hiding must ask before the flag changes and
  // showing after it.
  if (FVisible) Invalidate();
  FVisible = value;
  if (FVisible) Invalidate();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  if (FParent) {
    Invalidate();
    FParent->RemoveControl(this);
  }
  FParent = parent;
  if (FParent) {
    FParent->InsertControl(this);
    Invalidate();
  }
}

void TControl::Invalidate() {
  if (FParent && FVisible) FParent->InvalidateRect(BoundsRect());
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

}  // namespace karvelin
