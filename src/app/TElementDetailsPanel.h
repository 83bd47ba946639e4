#pragma once
#include <QWidget>

#include "TSubscription.h"

class QAction;
class QHBoxLayout;
class QTextBrowser;
class QToolButton;

namespace karvelin {

class TChangeNotifier;
class TComponent;
class TElementTips;
class TSessionContext;

// Element details: the selected element (clicked or double-clicked on the
// sheet, or chosen in the event log) told about in full and kept up to date
// as the circuit runs, with the session's commands on it as buttons. Its
// tips also give the sheet its tooltips.
class TElementDetailsPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TElementDetailsPanel(TSessionContext& context, QWidget* parent = nullptr);
  ~TElementDetailsPanel() override;

  // The selection is the session's (TSelection): the bench and the event
  // log choose elements too.
  void Select(const TComponent* element);
  const TComponent* Selected() const;
  QString Text() const;
  TElementTips& Tips() const { return *FTips; }
  // A command on the selected element, as a button under the details; the
  // button follows the action (text, enabled, visible).
  QToolButton* AddCommand(QAction* action);

 signals:
  void selectionChanged(const karvelin::TComponent* element);
  // A double click on an element: the panel wants to be seen.
  void activated();

 private:
  void Refresh();

  TSessionContext& FContext;
  TElementTips* FTips;
  TChangeNotifier* FNotifier;
  QTextBrowser* FText;
  QHBoxLayout* FCommands = nullptr;
  TSubscription FTold;
  TSubscription FSelectionTold;
};

}  // namespace karvelin
