#include "TQtCheckBox.h"

#include <algorithm>

#include "TCheckBox.h"

namespace karvelin {

TQtCheckBox::TQtCheckBox(TCheckBox& model, std::function<void()> beforeInput, QWidget* parent)
    : QCheckBox(QString::fromStdString(model.Caption()), parent),
      FModel(model),
      FBeforeInput(std::move(beforeInput)) {
  setObjectName(QString::fromStdString(model.Name()));
  // The caption is never cut: our font is a little wider than the layout's.
  setGeometry(model.Left(), model.Top(), std::max(model.Width(), sizeHint().width()), model.Height());
  // Its own background, not the one of the window it lies on.
  setBackgroundRole(QPalette::Window);
  if (model.Color() == 0xFFFFFF) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
  }
  Refresh();
  // Every change of the box that the model does not know yet is the user's:
  // a click, Space, or a screen reader's toggle (which does not click).
  connect(this, &QCheckBox::toggled, this, [this](bool checked) {
    if (checked == FModel.Checked()) return;
    if (FBeforeInput) FBeforeInput();
    FModel.SetChecked(checked);
    Refresh();
  });
}

void TQtCheckBox::Refresh() {
  if (isChecked() != FModel.Checked()) setChecked(FModel.Checked());
  setVisible(FModel.Visible());
}

}  // namespace karvelin
