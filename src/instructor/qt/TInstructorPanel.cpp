#include "TInstructorPanel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "TElementCatalog.h"
#include "TScenarioCommand.h"

namespace karvelin {

namespace {

bool IsMotor(const std::string& name) { return name == "Dvigatel" || name == "Dvig2"; }

}  // namespace

QStringList TInstructorPanel::KindsFor(const std::string& element, const TElementCatalog& catalog) {
  if (element == "L1" || element == "L2") return {"broken"};
  const TElement* e = catalog.Find(element);
  if (!e) return {};
  switch (e->Kind) {
    case TElementKind::Contact: return {"front-open", "back-open", "front-welded", "back-welded"};
    case TElementKind::Relay: return IsMotor(element) ? QStringList{"obstructed"} : QStringList{"coil-open", "stuck"};
    case TElementKind::Lamp: return {"burnt-out"};
    default: return {};
  }
}

TInstructorPanel::TInstructorPanel(const TElementCatalog& catalog, TRun run, QWidget* parent)
    : QWidget(parent), FRun(std::move(run)) {
  setObjectName("InstructorPanel");
  auto* layout = new QVBoxLayout(this);
  FMessage = new QLabel;
  FMessage->setWordWrap(true);
  FMessage->setObjectName("InstructorMessage");
  const bool available = TScenarioCommand::Find("fault") != nullptr;
  if (!available) FMessage->setText(tr("This build of the circuit cannot set faults yet."));
  auto* repair = new QPushButton(tr("Repair all"));
  repair->setObjectName("RepairAll");
  repair->setEnabled(available);
  connect(repair, &QPushButton::clicked, this, &TInstructorPanel::RepairAll);
  layout->addWidget(repair);

  std::vector<std::string> names;
  for (const TElement& e : catalog.Elements())
    if (!KindsFor(std::string(e.Name), catalog).isEmpty()) names.emplace_back(e.Name);
  names.insert(names.end(), {"L1", "L2"});
  FTable = new QTableWidget(int(names.size()), 2);
  FTable->setObjectName("FaultTable");
  FTable->setHorizontalHeaderLabels({tr("Element"), tr("Fault")});
  FTable->verticalHeader()->hide();
  FTable->horizontalHeader()->setStretchLastSection(true);
  FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int row = 0; row < int(names.size()); ++row) {
    const QString name = QString::fromStdString(names[std::size_t(row)]);
    FTable->setItem(row, 0, new QTableWidgetItem(name));
    auto* chooser = new QComboBox;
    chooser->setObjectName("fault_" + name);
    chooser->addItem(tr("none"), QString());
    for (const QString& kind : KindsFor(names[std::size_t(row)], catalog)) chooser->addItem(kind, kind);
    chooser->setEnabled(available);
    connect(chooser, &QComboBox::activated, this, [this, chooser, name] {
      if (!SetFault(name, chooser->currentData().toString())) {
        const QSignalBlocker block(chooser);
        chooser->setCurrentIndex(0);
      }
    });
    FTable->setCellWidget(row, 1, chooser);
  }
  FTable->resizeColumnToContents(0);
  layout->addWidget(FTable, 1);
  layout->addWidget(FMessage);
}

bool TInstructorPanel::SetFault(const QString& element, const QString& kind) {
  const std::string command = kind.isEmpty() ? "repair " + element.toStdString()
                                             : "fault " + element.toStdString() + ' ' + kind.toStdString();
  const std::string error = FRun(command);
  FMessage->setText(QString::fromStdString(error));
  return error.empty();
}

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
