/*
 * Fills a table with the elements that can be faulty and turns each choice in it into a text
 * command. The circuit is only read here; changes go out through FRun, where an empty answer means
 * success and other text is shown in the message label.
 */
#include "TInstructorPanel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "TCircuit.h"
#include "TCircuitWords.h"

namespace karvelin {

// These script names are stored as the choosers' item data, so a choice can go into a command
// unchanged.
QStringList TInstructorPanel::KindsFor(const std::string& element, const TCircuit& circuit) {
  QStringList kinds;
  for (TFaultKind k : circuit.FaultKinds(element)) kinds << QString::fromLatin1(TCircuit::FaultName(k));
  return kinds;
}

TInstructorPanel::TInstructorPanel(const TCircuit& circuit, TRun run, QWidget* parent)
    : QWidget(parent), FCircuit(circuit), FRun(std::move(run)) {
  setObjectName("InstructorPanel");
  auto* layout = new QVBoxLayout(this);
  FMessage = new QLabel;
  FMessage->setWordWrap(true);
  FMessage->setObjectName("InstructorMessage");
  auto* repair = new QPushButton(tr("Repair all"));
  repair->setObjectName("RepairAll");
  connect(repair, &QPushButton::clicked, this, &TInstructorPanel::RepairAll);
  layout->addWidget(repair);

  FTable = new QTableWidget(0, 2);
  FTable->setObjectName("FaultTable");
  FTable->setHorizontalHeaderLabels({tr("Element"), tr("Fault")});
  FTable->verticalHeader()->hide();
  FTable->horizontalHeader()->setStretchLastSection(true);
  FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(FTable, 1);
  layout->addWidget(FMessage);
}

void TInstructorPanel::showEvent(QShowEvent* event) {
  FillRows();
  QWidget::showEvent(event);
}

// Runs on each showing and each Table() call, but returns at once when rows exist, so the choosers
// keep their state.
void TInstructorPanel::FillRows() {
  if (FTable->rowCount() > 0) return;
  const std::vector<std::string> names = FCircuit.FaultableElements();
  FTable->setRowCount(int(names.size()));
  for (int row = 0; row < int(names.size()); ++row) {
    const QString name = QString::fromStdString(names[std::size_t(row)]);
    // The element as the sheet names it; its own name goes into the command.
    auto* shown = new QTableWidgetItem(TCircuitWords::Faulty(names[std::size_t(row)], &FCircuit));
    shown->setData(Qt::UserRole, name);
    FTable->setItem(row, 0, shown);
    auto* chooser = new QComboBox;
    chooser->setObjectName("fault_" + name);
    // The empty data is what SetFault takes as a repair.
    chooser->addItem(tr("none"), QString());
    for (const QString& kind : KindsFor(names[std::size_t(row)], FCircuit))
      chooser->addItem(TCircuitWords::FaultKind(kind.toStdString()), kind);
    // Only a user's choice sends activated, even when it repeats the current item; setCurrentIndex
    // does not, so resetting a chooser from code sends no command.
    connect(chooser, &QComboBox::activated, this, [this, chooser, name] {
      if (!SetFault(name, chooser->currentData().toString())) {
        const QSignalBlocker block(chooser);
        chooser->setCurrentIndex(0);
      }
    });
    FTable->setCellWidget(row, 1, chooser);
  }
  FTable->resizeColumnToContents(0);
}

bool TInstructorPanel::SetFault(const QString& element, const QString& kind) {
  // For an element A, kind b gives "fault A b" and an empty kind gives "repair A".
  const std::string command = kind.isEmpty() ? "repair " + element.toStdString()
                                             : "fault " + element.toStdString() + ' ' + kind.toStdString();
  const std::string error = FRun(command);
  bool known = false;
  // The effect is looked up only if the command succeeded and the kind is known. Otherwise it
  // stays empty, and a successful repair thus clears the previous message.
  const TFaultKind set = TCircuit::FaultByName(kind.toStdString(), known);
  // Set, a fault that changes nothing on the sheet says so.
  const std::string effect = error.empty() && known
                                 ? TCircuitWords::Explainer(FCircuit).FaultEffect(element.toStdString(), set)
                                 : std::string();
  FMessage->setText(QString::fromStdString(error.empty() ? effect : error));
  return error.empty();
}

// After a failure the choosers are left as they are, since faults may remain; they return to
// "none" only when the command succeeded.
void TInstructorPanel::RepairAll() {
  const std::string error = FRun("repair all");
  FMessage->setText(QString::fromStdString(error));
  if (!error.empty()) return;
  for (int row = 0; row < FTable->rowCount(); ++row)
    if (auto* chooser = qobject_cast<QComboBox*>(FTable->cellWidget(row, 1))) {
      const QSignalBlocker block(chooser);
      chooser->setCurrentIndex(0);
    }
}

}  // namespace karvelin
