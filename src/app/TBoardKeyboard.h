#pragma once
#include <QObject>
#include <QRect>
#include <vector>

namespace karvelin {

class TBoardView;
class TControl;
class TForm1;

// The sheet from the keyboard: Tab brings the focus onto the sheet's
// elements (relays, contacts, lamps, pictures), the arrow keys move it to the
// nearest element that way, Home and End to the first and last, Space clicks
// the element as the mouse does, Enter asks for its details. The element is
// framed on the sheet while the keyboard leads; a click of the mouse takes
// the frame away until a key is pressed again.
class TBoardKeyboard : public QObject {
  Q_OBJECT
 public:
  TBoardKeyboard(TForm1& form, TBoardView& board, QObject* parent = nullptr);

  // The elements in their order on the sheet: top to bottom, in each band of
  // the sheet left to right.
  const std::vector<const TControl*>& Elements() const { return FElements; }
  // The element the keyboard is at, or null.
  const TControl* Current() const { return FCurrent; }
  void SetCurrent(const TControl* element);
  // The element's rectangle on the board (board pixels).
  QRect BoardRect(const TControl& element) const;
  // Clicks the element as a click of the mouse on it would.
  void Click(const TControl& element);
  // The neighbour of `from` in a direction (Qt::Key_Left ... Qt::Key_Down), or null.
  const TControl* Neighbour(const TControl& from, int key) const;

 signals:
  // The keyboard moved to an element (for a screen reader, and to scroll it into view).
  void currentChanged(const karvelin::TControl* element);
  // Enter on an element: its details asked for.
  void activated(const karvelin::TControl* element);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowFrame(bool shown);

  TForm1& FForm;
  TBoardView& FBoard;
  std::vector<const TControl*> FElements;
  const TControl* FCurrent = nullptr;
  bool FFramed = false;
};

}  // namespace karvelin
