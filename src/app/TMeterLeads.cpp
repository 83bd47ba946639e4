/*
 * Paints the two lead tips and the reading's label on a see-through widget laid over its parent,
 * the board. SetLeads stores the places in sheet pixels and asks for a repaint; paintEvent scales
 * them by the zoom of that moment, so stored places stay right when the zoom changes.
 */
#include "TMeterLeads.h"

#include <QEvent>
#include <QPainter>

#include "TBoardView.h"

namespace karvelin {

TMeterLeads::TMeterLeads(TBoardView& board) : QWidget(&board), FBoard(board) {
  setObjectName("MeterLeads");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(board.rect());
  board.installEventFilter(this);
  hide();
}

void TMeterLeads::SetLeads(const QPointF* black, const QPointF* red, const QString& reading) {
  // The places are copied, so the caller's pointers need to live only for this call.
  FBlack = black ? std::optional(*black) : std::nullopt;
  FRed = red ? std::optional(*red) : std::nullopt;
  FReading = reading;
  setVisible(FBlack || FRed);
  raise();
  update();
}

QPointF TMeterLeads::OnScreen(QPointF place) const { return place * FBoard.Zoom(); }

bool TMeterLeads::eventFilter(QObject* watched, QEvent* event) {
  // Only the size is taken from the event; returning false lets the board handle its own resize.
  if (watched == &FBoard && event->type() == QEvent::Resize) setGeometry(FBoard.rect());
  return false;
}

void TMeterLeads::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  auto tip = [&](const std::optional<QPointF>& place, const QColor& colour) {
    if (!place) return;
    const QPointF at = OnScreen(*place);
    g.setPen(QPen(Qt::white, 2));
    g.setBrush(colour);
    g.drawEllipse(at, 5.5, 5.5);
    g.setPen(QPen(colour, 1.5));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(at, 8.5, 8.5);
  };
  tip(FBlack, Qt::black);
  tip(FRed, QColor(220, 0, 0));
  if (!FRed || FReading.isEmpty()) return;
  const QPointF red = OnScreen(*FRed);
  QFont f = font();
  f.setPixelSize(13);
  f.setBold(true);
  g.setFont(f);
  const QRectF text = QFontMetricsF(f).boundingRect(FReading).adjusted(-6, -3, 6, 3);
  QRectF box(red + QPointF(12, -text.height() - 6), text.size());
  // Kept inside the sheet.
  if (box.right() > width()) box.moveRight(red.x() - 12);
  if (box.top() < 0) box.moveTop(red.y() + 12);
  g.setPen(QPen(QColor(40, 40, 40), 1));
  g.setBrush(QColor(255, 255, 210, 235));
  g.drawRoundedRect(box, 4, 4);
  g.setPen(Qt::black);
  g.drawText(box, Qt::AlignCenter, FReading);
}

}  // namespace karvelin
