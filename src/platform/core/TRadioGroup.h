#pragma once
#include <string>
#include <vector>

#include "TColor.h"
#include "TWinControl.h"

namespace karvelin {

// A radio group's model: a caption, its items in columns and the selected
// item. A change of the selected item raises the click event; selecting the
// item already selected raises nothing, nor does loading the stored index.
class TRadioGroup : public TWinControl {
 public:
  explicit TRadioGroup(TComponent* owner) : TWinControl(owner) {}

  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string_view c) { FCaption = c; }
  TColor Color() const { return FColor; }
  void SetColor(TColor c) { FColor = c; }
  int Columns() const { return FColumns; }
  void SetColumns(int c) { FColumns = c < 1 ? 1 : c; }
  bool Flat() const { return FFlat; }
  void SetFlat(bool f) { FFlat = f; }

  const std::vector<std::string>& Items() const { return FItems; }
  void SetItems(std::vector<std::string> items) { FItems = std::move(items); }

  int ItemIndex() const { return FItemIndex; }
  // Values outside -1 .. Items().size() - 1 are ignored.
  void SetItemIndex(int value) {
    if (value < -1 || value >= int(FItems.size()) || value == FItemIndex) return;
    FItemIndex = value;
    NotifyChange("index", static_cast<long long>(value));
    if (!Loading()) Click();
  }

 private:
  std::string FCaption;
  TColor FColor = clBtnFace;
  int FColumns = 1;
  bool FFlat = false;
  std::vector<std::string> FItems;
  int FItemIndex = -1;
};

}  // namespace karvelin
