#pragma once
#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QTableWidget;

namespace karvelin {

class TCircuit;

// The instructor's panel: every element the circuit can fail, each with a
// chooser of exactly the faults the circuit takes on it, and "repair all". Faults are set and repaired
// with the scenario commands `fault NAME KIND`, `repair NAME` and
// `repair all`, through `run`, which returns what went wrong or nothing.
// The panel is the instructor's: nothing on the sheet shows a fault. Its
// rows are made when it is first shown (or its table first asked for): the
// program starts with the panel closed, and a row a fault chooser is dear.
// It lives no longer than the circuit it is given.
class TInstructorPanel : public QWidget {
  Q_OBJECT
 public:
  using TRun = std::function<std::string(const std::string& command)>;
  TInstructorPanel(const TCircuit& circuit, TRun run, QWidget* parent = nullptr);

  QTableWidget& Table() {
    FillRows();
    return *FTable;
  }
  // The faults an element can have, as scripts name them.
  static QStringList KindsFor(const std::string& element, const TCircuit& circuit);
  // Sets (or, with an empty kind, repairs) a fault; false with the reason shown.
  bool SetFault(const QString& element, const QString& kind);
  void RepairAll();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillRows();

  const TCircuit& FCircuit;
  TRun FRun;
  QTableWidget* FTable = nullptr;
  QLabel* FMessage = nullptr;
};

}  // namespace karvelin
