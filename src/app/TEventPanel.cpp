/*
 * Keeps two records of each logged change: a CSV row in FRows, written by FLog, and a worded row
 * in the list. Changed is the way in for both, and FLog decides whether a change is logged at all.
 * The filter and the "every change" box only hide or show list rows, so the CSV holds the whole
 * session whatever is in sight. A click on a row goes the other way, from the component stored in
 * it to the form and the session's selection.
 */
#include "TEventPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "Kont.h"
#include "ReleSE.h"
#include "TCircuitWords.h"
#include "TPointNames.h"
#include "TTimer.h"
#include "TUserFile.h"
#include "TRealTimeDriver.h"
#include "TSelection.h"
#include "TSessionContext.h"
#include "Unit1.h"

namespace karvelin {

namespace {

// Data kept in column 0 of a row: the element's identifier for the filter, the component's address
// for a click, and whether the row shows without "every change".
enum { cElementRole = Qt::UserRole, cComponentRole, cForTraineeRole };

}  // namespace

TEventPanel::TEventPanel(TSessionContext& context, QWidget* parent)
    : QWidget(parent), FContext(context), FForm(context.Form), FLog(FRows, FForm, context.Scheduler) {
  setObjectName("EventPanel");
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  FFilter = new QComboBox;
  FFilter->setObjectName("EventFilter");
  // Item 0 carries no data and means no filter; Changed appends the others as elements first turn
  // up in the log.
  FFilter->addItem(tr("All elements"));
  FFilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* filterLabel = new QLabel(tr("&Element:"));
  filterLabel->setBuddy(FFilter);
  FEveryChange = new QCheckBox(tr("Every &change"));
  FEveryChange->setObjectName("EventEveryChange");
  FEveryChange->setToolTip(tr("Also the timers, captions, picture numbers and the wires drawn fed"));
  auto* save = new QPushButton(tr("Save as CSV…"));
  save->setObjectName("EventSave");
  bar->addWidget(filterLabel);
  bar->addWidget(FFilter);
  bar->addWidget(FEveryChange);
  bar->addStretch(1);
  bar->addWidget(save);
  layout->addLayout(bar);

  FList = new QTreeWidget;
  FList->setObjectName("EventList");
  FList->setRootIsDecorated(false);
  FList->setUniformRowHeights(true);
  FList->setHeaderLabels({tr("Time"), tr("Element"), tr("Event")});
  // Widths fitted once to the longest time and element name: fitting them to
  // the rows would lay the whole list out again at every event.
  const QFontMetrics metrics(FList->font());
  const int margin = 3 * metrics.horizontalAdvance(QLatin1Char('0'));
  int nameWidth = metrics.horizontalAdvance(tr("Element"));
  for (int i = 0; i < FForm.ComponentCount(); ++i)
    nameWidth = std::max(nameWidth, metrics.horizontalAdvance(Shown(*FForm.Components(i))));
  FList->header()->setSectionResizeMode(QHeaderView::Interactive);
  FList->header()->resizeSection(0, metrics.horizontalAdvance(QStringLiteral("000:00.000")) + margin);
  FList->header()->resizeSection(1, nameWidth + margin);
  FList->header()->setStretchLastSection(true);
  layout->addWidget(FList, 1);

  connect(FFilter, &QComboBox::currentIndexChanged, this, &TEventPanel::ApplyFilter);
  connect(FEveryChange, &QCheckBox::toggled, this, &TEventPanel::ApplyFilter);
  connect(FList, &QTreeWidget::itemClicked, this, &TEventPanel::RowClicked);
  connect(save, &QPushButton::clicked, this, &TEventPanel::SaveAs);
  // Subscribed last, because Changed writes to the list and the filter, which must exist by then.
  FTold = FForm.Changes().Subscribe(*this);
}

TEventPanel::~TEventPanel() = default;

// Minutes are not carried into hours, while seconds and milliseconds are padded with zeros: 125045
// gives 2, then 125 % 60 = 5, then 45, so "2:05.045"; 3600000 gives "60:00.000".
QString TEventPanel::TimeText(std::int64_t ms) {
  return QStringLiteral("%1:%2.%3")
      .arg(ms / 60000)
      .arg(ms / 1000 % 60, 2, 10, QChar('0'))
      .arg(ms % 1000, 3, 10, QChar('0'));
}

QString TEventPanel::Shown(const TComponent& component) const {
  // The sheet's designation; a box of the window by what it stands for ("the
  // box «8-22СП»"); a switch group by its caption; the speed slider by name.
  const QString name = QString::fromStdString(component.Name());
  const QString shown = TCircuitWords::Faulty(component.Name(), &FForm.Circuit());
  // An answer equal to the identifier counts as no designation, and only then are the caption and
  // the slider tried. What passes all three is shown by its identifier.
  if (shown != name) return shown;
  if (const auto* group = dynamic_cast<const TRadioGroup*>(&component); group && !group->Caption().empty())
    return QString::fromStdString(group->Caption());
  if (&component == FForm.tb_speed) return tr("speed");
  return shown;
}

// Works on the value's text as the log writes it, so a boolean is compared with "true" and a
// number with its digits. A property not listed falls through to "name = value" at the end.
QString TEventPanel::Describe(const TComponent& component, std::string_view property, const std::string& value) {
  const QString v = QString::fromStdString(value);
  const bool on = value == "true";
  if (property == "Bsost") return on ? tr("coil fed") : tr("coil not fed");
  if (property == "FLit") return on ? tr("drawn fed") : tr("drawn not fed");
  if (property == "neutral") return value == "up" ? tr("armature attracted") : tr("armature released");
  // The polar armature: polarity 1 drives it to +15 (minus), 0 to -15 (plus).
  if (property == "polar") return value == "15" ? tr("polar armature at minus") : tr("polar armature at plus");
  if (property == "FPolar") return value == "1" ? tr("polarity set to minus") : tr("polarity set to plus");
  if (property == "FSost") {
    if (value == "0") return tr("blade between the sides");
    return value == "1" ? tr("front side closed") : tr("back side closed");
  }
  if (property == "checked") return on ? tr("checked") : tr("unchecked");
  if (property == "enabled") return on ? tr("started") : tr("stopped");
  if (property == "frame") return value == "0" ? tr("dark") : tr("lit");
  if (property == "image") return tr("picture %1").arg(v);
  if (property == "interval") return tr("interval %1 ms").arg(v);
  if (property == "caption") return tr("caption \"%1\"").arg(v);
  if (property == "index") {
    if (const auto* group = dynamic_cast<const TRadioGroup*>(&component)) {
      const int i = v.toInt();
      // An index outside the items, such as -1 for no choice, falls to the plain "item" wording
      // below.
      if (i >= 0 && i < int(group->Items().size()))
        return tr("chosen \"%1\"").arg(QString::fromStdString(group->Items()[std::size_t(i)]));
    }
    return tr("item %1").arg(v);
  }
  // A string_view need not end in a null, so its length is passed along.
  return QString::fromUtf8(property.data(), qsizetype(property.size())) + QStringLiteral(" = ") + v;
}

void TEventPanel::Changed(const TComponent& component, std::string_view property, const TPropValue& value) {
  // FLog gives no answer here, so the write position tells whether it added a row: if it has not
  // moved, the change is not logged and the list must not show it either.
  const auto before = FRows.tellp();
  FLog.Changed(component, property, value);
  if (FRows.tellp() == before) return;  // not a row of the log
  // Shown as the sheet names it; the log and its CSV keep the identifier.
  const QString element = QString::fromStdString(component.Name());
  const QString shown = Shown(component);
  auto* item = new QTreeWidgetItem(
      {TimeText(FForm.CircuitTime()), shown,
       Describe(component, property, TEventLog::ValueText(value))});
  item->setData(0, cElementRole, element);
  // Stored as the address of the TComponent, and RowClicked casts back to that same type; storing
  // a derived pointer could give another address. The component has to live as long as its row.
  item->setData(0, cComponentRole, QVariant::fromValue(static_cast<const void*>(&component)));
  item->setData(0, cForTraineeRole, ForTrainee(component, property));
  // Looked up by identifier, so each element is offered once. Adding at the end leaves the current
  // choice alone.
  if (FFilter->findData(element) < 0) FFilter->addItem(shown, element);
  QScrollBar* scroll = FList->verticalScrollBar();
  // Read before the row is added, since the new row moves the maximum. A user who has scrolled up
  // to read is left there.
  const bool atEnd = scroll->value() == scroll->maximum();
  FList->addTopLevelItem(item);
  // Has to follow addTopLevelItem: setHidden has no effect on an item that is not in a tree.
  item->setHidden(Hidden(*item));
  if (atEnd) FollowEnd();
}

void TEventPanel::FollowEnd() {
  // Once per turn of the event loop, and only while the list is in sight:
  // a throw gives hundreds of rows a second, at speed 5 more.
  if (FFollowPending || !FList->isVisible()) return;
  // Further rows in the same turn find the flag set and return, so a burst of 50 rows costs one
  // scroll. With this as the timer's context the call is dropped if the panel is gone.
  FFollowPending = true;
  QTimer::singleShot(0, this, [this] {
    FFollowPending = false;
    FList->scrollToBottom();
  });
}

void TEventPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Makes up for the rows that came while the list was out of sight, when FollowEnd does nothing.
  FList->scrollToBottom();
}

