#pragma once
#include <QCoreApplication>
#include <QAccessibleWidget>
#include <vector>

namespace karvelin {

class TBoardKeyboard;
class TBoardView;
class TControl;
class TElementAccessible;
class TForm1;

// The circuit sheet as a screen reader sees it: a picture whose children are
// the sheet's elements, in the keyboard's order, the one the keyboard is at
// holding the focus. Installed for the board view by Install().
class TBoardAccessible : public QAccessibleWidget {
  Q_DECLARE_TR_FUNCTIONS(karvelin::TBoardAccessible)

 public:
  TBoardAccessible(TBoardView& board, TForm1& form, TBoardKeyboard& keyboard);
  ~TBoardAccessible() override;

  // Makes the board view known to Qt's accessibility with this interface.
  static void Install(TBoardView& board, TForm1& form, TBoardKeyboard& keyboard);
  // Tells a screen reader that the keyboard moved to an element. (States are
  // read when asked for: the interfaces hold none of their own.)
  static void NotifyFocus(TBoardView& board, const TControl* element);

  TBoardView& Board() const { return FBoard; }
  TForm1& Form() const { return FForm; }
  TBoardKeyboard& Keyboard() const { return FKeyboard; }
  int IndexOf(const TControl& element) const;

  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

 private:
  TBoardView& FBoard;
  TForm1& FForm;
  TBoardKeyboard& FKeyboard;
  // Made when first asked for, registered with Qt, which owns them.
  mutable std::vector<QAccessible::Id> FChildren;
};

}  // namespace karvelin
