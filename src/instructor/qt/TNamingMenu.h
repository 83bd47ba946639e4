#pragma once
#include <QCoreApplication>
#include <functional>
#include <optional>
#include <string>

class QContextMenuEvent;
class QWidget;

namespace karvelin {

class TForm1;

// The two ways of naming an element as faulty: the sheet's menu (a right
// click on an element the exercise takes a naming of offers "Name НПС as
// faulty"), and the list of every element that can be faulty, as the sheet
// names them.
class TNamingMenu {
  Q_DECLARE_TR_FUNCTIONS(karvelin::TNamingMenu)

 public:
  // Offers the menu for the element of `form` under the right click `event`
  // on its sheet, when `nameable` says it may be named; `name` names it if
  // chosen. True when the menu was shown (the event is dealt with).
  static bool Offer(const QContextMenuEvent& event, const TForm1& form,
                    const std::function<bool(const std::string&)>& nameable,
                    const std::function<void(const std::string&)>& name);
  // Asks which element is faulty, from the list; the element's own name, or
  // none when the user chose none.
  static std::optional<std::string> Ask(QWidget* parent, const TForm1& form);
};

}  // namespace karvelin
