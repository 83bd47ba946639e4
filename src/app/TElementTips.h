#pragma once
#include <QObject>
#include <QString>

namespace karvelin {

class TBoardView;
class TComponent;
class TControl;
class TForm1;

// Tells about the elements of the sheet: a tooltip when the pointer rests
// on a relay, contact, lamp or picture (its name, role and state), and the
// element under a click or a double click, for the element details panel. It
// watches the board view's events and takes none of them away.
class TElementTips : public QObject {
  Q_OBJECT
 public:
  TElementTips(TForm1& form, TBoardView& board, QObject* parent = nullptr);

  // The element told about at a point of the board (board
  // pixels), or null: the topmost relay, contact, lamp or picture there.
  const TControl* ElementAt(QPoint boardPoint) const;
  // Whether a control is one the tips tell about: a relay, contact, lamp or
  // picture on the sheet (not the sheet itself).
  static bool IsSheetElement(const TForm1& form, const TControl* c);
  // An element's name as the sheet gives it.
  static QString Title(const TComponent& element);
  // An element in words, as rich text: name, role, state, for a contact its
  // relay; `full` adds the reason in full and the terms of its circuit.
  static QString Describe(const TForm1& form, const TComponent& element, bool full);

 signals:
  void elementClicked(const karvelin::TComponent* element);
  void elementActivated(const karvelin::TComponent* element);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPoint BoardPoint(QPointF widgetPoint) const;

  TForm1& FForm;
  TBoardView& FBoard;
};

}  // namespace karvelin
