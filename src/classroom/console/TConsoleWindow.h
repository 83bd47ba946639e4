#pragma once
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "TClassMessage.h"
#include "TClassRecord.h"

class QLabel;
class QTimer;
class QTabWidget;
class QTableWidget;
class QTextBrowser;

namespace karvelin {

class TClassConsole;
class TScenarioRunner;
class TStationSheet;

// The instructor's console: the class's stations at a glance, their sheets,
// the exercises, faults and messages sent to them, and the class's results.
class TConsoleWindow : public QMainWindow {
  Q_OBJECT
 public:
  TConsoleWindow(TClassConsole& console, TClassRecord& record, QString exercises, QWidget* parent = nullptr);
  ~TConsoleWindow() override;

  // The station rows' column of a station, for tests; -1 when not listed.
  int RowOf(const std::string& station) const;
  QTableWidget* StationTable() const { return FStations; }
  QTableWidget* ResultTable() const { return FResults; }
  // The report of the attempt chosen in the result table.
  QTextBrowser* ResultReport() const { return FReport; }
  void OpenSheet(const std::string& station);
  void ShowResults();
  // Sends an exercise file to the chosen stations (all of them: to the
  // class), opened with the centre's key if it is sealed; false with `error`
  // when it cannot be read or opened, is not a good exercise, or nothing
  // could be sent.
  bool PushExercise(const QString& file, bool toAll, QString& error);

 private:
  void StationChanged(const std::string& station);
  void FillRow(int row, const std::string& station);
  void RefreshElapsed();
  void RefreshElapsed(int row, const std::string& station, qint64 now);
  void RefreshResults();
  void AddResultRow(const TClassRecord::TAttempt& attempt);
  // The chosen attempt's report: its namings, readings and faults changed.
  void ShowReport();
  void RefreshFigures();
  QStringList Chosen() const;
  bool SendToChosen(const TClassMessage& command);
  // A window of the console's own: its circuit's elements and faults, its
  // catalog that exercises are read against.
  TScenarioRunner& Catalogue();
  void AskPush();
  void AskFault();
  void AskMessage();
  void Export(bool xapi);
  void Note(const QString& text);

 public:
  // Where the record's xAPI statements say the trainees' accounts are.
  QString HomePage = QStringLiteral("https://karvelin.invalid");

 private:

  TClassConsole& FConsole;
  TClassRecord& FRecord;
  QString FExercises;
  QTableWidget* FStations = nullptr;
  QTableWidget* FResults = nullptr;
  QTableWidget* FFigures = nullptr;
  QTextBrowser* FReport = nullptr;
  QVector<TClassRecord::TAttempt> FShown;  // the result table's rows
  QTabWidget* FTabs = nullptr;
  QLabel* FNote = nullptr;
  std::map<std::string, QPointer<TStationSheet>> FSheets;
  std::unique_ptr<TScenarioRunner> FCatalogue;
  std::map<std::string, int> FRows;  // the station rows, by station
  QTimer* FFiguresDue = nullptr;     // the figures, once a burst of results is in
};

}  // namespace karvelin
