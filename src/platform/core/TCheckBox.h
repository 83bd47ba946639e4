#pragma once
#include <string>

#include "TColor.h"
#include "TWinControl.h"

namespace karvelin {

// A check box's model. Changing its state, by the user or by the program,
// raises its click event; setting the state it already has raises nothing.
// While its layout is being loaded the stored state is taken silently.
class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* owner) : TWinControl(owner) {}

  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string_view c) { FCaption = c; }
  TColor Color() const { return FColor; }
  void SetColor(TColor c) { FColor = c; }

  bool Checked() const { return FChecked; }
  void SetChecked(bool value) {
    if (value == FChecked) return;
    FChecked = value;
    NotifyChange("checked", value);
    if (!Loading()) Click();
  }
  // The user clicks the box: its state flips.
  void Toggle() { SetChecked(!FChecked); }

 private:
  std::string FCaption;
  TColor FColor = clBtnFace;
  bool FChecked = false;
};

}  // namespace karvelin