// A timer's changes are left out whatever the property, so its "enabled" is hidden while a relay's
// "Bsost" shows.
bool TEventPanel::ForTrainee(const TComponent& component, std::string_view property) {
  if (dynamic_cast<const TTimer*>(&component)) return false;
  return property != "interval" && property != "caption" && property != "image" && property != "FLit";
}

// The two tests add up: choosing an element does not bring out its rows that need "every change".
bool TEventPanel::Hidden(const QTreeWidgetItem& item) const {
  if (!FEveryChange->isChecked() && !item.data(0, cForTraineeRole).toBool()) return true;
  return FFilter->currentIndex() > 0 && item.data(0, cElementRole) != FFilter->currentData();
}

// Rows are hidden and not removed, so a wider filter brings the old ones back. The pass covers the
// whole list, and its cost grows with the session.
void TEventPanel::ApplyFilter() {
  for (int i = 0; i < FList->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = FList->topLevelItem(i);
    item->setHidden(Hidden(*item));
  }
  FList->scrollToBottom();
}

void TEventPanel::RowClicked(QTreeWidgetItem* item) {
  const auto* component = static_cast<const TComponent*>(item->data(0, cComponentRole).value<const void*>());
  // Relays and contacts take the sheet's frame, as a click on them there.
  auto* control = const_cast<TComponent*>(component);
  // A null component fails both casts, so it reaches neither PKClick nor the selection, though
  // elementChosen is still emitted.
  if (dynamic_cast<TRel*>(control) || dynamic_cast<TKont*>(control)) {
    FContext.Driver.Sync();
    FForm.PKClick(control);
  }
  if (component) FContext.Selection.Select(component->Name());
  emit elementChosen(component);
}

// Before the first event this is the header line alone.
std::string TEventPanel::Csv() const { return std::string(TEventLog::Header) + '\n' + FRows.str(); }

bool TEventPanel::SaveCsv(const QString& file, QString& error) const { return TUserFile::Write(file, Csv(), error); }

void TEventPanel::SaveAs() {
  const QString file = TUserFile::AskSave(this, tr("Save the event log"), QStringLiteral("events.csv"),
                                          tr("CSV files (*.csv)"), QStringLiteral("csv"));
  QString error;
  // An empty name means no file was chosen and ends quietly; the warning comes only when the write
  // itself fails.
  if (!file.isEmpty() && !SaveCsv(file, error)) TUserFile::Warn(this, tr("Save the event log"), error);
}

}  // namespace karvelin
