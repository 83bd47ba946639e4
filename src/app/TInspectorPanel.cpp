/*
 * Shows the description of one selected element and builds it again whenever the workspace reports
 * a change. Clicks, double clicks and outside callers all go through Select(), and Refresh() then
 * renders the text from the form's present state. The selection is a plain pointer, so the element
 * has to outlive it.
 */
#include "TInspectorPanel.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "TChangeNotifier.h"
#include "TInspector.h"
#include "TMainWindow.h"
#include "TProgram.h"
#include "TWorkspace.h"
#include "Unit1.h"

namespace karvelin {

TInspectorPanel::TInspectorPanel(TWorkspace& workspace, QWidget* parent)
    : QWidget(parent), FWorkspace(workspace),
      FInspector(new TInspector(workspace.Program().Form1(), workspace.Program().MainWindow().Board(), this)),
      FNotifier(new TChangeNotifier(this)), FText(new QTextBrowser) {
  setObjectName("InspectorPanel");
  FText->setObjectName("InspectorText");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(FText);
  connect(FInspector, &TInspector::elementClicked, this, [this](const TComponent* c) {
    // A click that reports null keeps the current selection, whereas a null handed to Select()
    // brings the hint back.
    if (c) Select(c);
  });
  connect(FInspector, &TInspector::elementActivated, this, [this](const TComponent* c) {
    Select(c);
    emit activated();
  });
  connect(FNotifier, &TChangeNotifier::changed, this, &TInspectorPanel::Refresh);
  FWorkspace.Changes().Add(FNotifier);
  Refresh();
}

// The notifier is a child object, deleted only after this body has run, so it leaves the
// workspace's list while still alive.
TInspectorPanel::~TInspectorPanel() { FWorkspace.Changes().Remove(FNotifier); }

void TInspectorPanel::Select(const TComponent* element) {
  FSelected = element;
  Refresh();
}

QString TInspectorPanel::Text() const { return FText->toPlainText(); }

void TInspectorPanel::Refresh() {
  if (!FSelected) {
    FText->setHtml(tr("<p>Click or double-click a relay, contact, lamp or picture on the sheet to see it "
                      "here.</p>"));
    return;
  }
  // Setting new HTML moves the view to the top, so the reader's place is saved and put back.
  const int scroll = FText->verticalScrollBar()->value();
  FText->setHtml(TInspector::Describe(FWorkspace.Program().Form1(), *FSelected, true));
  FText->verticalScrollBar()->setValue(scroll);
}

}  // namespace karvelin
