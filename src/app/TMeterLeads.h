#pragma once
#include <QWidget>
#include <optional>

namespace karvelin {

class TBoardView;

// The meter's leads drawn over the sheet: a black and a red tip on their
// points and the reading in a label by the red one. It covers the board
// view, follows its size and zoom, and lets every mouse event through.
class TMeterLeads : public QWidget {
 public:
  explicit TMeterLeads(TBoardView& board);
  // Each lead by where it touches the sheet (sheet pixels); a null place is
  // a lead not put down.
  void SetLeads(const QPointF* black, const QPointF* red, const QString& reading);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointF OnScreen(QPointF place) const;

  TBoardView& FBoard;
  std::optional<QPointF> FBlack, FRed;
  QString FReading;
};

}  // namespace karvelin
