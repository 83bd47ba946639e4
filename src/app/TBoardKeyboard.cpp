/*
 * Collects the form's visible sheet elements once, at construction, sorts them into reading order
 * and drives them from the board's events. The event filter turns focus and key events into a new
 * current element, a click or the activated signal. FCurrent holds where the keyboard is and
 * FFramed whether that is drawn; the two change separately, so the position survives while the
 * mouse hides the frame. Element geometry is in form coordinates and is shifted by the origin of
 * im_ch for the board.
 */
#include "TBoardKeyboard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>
#include <cstdlib>

#include "TBoardView.h"
#include "TElementTips.h"
#include "Unit1.h"

namespace karvelin {

namespace {
// Elements whose tops lie this close count as one band of the sheet.
constexpr int cBand = 24;
}  // namespace

TBoardKeyboard::TBoardKeyboard(TForm1& form, TBoardView& board, QObject* parent)
    : QObject(parent), FForm(form), FBoard(board) {
  for (int i = 0; i < form.ControlCount(); ++i) {
    const TControl* c = form.Controls(i);
    if (c->Visible() && TElementTips::IsSheetElement(form, c)) FElements.push_back(c);
  }
  std::stable_sort(FElements.begin(), FElements.end(), [](const TControl* a, const TControl* b) {
    // Bands are fixed strips, not distances between elements: tops 0 and 23 share band 0, top 24
    // starts band 1.
    const int bandA = a->Top() / cBand, bandB = b->Top() / cBand;
    return bandA != bandB ? bandA < bandB : a->Left() < b->Left();
  });
  FBoard.setFocusPolicy(Qt::StrongFocus);
  FBoard.installEventFilter(this);
}

QRect TBoardKeyboard::BoardRect(const TControl& element) const {
  const TRect area = FForm.im_ch->BoundsRect();
  return QRect(element.Left() - area.Left, element.Top() - area.Top, element.Width(), element.Height());
}

void TBoardKeyboard::SetCurrent(const TControl* element) {
  if (element == FCurrent) return;
  FCurrent = element;
  // Redraws at the new element only if the frame was already showing.
  ShowFrame(FFramed);
  emit currentChanged(element);
}

void TBoardKeyboard::ShowFrame(bool shown) {
  FFramed = shown;
  if (!shown || !FCurrent) {
    FBoard.SetFocusFrame({});
    return;
  }
  const QRect r = BoardRect(*FCurrent);
  // QRect::right() is the last pixel inside, and the edge passed is one beyond it: left 10 and
  // width 20 give right() 29, so 30 is passed.
  FBoard.SetFocusFrame({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
}

void TBoardKeyboard::Click(const TControl& element) {
  // A point of the element where it is the topmost control: its centre, or
  // failing that the first such point row by row.
  const TRect b = element.BoundsRect();
  TPoint at{(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2};
  // The break leaves only the inner loop; the outer condition then finds the element at the new
  // point and stops.
  for (int y = b.Top; FForm.ControlAtPos(at) != &element && y < b.Bottom; ++y)
    for (int x = b.Left; x < b.Right; ++x)
      if (FForm.ControlAtPos({x, y}) == &element) {
        at = {x, y};
        break;
      }
  if (FForm.ControlAtPos(at) != &element) return;
  // As a click of the mouse: through the view, so the program's clock is
  // brought up to date first.
  const TRect area = FForm.im_ch->BoundsRect();
  FBoard.Click({at.X - area.Left, at.Y - area.Top});
}

const TControl* TBoardKeyboard::Neighbour(const TControl& from, int key) const {
  const QPoint c = BoardRect(from).center();
  const TControl* best = nullptr;
  long long bestScore = 0;
  for (const TControl* e : FElements) {
    if (e == &from) continue;
    const QPoint d = BoardRect(*e).center() - c;
    int along = 0, across = 0;
    switch (key) {
      case Qt::Key_Left: along = -d.x(), across = d.y(); break;
      case Qt::Key_Right: along = d.x(), across = d.y(); break;
      case Qt::Key_Up: along = -d.y(), across = d.x(); break;
      case Qt::Key_Down: along = d.y(), across = d.x(); break;
      default: return nullptr;
    }
    // Elements level with the start or behind it are skipped. To the right, one 40 along and 10
    // off the line scores 40 + 30 = 70 and loses to one straight ahead at 60; on a tie the earlier
    // in FElements stays.
    if (along <= 0) continue;
    // Nearest along the way, with what lies off the line weighing more.
    const long long score = along + 3LL * std::abs(across);
    if (!best || score < bestScore) best = e, bestScore = score;
  }
  return best;
}

bool TBoardKeyboard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &FBoard) return false;
  switch (event->type()) {
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        if (!FCurrent && !FElements.empty())
          SetCurrent(reason == Qt::BacktabFocusReason ? FElements.back() : FElements.front());
        ShowFrame(true);
        // Sent even when the element is unchanged, as SetCurrent() stays silent then and the
        // return of focus would go unannounced.
        emit currentChanged(FCurrent);
      }
      return false;
    }
    case QEvent::MouseButtonPress:
      ShowFrame(false);
      return false;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
      if (FElements.empty()) return false;
      const TControl* next = nullptr;
      switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
          next = FCurrent ? Neighbour(*FCurrent, key->key()) : FElements.front();
          // With nothing further that way the element stays, and the key is still consumed.
          if (!next) next = FCurrent;
          break;
        case Qt::Key_Home: next = FElements.front(); break;
        case Qt::Key_End: next = FElements.back(); break;
        case Qt::Key_Space:
          if (FCurrent) Click(*FCurrent);
          ShowFrame(true);
          return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
          if (FCurrent) emit activated(FCurrent);
          ShowFrame(true);
          return true;
        default: return false;
      }
      SetCurrent(next);
      ShowFrame(true);
      return true;
    }
    default: return false;
  }
}

}  // namespace karvelin
