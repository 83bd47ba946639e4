#pragma once
#include <QWidget>

#include "TSubscription.h"
#include "TWidgetRefresher.h"

class QLabel;

namespace karvelin {

class TCheckBox;
class TForm1;
class TRadioGroup;
class TSessionContext;

// Every input of the operator in one compact panel, with the circuit's
// captions: both track sections, both locking relays, the point switch, the
// control relay group, the button "22/24В", БДР and the speed. Each control
// is bound to the same model as its twin on the sheet: changing either moves
// the other, and the circuit sees one action.
class TOperatorPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TOperatorPanel(TSessionContext& context, QWidget* parent = nullptr);
  ~TOperatorPanel() override;

 private:
  QWidget* Box(TCheckBox& model, const QString& caption);
  QWidget* Choice(TRadioGroup& model);
  void BeforeInput();

  TSessionContext& FContext;
  TForm1& FForm;
  TWidgetRefresher FRefresher;
  TSubscription FTold;
};

}  // namespace karvelin
