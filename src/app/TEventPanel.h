#pragma once
#include <QWidget>
#include <sstream>

#include "TChangeObserver.h"
#include "TSubscription.h"
#include "TEventLog.h"

class QCheckBox;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace karvelin {

class TForm1;
class TSessionContext;

// The event log as it happens, in words ("0:03.702 НПС: armature attracted")
// at the virtual time, with a filter by element. A click on a row selects
// the element on the sheet. The same rows are kept in karvelin-sim's CSV
// format, written by its own log, to be saved.
class TEventPanel : public QWidget, public TChangeObserver {
  Q_OBJECT
 public:
  explicit TEventPanel(TSessionContext& context, QWidget* parent = nullptr);
  ~TEventPanel() override;

  void Changed(const TComponent& component, std::string_view property, const TPropValue& value) override;

  // The session's log as karvelin-sim writes it: the header, then the rows.
  std::string Csv() const;
  bool SaveCsv(const QString& file, QString& error) const;
  // Asks for a file and saves the log there.
  void SaveAs();
  // A change in words, as the panel shows it.
  static QString Describe(const TComponent& component, std::string_view property, const std::string& value);
  // Virtual time as the panel shows it: m:ss.mmm.
  static QString TimeText(std::int64_t ms);
  // An element as the list names it: as the sheet does, never by the
  // identifier the log keeps.
  QString Shown(const TComponent& component) const;

 signals:
  void elementChosen(const TComponent* component);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyFilter();
  void RowClicked(QTreeWidgetItem* item);
  // Keeps the newest row in sight, without laying the list out per row.
  void FollowEnd();

  TSessionContext& FContext;
  TForm1& FForm;
  std::ostringstream FRows;
  TEventLog FLog;
  // Whether a row is hidden by the element chosen and by "every change".
  bool Hidden(const QTreeWidgetItem& item) const;
  // What a trainee follows: relays, contacts, controls and lamps; not the
  // timers, captions, picture numbers and the drawn wires' feed.
  static bool ForTrainee(const TComponent& component, std::string_view property);
  QComboBox* FFilter = nullptr;
  QCheckBox* FEveryChange = nullptr;
  QTreeWidget* FList = nullptr;
  bool FFollowPending = false;
  TSubscription FTold;
};

}  // namespace karvelin
