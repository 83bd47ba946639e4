#pragma once
#include <QCheckBox>
#include <functional>

namespace karvelin {

class TCheckBox;

// A real check box bound to a check box model: a click of the user sets the
// model's state (which runs its handler); Refresh() shows the model's state.
class TQtCheckBox : public QCheckBox {
 public:
  TQtCheckBox(TCheckBox& model, std::function<void()> beforeInput, QWidget* parent);
  void Refresh();

 private:
  TCheckBox& FModel;
  std::function<void()> FBeforeInput;
};

}  // namespace karvelin
