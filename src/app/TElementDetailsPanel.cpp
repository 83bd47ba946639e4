#include "TElementDetailsPanel.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "TBoardKeyboard.h"
#include "TChangeNotifier.h"
#include "TElementTips.h"
#include "TMainWindow.h"
#include "TProgram.h"
#include "TWorkspace.h"
#include "Unit1.h"

namespace karvelin {

TElementDetailsPanel::TElementDetailsPanel(TWorkspace& workspace, QWidget* parent)
    : QWidget(parent), FWorkspace(workspace),
      FTips(new TElementTips(workspace.Program().Form1(), workspace.Program().MainWindow().Board(), this)),
      FNotifier(new TChangeNotifier(this)), FText(new QTextBrowser) {
  setObjectName("ElementDetailsPanel");
  FText->setObjectName("ElementDetailsText");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(FText);
  connect(FTips, &TElementTips::elementClicked, this, [this](const TComponent* c) {
    if (c) Select(c);
  });
  connect(FTips, &TElementTips::elementActivated, this, [this](const TComponent* c) {
    Select(c);
    emit activated();
  });
  // Enter on an element of the sheet, as a double click on it.
  connect(&workspace.Program().MainWindow().Keyboard(), &TBoardKeyboard::activated, this, [this](const TControl* c) {
    Select(c);
    emit activated();
  });
  connect(FNotifier, &TChangeNotifier::changed, this, &TElementDetailsPanel::Refresh);
  FTold = workspace.Program().Form1().Changes().Subscribe(*FNotifier);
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
  FCommands->insertWidget(FCommands->count() - 1, button);
  return button;
}

void TElementDetailsPanel::Select(const TComponent* element) {
  FSelected = element;
  emit selectionChanged(element);
  Refresh();
}

QString TElementDetailsPanel::Text() const { return FText->toPlainText(); }

void TElementDetailsPanel::Refresh() {
  if (!FSelected) {
    FText->setHtml(tr("<p>Click or double-click a relay, contact, lamp or picture on the sheet to see it "
                      "here.</p>"));
    return;
  }
  const int scroll = FText->verticalScrollBar()->value();
  FText->setHtml(TElementTips::Describe(FWorkspace.Program().Form1(), *FSelected, true));
  FText->verticalScrollBar()->setValue(scroll);
}

}  // namespace karvelin
