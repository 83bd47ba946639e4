#pragma once
#include "TComponent.h"
#include "TNotifyEvent.h"
#include "TRect.h"

namespace karvelin {

class TWinControl;

// A control: bounds in its parent's coordinates, visibility, a parent that
// shows it, and click and mouse callbacks.
class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TRect BoundsRect() const { return TRect::FromBounds(FLeft, FTop, FWidth, FHeight); }
  void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
  void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
  void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
  void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
  virtual void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return FVisible; }
  void SetVisible(bool value);

  TWinControl* Parent() const { return FParent; }
  void SetParent(TWinControl* parent);

  // Asks the parent to repaint this control's area.
  void Invalidate();

  // What the user does with the pointer; coordinates are the control's own.
  virtual void Click();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

 protected:
  // Called after the bounds changed; the default does nothing.
  virtual void BoundsChanged() {}

 private:
  friend class TWinControl;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  bool FVisible = true;
  TWinControl* FParent = nullptr;
};

}  // namespace karvelin
