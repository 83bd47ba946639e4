/*
 * Presents the board view to assistive tools as one picture, with the keyboard's elements as its
 * children. A child's number is its position in FKeyboard.Elements(), and counting, lookup, hit
 * testing and focus all use that one order. child() makes an element's interface on first request
 * and keeps its Qt id, so later requests get the same object. NotifyFocus() works the other way
 * and sends Qt a focus event carrying that same number.
 */
#include "TBoardAccessible.h"

#include <algorithm>

#include "TBoardKeyboard.h"
#include "TBoardView.h"
#include "TElementAccessible.h"

namespace karvelin {

TBoardAccessible::TBoardAccessible(TBoardView& board, TForm1& form, TBoardKeyboard& keyboard)
    : QAccessibleWidget(&board, QAccessible::Graphic), FBoard(board), FForm(form), FKeyboard(keyboard) {}

TBoardAccessible::~TBoardAccessible() {
  // An id of 0 marks an element nobody asked for, so there is nothing to delete.
  for (QAccessible::Id id : FChildren)
    if (id) QAccessible::deleteAccessibleInterface(id);
}

void TBoardAccessible::Install(TBoardView& board, TForm1& form, TBoardKeyboard& keyboard) {
  QAccessible::registerAccessibleInterface(new TBoardAccessible(board, form, keyboard));
}

void TBoardAccessible::NotifyFocus(TBoardView& board, const TControl* element) {
  if (!element || !QAccessible::isActive() || !board.hasFocus()) return;
  auto* self = dynamic_cast<TBoardAccessible*>(QAccessible::queryAccessibleInterface(&board));
  if (!self) return;
  QAccessibleEvent event(&board, QAccessible::Focus);
  // An element outside the list gives -1, which Qt reads as the board itself.
  event.setChild(self->IndexOf(*element));
  QAccessible::updateAccessibility(&event);
}

int TBoardAccessible::IndexOf(const TControl& element) const {
  const auto& all = FKeyboard.Elements();
  const auto it = std::find(all.begin(), all.end(), &element);
  return it == all.end() ? -1 : int(it - all.begin());
}

int TBoardAccessible::childCount() const { return int(FKeyboard.Elements().size()); }

QAccessibleInterface* TBoardAccessible::child(int index) const {
  const auto& all = FKeyboard.Elements();
  if (index < 0 || index >= int(all.size())) return nullptr;
  // Sized before the reference below is taken, since growing the vector could move its slots.
  FChildren.resize(all.size(), 0);
  QAccessible::Id& id = FChildren[std::size_t(index)];
  if (!id)
    id = QAccessible::registerAccessibleInterface(
        new TElementAccessible(const_cast<TBoardAccessible&>(*this), *all[std::size_t(index)]));
  return QAccessible::accessibleInterface(id);
}

int TBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* element = dynamic_cast<const TElementAccessible*>(child);
  return element ? IndexOf(element->Element()) : -1;
}

QAccessibleInterface* TBoardAccessible::childAt(int x, int y) const {
  // rect() is in screen coordinates, as x and y are. Where elements overlap, the earlier one in
  // keyboard order wins.
  for (int i = 0; i < childCount(); ++i)
    if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
  return nullptr;
}

QAccessibleInterface* TBoardAccessible::focusChild() const {
  if (!FBoard.hasFocus() || !FKeyboard.Current()) return nullptr;
  return child(IndexOf(*FKeyboard.Current()));
}

QString TBoardAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return tr("Circuit sheet");
    case QAccessible::Description:
      return tr("The relays, contacts, lamps and pictures of the circuit; arrow keys move between them, "
                            "Space clicks one, Enter shows its details.");
    default: return QAccessibleWidget::text(t);
  }
}

}  // namespace karvelin
