#pragma once
#include <QCoreApplication>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

namespace karvelin {

class TBoardAccessible;
class TControl;

// One element of the sheet (a relay, contact, lamp or picture) as a screen
// reader sees it: its name on the sheet, its state in words as the tooltip
// gives it, its place on the screen, and a press that clicks it.
class TElementAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TElementAccessible(TBoardAccessible& board, const TControl& element);

  const TControl& Element() const { return FElement; }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  TBoardAccessible& FBoard;
  const TControl& FElement;
};

}  // namespace karvelin
