/*
 * Keeps slider and model at one position in both directions, comparing first on each side so that
 * a change does not echo.
 */
#include "TQtTrackBar.h"

#include "TTrackBar.h"

namespace karvelin {

TQtTrackBar::TQtTrackBar(TTrackBar& model, std::function<void()> beforeInput, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), FModel(model), FBeforeInput(std::move(beforeInput)) {
  setObjectName(QString::fromStdString(model.Name()));
  setGeometry(model.Left(), model.Top(), model.Width(), model.Height());
  // Set before Refresh, since setValue clamps to the range.
  setRange(model.Min(), model.Max());
  setTickPosition(QSlider::TicksBelow);
  setTickInterval(1);
  setPageStep(5);
  Refresh();
  connect(this, &QSlider::valueChanged, this, [this](int value) {
    // A value the model already holds is not input; a change made by Refresh ends here.
    if (value == FModel.Position()) return;
    if (FBeforeInput) FBeforeInput();
    FModel.SetPosition(value);
  });
}

void TQtTrackBar::Refresh() {
  if (value() != FModel.Position()) setValue(FModel.Position());
}

}  // namespace karvelin
