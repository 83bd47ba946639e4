#pragma once
#include <QButtonGroup>
#include <QGroupBox>
#include <functional>

namespace karvelin {

class TRadioGroup;

// A real radio group bound to a radio group model: the user's choice sets the
// model's selected item (which runs its handler); Refresh() shows the model.
class TQtRadioGroup : public QGroupBox {
 public:
  TQtRadioGroup(TRadioGroup& model, std::function<void()> beforeInput, QWidget* parent);
  void Refresh();

 private:
  TRadioGroup& FModel;
  std::function<void()> FBeforeInput;
  QButtonGroup FButtons;
};

}  // namespace karvelin
