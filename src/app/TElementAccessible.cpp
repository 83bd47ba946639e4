/*
 * Describes one sheet element to assistive tools and carries out their requests on it. It works
 * from references to the board's interface and the element, so position, zoom, focus and checked
 * state are worked out afresh at each query. Names and descriptions come from TElementTips,
 * geometry and the current element from the keyboard, and actions go back through the keyboard, as
 * key presses do.
 */
#include "TElementAccessible.h"

#include <QTextDocumentFragment>
#include <algorithm>
#include <QWidget>
#include <QWindow>

#include "Kont.h"
#include "ReleSE.h"
#include "TBoardAccessible.h"
#include "TBoardKeyboard.h"
#include "TBoardView.h"
#include "TElementTips.h"
#include "TGifAnimator.h"

namespace karvelin {

TElementAccessible::TElementAccessible(TBoardAccessible& board, const TControl& element)
    : FBoard(board), FElement(element) {}

// Reported without a check, so the element has to outlive this interface.
bool TElementAccessible::isValid() const { return true; }

QWindow* TElementAccessible::window() const { return FBoard.window(); }

QAccessibleInterface* TElementAccessible::parent() const { return &FBoard; }

QString TElementAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return TElementTips::Title(FElement);
    case QAccessible::Description:
      // The tooltip's words, line by line.
      return QTextDocumentFragment::fromHtml(TElementTips::Describe(FBoard.Form(), FElement, false))
          .toPlainText()
          .trimmed();
    default: return {};
  }
}

QRect TElementAccessible::rect() const {
  const TBoardView& view = FBoard.Board();
  const QRect r = FBoard.Keyboard().BoardRect(FElement);
  const double zoom = view.Zoom();
  // Board pixels are scaled, cut to whole numbers and then moved to the screen. At zoom 0.5 a 1 by
  // 9 element becomes 1 by 4, as the minimum of 1 keeps it from vanishing.
  const QRect shown(QPoint(int(r.left() * zoom), int(r.top() * zoom)),
                    QSize(std::max(1, int(r.width() * zoom)), std::max(1, int(r.height() * zoom))));
  return QRect(view.mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::Role TElementAccessible::role() const {
  // Relays and contacts are clicked to show them; lamps and pictures are looked at.
  if (dynamic_cast<const TRel*>(&FElement) || dynamic_cast<const TKont*>(&FElement)) return QAccessible::Button;
  return QAccessible::Graphic;
}

QAccessible::State TElementAccessible::state() const {
  QAccessible::State s;
  const TBoardView& view = FBoard.Board();
  s.focusable = true;
  s.focused = view.hasFocus() && FBoard.Keyboard().Current() == &FElement;
  if (const auto* relay = dynamic_cast<const TRel*>(&FElement)) {
    // Checked: the armature attracted (the relay up).
    s.checkable = true;
    s.checked = relay->NeutralAngle() == 0;
  } else if (const auto* lamp = dynamic_cast<const TGifAnimator*>(&FElement)) {
    // Checked: the lamp lit.
    s.checkable = true;
    s.checked = lamp->FrameIndex() > 0;
  }
  const QRect visible = view.visibleRegion().boundingRect();
  const QRect r = FBoard.Keyboard().BoardRect(FElement);
  const double zoom = view.Zoom();
  // Both rectangles are in the view's own coordinates; the extra pixel makes up for the fractions
  // cut off.
  s.offscreen = !visible.intersects(QRect(int(r.left() * zoom), int(r.top() * zoom), int(r.width() * zoom) + 1,
                                          int(r.height() * zoom) + 1));
  s.invisible = !view.isVisible();
  return s;
}

void* TElementAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters with a void pointer: the caller takes it for the action interface, whose part
  // of this object may start at another address.
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList TElementAccessible::actionNames() const {
  return {pressAction(), setFocusAction()};
}

void TElementAccessible::doAction(const QString& actionName) {
  TBoardKeyboard& keyboard = FBoard.Keyboard();
  if (actionName == pressAction()) {
    keyboard.Click(FElement);
  } else if (actionName == setFocusAction()) {
    // Focus comes first, because NotifyFocus() drops its event while the board lacks it.
    // OtherFocusReason is not among the reasons the keyboard's filter acts on, so no first element
    // is picked on the way.
    FBoard.Board().setFocus(Qt::OtherFocusReason);
    keyboard.SetCurrent(&FElement);
  }
}

QStringList TElementAccessible::keyBindingsForAction(const QString& actionName) const {
  if (actionName == pressAction()) return {QStringLiteral("Space")};
  return {};
}

}  // namespace karvelin
