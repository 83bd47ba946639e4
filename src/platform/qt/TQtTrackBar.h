#pragma once
#include <QSlider>
#include <functional>

namespace karvelin {

class TTrackBar;

// A real slider bound to a track bar model: every move of the user changes
// the model's position (which runs its change handler).
class TQtTrackBar : public QSlider {
 public:
  TQtTrackBar(TTrackBar& model, std::function<void()> beforeInput, QWidget* parent);
  void Refresh();

 private:
  TTrackBar& FModel;
  std::function<void()> FBeforeInput;
};

}  // namespace karvelin
