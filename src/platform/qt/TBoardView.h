#pragma once
#include <QWidget>
#include <functional>

#include "TFramePacer.h"

#include "TPoint.h"

namespace karvelin {

class TBoard;

// Shows a board's raster. Areas the board marks dirty are repainted at the
// next frame (at most 60 a second); a paint recomposes only those areas.
// Presses of the left button are handed on as clicks in raster coordinates.
class TBoardView : public QWidget {
 public:
  TBoardView(TBoard& board, QWidget* parent = nullptr);
  ~TBoardView() override;

  std::function<void(TPoint rasterPoint)> OnClick;
  // Called after each paint (for work that should wait for the first frame).
  std::function<void()> OnPainted;
  // Frames painted so far (for measurements).
  long long Paints() const { return FPaints; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TBoard& FBoard;
  TFramePacer FPacer{*this};
  long long FPaints = 0;
};

}  // namespace karvelin
