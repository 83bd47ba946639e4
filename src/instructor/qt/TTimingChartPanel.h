#pragma once
#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;
class QTimer;

namespace karvelin {

class TTimingChartView;
class TTimingRecorder;

// The timing chart dock's content: the rows to show (ticked and ordered by
// dragging in the list), the chart, its zoom, pan and follow buttons, the
// cursors' reading, and export as PNG and as a value change dump.
class TTimingChartPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TTimingChartPanel(const TTimingRecorder& recorder, QWidget* parent = nullptr);

  TTimingChartView& View() const { return *FView; }
  QListWidget& RowList() const { return *FRowList; }
  // Ticks exactly these rows (by label), in this order, above the others.
  void ChooseRows(const std::vector<std::string>& labels);
  bool ExportPng(const QString& path, QString& error) const;
  bool ExportVcd(const QString& path, QString& error) const;

  // The rows a throw is read by: every relay, motor and lamp the pass
  // commands, in the order it commands them (the circuit's table), a relay by
  // its armatures (by its coil when it has none of its own), a motor by its
  // running and its position.
  std::vector<std::string> DefaultRows() const;

 private:
  void RowsEdited();
  void AskExportPng();
  void AskExportVcd();

  const TTimingRecorder& FRecorder;
  TTimingChartView* FView = nullptr;
  QListWidget* FRowList = nullptr;
  QLabel* FReading = nullptr;
  QTimer* FRefresh = nullptr;
};

}  // namespace karvelin
