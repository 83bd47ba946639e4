#pragma once
#include <QWidget>

class QTextBrowser;

namespace karvelin {

class TChangeNotifier;
class TComponent;
class TInspector;
class TWorkspace;

// The inspector: the selected element (clicked or double-clicked on the
// sheet, or chosen in the event log) told about in full and kept up to date
// as the circuit runs. Its inspector also gives the sheet its tooltips.
class TInspectorPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TInspectorPanel(TWorkspace& workspace, QWidget* parent = nullptr);
  ~TInspectorPanel() override;

  void Select(const TComponent* element);
  const TComponent* Selected() const { return FSelected; }
  QString Text() const;
  TInspector& Inspector() const { return *FInspector; }

 signals:
  // A double click on an element: the panel wants to be seen.
  void activated();

 private:
  void Refresh();

  TWorkspace& FWorkspace;
  TInspector* FInspector;
  TChangeNotifier* FNotifier;
  QTextBrowser* FText;
  const TComponent* FSelected = nullptr;
};

}  // namespace karvelin
