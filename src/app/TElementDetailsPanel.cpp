/*
 * Shows the selected element in full and turns clicks, double clicks and Enter on the board into a
 * change of the session's selection. Control runs in a ring: an input sets the selection by name,
 * the selection's callback emits selectionChanged and calls Refresh, and Refresh looks the element
 * up again and rewrites the text. A change in the circuit reaches the same Refresh through the
 * notifier.
 */
#include "TElementDetailsPanel.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "TBoardKeyboard.h"
#include "TChangeNotifier.h"
#include "TElementTips.h"
#include "TMainWindow.h"
#include "TSelection.h"
#include "TSessionContext.h"
#include "Unit1.h"

namespace karvelin {

TElementDetailsPanel::TElementDetailsPanel(TSessionContext& context, QWidget* parent)
    : QWidget(parent), FContext(context), FTips(new TElementTips(context.Form, context.Window.Board(), this)),
      FNotifier(new TChangeNotifier(this)), FText(new QTextBrowser) {
  setObjectName("ElementDetailsPanel");
  FText->setObjectName("ElementDetailsText");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(FText);
  // A click beside the elements arrives as null and leaves the selection as it was.
  connect(FTips, &TElementTips::elementClicked, this, [this](const TComponent* c) {
    if (c) Select(c);
  });
  connect(FTips, &TElementTips::elementActivated, this, [this](const TComponent* c) {
    Select(c);
    emit activated();
  });
  // Enter on an element of the sheet, as a double click on it.
  connect(&context.Window.Keyboard(), &TBoardKeyboard::activated, this, [this](const TControl* c) {
    Select(c);
    emit activated();
  });
  connect(FNotifier, &TChangeNotifier::changed, this, &TElementDetailsPanel::Refresh);
  FTold = context.Form.Changes().Subscribe(*FNotifier);
  FSelectionTold = context.Selection.Subscribe([this] {
    emit selectionChanged(Selected());
    Refresh();
  });
  for (QAction* command : context.ElementCommands) AddCommand(command);
  Refresh();
}

TElementDetailsPanel::~TElementDetailsPanel() = default;

QToolButton* TElementDetailsPanel::AddCommand(QAction* action) {
  if (!FCommands) {
    FCommands = new QHBoxLayout;
    FCommands->addStretch();
    static_cast<QVBoxLayout*>(layout())->addLayout(FCommands);
  }
  auto* button = new QToolButton;
  button->setDefaultAction(action);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Keeps the stretch last and the buttons in the order added: with one button present count() is
  // 2, so the next goes in at index 1, to its right.
  FCommands->insertWidget(FCommands->count() - 1, button);
  return button;
}

// Null clears the selection, which is then held as an empty name.
void TElementDetailsPanel::Select(const TComponent* element) {
  FContext.Selection.Select(element ? element->Name() : std::string());
}

const TComponent* TElementDetailsPanel::Selected() const {
  const std::string& name = FContext.Selection.Element();
  return name.empty() ? nullptr : FContext.Form.FindComponent(name);
}

QString TElementDetailsPanel::Text() const { return FText->toPlainText(); }

void TElementDetailsPanel::Refresh() {
  const TComponent* selected = Selected();
  if (!selected) {
    FText->setHtml(tr("<p>Click or double-click a relay, contact, lamp or picture on the sheet to see it "
                      "here.</p>"));
    return;
  }
  // setHtml takes the view back to the top, so without this a reader would lose the place at every
  // change of the circuit; setValue clamps the old position if the new text is shorter.
  const int scroll = FText->verticalScrollBar()->value();
  FText->setHtml(TElementTips::Describe(FContext.Form, *selected, true));
  FText->verticalScrollBar()->setValue(scroll);
}

}  // namespace karvelin
