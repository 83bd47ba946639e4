/*
 * Lets the user pick a faulty element from a context menu or a list. Both display the name from
 * TPointNames but pass on the element's own name, Offer through its callback and Ask as its
 * result.
 */
#include "TNamingMenu.h"

#include <QContextMenuEvent>
#include <QInputDialog>
#include <QMenu>
#include <algorithm>
#include <utility>
#include <vector>

#include "TCircuit.h"
#include "TPointNames.h"
#include "Unit1.h"

namespace karvelin {

bool TNamingMenu::Offer(const QContextMenuEvent& event, const TForm1& form,
                        const std::function<bool(const std::string&)>& nameable,
                        const std::function<void(const std::string&)>& name) {
  // Turns the sheet position into a form position: with the image at (10, 30), a click at (5, 5)
  // looks at (15, 35).
  const TRect area = form.im_ch->BoundsRect();
  const TControl* c = form.ControlAtPos({event.pos().x() + area.Left, event.pos().y() + area.Top});
  if (!c || !nameable(c->Name())) return false;
  const std::string element = c->Name();
  QMenu menu;
  menu.addAction(tr("Name %1 as faulty").arg(QString::fromStdString(TPointNames::OfElement(element))),
                 [name, element] { name(element); });
  // Blocks until the menu closes. Dismissing it still returns true, because the click was dealt
  // with.
  menu.exec(event.globalPos());
  return true;
}

std::optional<std::string> TNamingMenu::Ask(QWidget* parent, const TForm1& form) {
  // Listed as the sheet names them; named by the element's own name.
  std::vector<std::pair<QString, std::string>> elements;
  for (const std::string& e : form.Circuit().FaultableElements())
    elements.emplace_back(QString::fromStdString(TPointNames::OfElement(e)), e);
  // Sorting comes before the names are copied, so an index in one list fits the other.
  std::sort(elements.begin(), elements.end());
  QStringList names;
  for (const auto& e : elements) names << e.first;
  bool ok = false;
  const QString shown = QInputDialog::getItem(parent, tr("Name faulty element"), tr("The element you find faulty:"),
                                              names, 0, false, &ok);
  // Cancelling can still return an item's text, so `ok` decides; an empty list gives no index.
  const qsizetype chosen = names.indexOf(shown);
  if (!ok || chosen < 0) return std::nullopt;
  return elements[std::size_t(chosen)].second;
}

}  // namespace karvelin
