#include "TQtRadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>

#include "TRadioGroup.h"

namespace karvelin {

TQtRadioGroup::TQtRadioGroup(TRadioGroup& model, std::function<void()> beforeInput, QWidget* parent)
    : QGroupBox(QString::fromStdString(model.Caption()), parent),
      FModel(model),
      FBeforeInput(std::move(beforeInput)) {
  setObjectName(QString::fromStdString(model.Name()));
  setGeometry(model.Left(), model.Top(), model.Width(), model.Height());
  setFlat(model.Flat());
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
  QPalette p = palette();
  const auto c = model.Color();
  p.setColor(QPalette::Window, QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
  setPalette(p);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 0, 2, 0);
  grid->setSpacing(0);
  const int columns = model.Columns();
  const int count = int(model.Items().size());
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    auto* b = new QRadioButton(QString::fromStdString(model.Items()[std::size_t(i)]), this);
    b->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
    FButtons.addButton(b, i);
    // Items run down the first column, then the next.
    grid->addWidget(b, i % rows, i / rows);
  }
  Refresh();
  // Every item turned on that the model does not know yet is the user's
  // choice: a click, the keyboard, or a screen reader's toggle (which does
  // not click).
  connect(&FButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (!checked || id == FModel.ItemIndex()) return;
    if (FBeforeInput) FBeforeInput();
    FModel.SetItemIndex(id);
    Refresh();
  });
}

void TQtRadioGroup::Refresh() {
  if (auto* b = FButtons.button(FModel.ItemIndex()); b && !b->isChecked()) b->setChecked(true);
}

}  // namespace karvelin
