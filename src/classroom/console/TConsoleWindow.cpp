/*
 * Shows the instructor the class's stations and recorded results, and sends commands to the
 * stations. News comes in through four callbacks set on the console: a station's state refills its
 * table row, a sheet message goes on to that station's open sheet, and a new result adds a row and
 * schedules the figures. Commands go the other way, mostly through SendToChosen, which addresses
 * the selected stations or the whole class. FRows maps station names to table rows and FShown
 * mirrors the result rows, so both must change together with their tables. The console and the
 * record are held by reference and must outlive the window.
 */
#include "TConsoleWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "TCircuit.h"
#include "TExerciseFile.h"
#include "TExerciseReport.h"
#include "TReportWords.h"
#include "TClassConsole.h"
#include "TClassRecord.h"
#include "TPointNames.h"
#include "TScenarioRunner.h"
#include "TStationSheet.h"

namespace karvelin {

namespace {

// The order is that of the header labels set in the constructor; a column added here needs its
// label at the same place there. ColCount stays last, as it gives the number of columns.
enum TColumn { ColStation, ColTrainee, ColConnected, ColExercise, ColPhase, ColElapsed, ColLamps, ColPoint, ColFaults,
               ColCount };

// A combo box that turns with the wheel only once it was clicked into, so
// a wheel over the dialog never changes a fault by accident.
class TSteadyCombo : public QComboBox {
 public:
  // A combo box by default also takes focus from the wheel, which would defeat the test in
  // wheelEvent; StrongFocus leaves clicking and tabbing.
  TSteadyCombo() { setFocusPolicy(Qt::StrongFocus); }

 protected:
  // An ignored event is passed on to the parent widget, so the wheel still reaches whatever lies
  // behind the box.
  void wheelEvent(QWheelEvent* e) override {
    if (hasFocus()) QComboBox::wheelEvent(e);
    else e->ignore();
  }
};

// Paints three lamps in a strip of 48 by 16 pixels, one 12-pixel disc in each 16-pixel cell. A
// lamp not named in the list is drawn dark grey, and a name that is none of the three changes
// nothing. For "green red" the first and third discs are coloured.
QIcon DrawLamps(const QStringList& lamps) {
  QPixmap p(3 * 16, 16);
  p.fill(Qt::transparent);
  QPainter painter(&p);
  painter.setRenderHint(QPainter::Antialiasing);
  const std::pair<const char*, QColor> all[] = {
      {"green", QColor(0, 170, 60)}, {"yellow", QColor(240, 200, 0)}, {"red", QColor(220, 30, 30)}};
  int x = 0;
  for (const auto& [name, colour] : all) {
    const bool lit = lamps.contains(QLatin1String(name));
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(lit ? colour : QColor(70, 70, 70));
    painter.drawEllipse(x + 2, 2, 12, 12);
    x += 16;
  }
  return QIcon(p);
}

// The eight pictures of three lamps, drawn once.
QIcon LampIcon(const QStringList& lamps) {
  // Kept between calls because FillRow asks for an icon at every change of a station; drawing
  // happens only for a key not met before.
  static std::map<QString, QIcon> drawn;
  const QString key = lamps.join(' ');
  auto it = drawn.find(key);
  if (it == drawn.end()) it = drawn.emplace(key, DrawLamps(lamps)).first;
  return it->second;
}

// The fault kinds in words, as the instructor reads them; the scripts'
// names go over the wire.
struct TKindText {
  TFaultKind Kind;
  const char* Text;
};
// The texts are marked under the context karvelin::TConsoleWindow, the one TConsoleWindow::tr
// looks in, and are translated when used. A new kind needs a row here: without it KindText shows
// the script name and ChangeText returns the recorded change unworded.
constexpr TKindText kKindTexts[] = {
    {TFaultKind::FrontOpen, QT_TRANSLATE_NOOP("karvelin::TConsoleWindow", "front contact open")},
    {TFaultKind::BackOpen, QT_TRANSLATE_NOOP("karvelin::TConsoleWindow", "back contact open")},
    {TFaultKind::FrontWelded, QT_TRANSLATE_NOOP("karvelin::TConsoleWindow", "front contact welded")},
    {TFaultKind::BackWelded, QT_TRANSLATE_NOOP("karvelin::TConsoleWindow", "back contact welded")},
    {TFaultKind::CoilOpen, QT_TRANSLATE_NOOP("karvelin::TConsoleWindow", "coil open")},
    {TFaultKind::Stuck, QT_TRANSLATE_NOOP("karvelin::TConsoleWindow", "armature stuck")},
    {TFaultKind::Obstructed, QT_TRANSLATE_NOOP("karvelin::TConsoleWindow", "obstructed: the point stops half-way")},
    {TFaultKind::Broken, QT_TRANSLATE_NOOP("karvelin::TConsoleWindow", "wire broken")},
    {TFaultKind::BurntOut, QT_TRANSLATE_NOOP("karvelin::TConsoleWindow", "lamp burnt out")},
    {TFaultKind::Loose, QT_TRANSLATE_NOOP("karvelin::TConsoleWindow", "terminal loose")},
};

// Looks the kind up in kKindTexts and falls back to the circuit's own name for it, so a kind
// without a text still shows something.
QString KindText(TFaultKind kind) {
  for (const TKindText& k : kKindTexts)
    if (k.Kind == kind) return TConsoleWindow::tr(k.Text);
  return QString::fromLatin1(TCircuit::FaultName(kind));
}

// A change of faults as a result records it ("fault SP_K1 front-open",
// "repair NPS_K1", "repair all"), in the sheet's words.
std::string ChangeText(const std::string& change) {
  // The number of words tells the two forms apart: "repair NPS_K1" has two, "fault SP_K1
  // front-open" has three. The third word is compared with the circuit's fault names to find the
  // kind. Text that fits neither form, or names a kind not in the table, is returned as it came.
  const QStringList words = QString::fromStdString(change).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.size() == 2 && words[0] == QLatin1String("repair"))
    return (words[1] == QLatin1String("all")
                ? TConsoleWindow::tr("every fault repaired")
                : TConsoleWindow::tr("%1 repaired").arg(QString::fromStdString(TPointNames::OfElement(words[1].toStdString()))))
        .toStdString();
  if (words.size() == 3 && words[0] == QLatin1String("fault"))
    for (const TKindText& k : kKindTexts)
      if (words[2] == QLatin1String(TCircuit::FaultName(k.Kind)))
        return TConsoleWindow::tr("%1: %2")
            .arg(QString::fromStdString(TPointNames::OfElement(words[1].toStdString())), KindText(k.Kind))
            .toStdString();
  return change;
}

// Minutes and two-digit seconds, cut down to whole seconds: 125900 ms gives "2:05". There is no
// hours part, so 3725000 ms gives "62:05", and a negative time shows as "0:00".
QString Clock(qint64 ms) {
  const qint64 s = std::max<qint64>(0, ms / 1000);
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

// The order matters: the tables are built first, then the callbacks are set, then the stations
// already known are entered, since StationChanged writes straight into the station table.
TConsoleWindow::TConsoleWindow(TClassConsole& console, TClassRecord& record, QString exercises, QWidget* parent)
    : QMainWindow(parent), FConsole(console), FRecord(record), FExercises(std::move(exercises)) {
  setObjectName("ConsoleWindow");
  setWindowTitle(tr("Karvelin class console: %1").arg(QString::fromStdString(console.Topics().Class())));

  FStations = new QTableWidget(0, ColCount);
  FStations->setObjectName("StationTable");
  FStations->setHorizontalHeaderLabels({tr("Station"), tr("Trainee"), tr("Connected"), tr("Exercise"),
                                        tr("State"), tr("Time"), tr("Lamps"), tr("Point"), tr("Faults changed")});
  FStations->verticalHeader()->hide();
  FStations->setSelectionBehavior(QAbstractItemView::SelectRows);
  FStations->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Must stay off: FRows remembers each station's row number, and a sort by the view would move
  // rows without updating it. StationChanged keeps the order by name itself.
  FStations->setSortingEnabled(false);
  FStations->horizontalHeader()->setSectionResizeMode(ColExercise, QHeaderView::Stretch);
  // The size of the strip DrawLamps paints, so the icon is shown unscaled.
  FStations->setIconSize(QSize(48, 16));
  connect(FStations, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    OpenSheet(FStations->item(row, ColStation)->text().toStdString());
  });

  FResults = new QTableWidget(0, 9);
  FResults->setObjectName("ResultTable");
  FResults->setHorizontalHeaderLabels({tr("Started"), tr("Trainee"), tr("Station"), tr("Exercise"), tr("Solved"),
                                       tr("Time"), tr("Actions"), tr("Meter readings"), tr("Mark")});
  FResults->verticalHeader()->hide();
  FResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FResults->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One attempt at a time, as the report beside the table has room for one and ShowReport reads a
  // single row.
  FResults->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(FResults, &QTableWidget::itemSelectionChanged, this, &TConsoleWindow::ShowReport);
  FReport = new QTextBrowser;
  FReport->setObjectName("ResultReport");
  FReport->setPlaceholderText(tr("Choose an attempt to see its namings, meter readings and the faults changed."));
  FResults->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
  FFigures = new QTableWidget(0, 5);
  FFigures->setObjectName("FigureTable");
  FFigures->setHorizontalHeaderLabels(
      {tr("Exercise"), tr("Attempts"), tr("Solved"), tr("Mean time"), tr("Mean mark")});
  FFigures->verticalHeader()->hide();
  FFigures->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FFigures->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  auto* resultsPage = new QWidget;
  auto* resultsLayout = new QVBoxLayout(resultsPage);
  // The report beside the table, as wide as the instructor drags it.
  auto* resultsRow = new QSplitter(Qt::Horizontal);
  resultsRow->setObjectName("ResultSplitter");
  resultsRow->addWidget(FResults);
  resultsRow->addWidget(FReport);
  resultsRow->setStretchFactor(0, 3);
  resultsRow->setStretchFactor(1, 2);
  resultsRow->setChildrenCollapsible(false);
  resultsLayout->addWidget(resultsRow, 3);
  resultsLayout->addWidget(new QLabel(tr("By exercise")));
  resultsLayout->addWidget(FFigures, 1);

  FTabs = new QTabWidget;
  FTabs->addTab(FStations, tr("Stations"));
  FTabs->addTab(resultsPage, tr("Results"));
  setCentralWidget(FTabs);

  auto* bar = addToolBar(tr("Class"));
  bar->setObjectName("ClassToolBar");
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar->addAction(tr("Open sheet"), this, [this] {
    // With nothing selected this opens no sheet, unlike the commands below, which then go to the
    // whole class.
    for (const QString& s : Chosen()) OpenSheet(s.toStdString());
  });
  bar->addAction(tr("Push exercise…"), this, &TConsoleWindow::AskPush);
  bar->addAction(tr("Set fault…"), this, &TConsoleWindow::AskFault);
  bar->addAction(tr("Repair all"), this, [this] { SendToChosen(TClassMessage("repair").Set("element", "all")); });
  bar->addSeparator();
  bar->addAction(tr("Freeze"), this, [this] { SendToChosen(TClassMessage("freeze")); });
  bar->addAction(tr("Resume"), this, [this] { SendToChosen(TClassMessage("resume")); });
  bar->addAction(tr("End exercise"), this, [this] { SendToChosen(TClassMessage("end")); });
  bar->addSeparator();
  bar->addAction(tr("Message…"), this, &TConsoleWindow::AskMessage);

  QMenu* file = menuBar()->addMenu(tr("&Class"));
  file->addAction(tr("Export results as CSV…"), this, [this] { Export(false); });
  file->addAction(tr("Export results as xAPI statements…"), this, [this] { Export(true); });
  file->addSeparator();
  file->addAction(tr("&Quit"), QKeySequence::Quit, qApp, &QApplication::quit);

  FNote = new QLabel;
  statusBar()->addWidget(FNote, 1);
  Note(tr("Select stations to command them; with none selected a command goes to the whole class."));

  // These are plain assignments, not signal connections: setting one replaces whatever was there,
  // so the console serves one window at a time. They capture this, and the destructor has to take
  // them back.
  console.OnStation = [this](const std::string& s) { StationChanged(s); };
  console.OnSheet = [this](const std::string& s, const TClassMessage& m) {
    // A message for a station whose sheet was not opened is dropped; none is opened for it.
    const auto it = FSheets.find(s);
    if (it != FSheets.end() && it->second) it->second->Follow(m);
  };
  console.OnResult = [this](const std::string& s, const TClassMessage& r, bool added) {
    // A result that was not newly added must not get a second row in the table.
    if (!added) return;
    Note(tr("%1: result of \"%2\" recorded").arg(QString::fromStdString(s), QString::fromStdString(r.Get("exercise"))));
    // Read back from the record instead of being built from the message, so a row added live looks
    // the same as one filled in by RefreshResults.
    if (const std::optional<TClassRecord::TAttempt> a = FRecord.Attempt(QString::fromStdString(r.Get("id"))))
      AddResultRow(*a);
    // Starting a running timer begins its 500 ms anew, so results that arrive close together cost
    // one recount: at 0, 300 and 600 ms, the figures are refreshed once, at about 1100 ms.
    FFiguresDue->start();
  };
  console.OnEvent = [this](const std::string& s, const TClassMessage& e) {
    if (e.Kind() == "exercise")
      Note(tr("%1 took up the exercise").arg(QString::fromStdString(s)));
  };
  // OnStation brings later changes; stations the console knew before this window existed have to
  // be entered here.
  for (const auto& [name, station] : console.Stations()) StationChanged(name);
  auto* tick = new QTimer(this);
  connect(tick, &QTimer::timeout, this, [this] { RefreshElapsed(); });
  // Once a second matches Clock, which shows whole seconds.
  tick->start(1000);
  FFiguresDue = new QTimer(this);
  FFiguresDue->setSingleShot(true);
  FFiguresDue->setInterval(500);
  connect(FFiguresDue, &QTimer::timeout, this, &TConsoleWindow::RefreshFigures);
  RefreshResults();
  FResults->setWordWrap(false);
  // Column 3, the exercise, is left out because it stretches over the remaining width.
  for (const auto& [column, width] :
       {std::pair{0, 140}, {1, 160}, {2, 100}, {4, 70}, {5, 60}, {6, 70}, {7, 110}, {8, 60}})
    FResults->setColumnWidth(column, width);
  resize(1280, 720);
}

// The console lives on after the window, and its callbacks hold this; a message arriving later
// would otherwise call into a destroyed object.
TConsoleWindow::~TConsoleWindow() {
  FConsole.OnStation = nullptr;
  FConsole.OnSheet = nullptr;
  FConsole.OnResult = nullptr;
  FConsole.OnEvent = nullptr;
}

// The text sits in a label of its own, so it has no timeout and stays until the next note replaces
// it.
void TConsoleWindow::Note(const QString& text) { FNote->setText(text); }

// Returns -1 for a station that has no row yet, which StationChanged takes as the sign to insert
// one.
int TConsoleWindow::RowOf(const std::string& station) const {
  const auto it = FRows.find(station);
  return it == FRows.end() ? -1 : it->second;
}

void TConsoleWindow::StationChanged(const std::string& station) {
  int row = RowOf(station);
  if (row < 0) {
    // Kept in order of the stations' names.
    row = 0;
    const QString name = QString::fromStdString(station);
    while (row < FStations->rowCount() && FStations->item(row, ColStation)->text() < name) ++row;
    FStations->insertRow(row);
    // Every cell gets its item now, since FillRow and RefreshElapsed use item() without testing
    // for null.
    for (int c = 0; c < ColCount; ++c) FStations->setItem(row, c, new QTableWidgetItem);
    FStations->item(row, ColStation)->setText(name);
    // Rows at or below the new one have moved down by one. With A at 0 and C at 1, inserting B at
    // 1 makes C 2. The new station is entered after this loop, or it would be shifted as well.
    for (auto& [other, at] : FRows)
      if (at >= row) ++at;
    FRows[station] = row;
  }
  FillRow(row, station);
}

// Rewrites the whole row from the station's last state. The station must be known to the console,
// as at() throws for a name it does not hold, and the row must already have its items.
void TConsoleWindow::FillRow(int row, const std::string& station) {
  const TClassConsole::TStation& s = FConsole.Stations().at(station);
  const TClassMessage& state = s.State;
  auto text = [&](std::string_view key) { return QString::fromStdString(state.Get(key)); };
  FStations->item(row, ColTrainee)->setText(text("trainee"));
  FStations->item(row, ColConnected)->setText(s.Online ? tr("yes") : tr("no"));
  FStations->item(row, ColConnected)->setForeground(s.Online ? QColor(0, 120, 40) : QColor(190, 0, 0));
  FStations->item(row, ColExercise)->setText(text("exercise"));
  const QString phase = text("phase");
  // A phase that is empty or not among the four named ones is shown as idle.
  QString shown = phase == "setup"     ? tr("setting up")
                  : phase == "running" ? tr("working")
                  : phase == "solved"  ? tr("solved")
                  : phase == "ended"   ? tr("ended")
                                       : tr("idle");
  if (state.Get("frozen") == "1") shown += tr(", frozen");
  FStations->item(row, ColPhase)->setText(shown);
  const QStringList lamps = text("lamps").split(' ', Qt::SkipEmptyParts);
  FStations->item(row, ColLamps)->setIcon(LampIcon(lamps));
  const QString point = text("point");
  FStations->item(row, ColPoint)->setText(point == "plus" ? tr("plus") : point == "minus" ? tr("minus") : QString());
  FStations->item(row, ColFaults)->setText(text("fault_changes"));
  RefreshElapsed(row, station, QDateTime::currentMSecsSinceEpoch());
}

// The time is read once for the whole pass, so all rows are reckoned from the same moment.
void TConsoleWindow::RefreshElapsed() {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  for (const auto& [name, row] : FRows) RefreshElapsed(row, name, now);
}

// Works out the time from the last report plus what has passed since. With 125000 ms reported
// three seconds ago, a running station shows "2:08"; a frozen, finished or disconnected one stays
// at "2:05".
void TConsoleWindow::RefreshElapsed(int row, const std::string& station, qint64 now) {
  const TClassConsole::TStation& s = FConsole.Stations().at(station);
  // Without a reported time the cell keeps what it shows.
  const auto elapsed = s.State.Number("elapsed_ms");
  if (!elapsed) return;
  qint64 ms = *elapsed;
  // A running, unfrozen exercise goes on between the station's reports.
  if (s.State.Get("phase") == "running" && s.State.Get("frozen") != "1" && s.Online) ms += now - s.StateReceived;
  const QString text = s.State.Get("phase") == "idle" ? QString() : Clock(ms);
  // Runs every second for each row, so an unchanged text is not set again and the table is spared
  // needless updates.
  if (FStations->item(row, ColElapsed)->text() != text) FStations->item(row, ColElapsed)->setText(text);
}

// Empties the table and FShown together before refilling them; ShowReport uses a table row as an
// index into FShown, so neither may be cleared alone.
void TConsoleWindow::RefreshResults() {
  FResults->setRowCount(0);
  FShown.clear();
  for (const TClassRecord::TAttempt& a : FRecord.Attempts()) AddResultRow(a);
  RefreshFigures();
}

// Appends to the table and to FShown in the same step, which keeps row n and FShown[n] the same
// attempt. Sorting this table would break that match.
void TConsoleWindow::AddResultRow(const TClassRecord::TAttempt& a) {
  const int row = FResults->rowCount();
  FResults->insertRow(row);
  FShown.push_back(a);
  const int readings = int(a.MeterReadings().size());
  // No readings leave the cell blank. Five readings with a fewest of three give "5 (fewest 3)";
  // with no fewest known, that is 0, just "5". An attempt over its budget has "too many" added.
  QString meter = readings == 0 ? QString() : QString::number(readings);
  if (readings > 0 && a.FewestReadings > 0) meter = tr("%1 (fewest %2)").arg(readings).arg(a.FewestReadings);
  if (a.OverBudget) meter += ' ' + tr("too many");
  // In the order of the result table's header labels; the two have to be changed together.
  const QStringList cells{QDateTime::fromMSecsSinceEpoch(a.Started).toString("yyyy-MM-dd HH:mm"), a.Trainee,
                          a.Station, a.Exercise, a.Solved ? tr("yes") : tr("no"), Clock(a.TimeMs),
                          QString::number(a.Actions), meter, QString::number(a.Mark)};
  for (int c = 0; c < cells.size(); ++c) FResults->setItem(row, c, new QTableWidgetItem(cells[c]));
}

void TConsoleWindow::ShowReport() {
  // Selection goes by rows, so these are the cells of a single row and the first is enough to find
  // it.
  const QList<QTableWidgetItem*> chosen = FResults->selectedItems();
  const int row = chosen.isEmpty() ? -1 : chosen.front()->row();
  // Covers a cleared selection as well as a row FShown does not hold; the report is emptied so
  // that it never stays behind for an attempt no longer chosen.
  if (row < 0 || row >= FShown.size()) {
    FReport->clear();
    return;
  }
  const TClassRecord::TAttempt& a = FShown[row];
  // The report asks for its names through these callbacks, so elements, points and changes appear
  // in the sheet's words and not as the scripts write them.
  TExerciseReport::TLabels l = TReportWords::Labels();
  l.Element = [](const std::string& name) { return TPointNames::OfElement(name); };
  // A node the sheet has no name for comes back empty and is called a junction.
  l.Point = [](const std::string& node) {
    const std::string shown = TPointNames::OnSheet(node);
    return shown.empty() ? tr("junction").toStdString() : shown;
  };
  l.Change = ChangeText;
  const std::string html = TExerciseReport::Html(
      l, a.Trainee.toStdString(), a.Exercise.toStdString(), std::string(), a.Result(),
      QDateTime::fromMSecsSinceEpoch(a.Started).toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString());
  FReport->setHtml(QString::fromStdString(html));
}

// Rebuilds the figures from the record each time instead of adding to them. The row count is set
// first, and setItem deletes the item it replaces, so repeated refreshes do not pile up items.
void TConsoleWindow::RefreshFigures() {
  const auto figures = FRecord.Figures();
  FFigures->setRowCount(int(figures.size()));
  for (int row = 0; row < figures.size(); ++row) {
    const auto& f = figures[row];
    const QStringList cells{f.Exercise, QString::number(f.Attempts), QString::number(f.Solved),
                            Clock(qint64(f.MeanTimeMs)), QString::number(f.MeanMark, 'f', 1)};
    for (int c = 0; c < cells.size(); ++c) FFigures->setItem(row, c, new QTableWidgetItem(cells[c]));
  }
}

// Index 1 is the results page because the constructor adds it second; a tab put in before it would
// change this number.
void TConsoleWindow::ShowResults() { FTabs->setCurrentIndex(1); }

// An empty list means that nothing is selected, and the callers decide what that stands for.
QStringList TConsoleWindow::Chosen() const {
  QStringList names;
  for (const QModelIndex& i : FStations->selectionModel()->selectedRows())
    names << FStations->item(i.row(), ColStation)->text();
  return names;
}

// Sends one command to each selected station, or once with an empty station name for the whole
// class, and reports the outcome in the status bar. Returns true when every send succeeded.
bool TConsoleWindow::SendToChosen(const TClassMessage& command) {
  const QStringList chosen = Chosen();
  bool sent = true;
  if (chosen.isEmpty()) sent = FConsole.Send({}, command);
  // Send stands left of && on purpose: the other way round, the first failure would skip the
  // stations after it. If the first of two fails, the second is still tried and the result stays
  // false.
  for (const QString& s : chosen) sent = FConsole.Send(s.toStdString(), command) && sent;
  Note(!sent             ? tr("Not connected to the class's broker: nothing was sent.")
       : chosen.isEmpty() ? tr("Sent to the whole class.")
                          : tr("Sent to %1.").arg(chosen.join(", ")));
  return sent;
}

void TConsoleWindow::OpenSheet(const std::string& station) {
  // A reference into the map, creating an empty entry on first use, so the assignment below is
  // what OnSheet and the next opening find.
  auto& sheet = FSheets[station];
  if (!sheet) {
    // The station may be unknown to the console; the sheet then opens without a trainee's name.
    const auto it = FConsole.Stations().find(station);
    const QString trainee = it == FConsole.Stations().end() ? QString()
                                                             : QString::fromStdString(it->second.State.Get("trainee"));
    sheet = new TStationSheet(QString::fromStdString(station), trainee, this);
    // Ends the watch that opening began, so the station is told once its sheet is gone.
    connect(sheet, &QObject::destroyed, this,
            [this, station] { FConsole.Send(station, TClassMessage("watch").Set("on", "0")); });
  }
  sheet->show();
  sheet->raise();
  // Sent at every opening, including when an existing sheet is only raised again.
  FConsole.Send(station, TClassMessage("watch").Set("on", "1"));
}

// Built at the first call and kept, so a window that never pushes an exercise or sets a fault does
// not pay for it. The reference stays good as long as the window does.
TScenarioRunner& TConsoleWindow::Catalogue() {
  if (!FCatalogue) FCatalogue = std::make_unique<TScenarioRunner>();
  return *FCatalogue;
}

// Reads the exercise against the catalogue before anything is sent, so a file that cannot be read
// or is too large reaches no station. toAll goes to the whole class whatever is selected;
// otherwise SendToChosen decides by the selection.
bool TConsoleWindow::PushExercise(const QString& path, bool toAll, QString& error) {
  std::optional<std::string> text = TExerciseFile::Read(path, Catalogue().Catalog(), error);
  // With the command's own fields, the whole must fit one message.
  if (text && text->size() > TClassMessage::MaxSize - 4096) {
    error = tr("%1 is too large to hand out over the class's broker.").arg(QDir::toNativeSeparators(path));
    text.reset();
  }
  if (!text) {
    Note(error);
    return false;
  }
  TClassMessage command("exercise");
  // Drops only the last suffix: "relay.v2.exercise" is handed out as "relay.v2".
  command.Set("name", TClassMessage::FieldText(QFileInfo(path).completeBaseName().toStdString()));
  command.SetBody(*text);
  if (toAll) {
    if (FConsole.Send({}, command)) return true;
    error = tr("Not connected to the class's broker: nothing was sent.");
    Note(error);
    return false;
  }
  return SendToChosen(command);
}

void TConsoleWindow::AskPush() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Exercise to hand out"), FExercises,
                                                    tr("Exercises (*.exercise)"));
  QString error;
  // An empty path means the file dialog was cancelled, which is no error and sends nothing.
  if (!path.isEmpty() && !PushExercise(path, false, error))
    QMessageBox::warning(this, tr("Exercise to hand out"), error);
}

void TConsoleWindow::AskFault() {
  // The circuit's elements and the faults each can have, from a window of our own.
  const TCircuit& circuit = Catalogue().Form().Circuit();
  QDialog dialog(this);
  dialog.setWindowTitle(tr("Set a fault"));
  auto* form = new QFormLayout(&dialog);
  auto* element = new TSteadyCombo;
  auto* kind = new TSteadyCombo;
  // Each element as the sheet names it; two the sheet names alike are told
  // apart by their order.
  const std::vector<std::string> names = circuit.FaultableElements();
  QStringList shown;
  for (const std::string& name : names) shown << QString::fromStdString(TPointNames::OfElement(name));
  // The visible text may be shared, so the element's own name travels as item data. For the shown
  // names A, B, A the list reads "A (1)", "B", "A (2)": the number counts equal names up to and
  // including this one.
  for (std::size_t i = 0; i < names.size(); ++i) {
    QString text = shown[int(i)];
    if (shown.count(text) > 1) text += QStringLiteral(" (%1)").arg(shown.mid(0, int(i) + 1).count(text));
    element->addItem(text, QString::fromStdString(names[i]));
  }
  // Rebuilds the kinds for the element now chosen, so a fault that element cannot have is not on
  // offer.
  auto fillKinds = [&] {
    kind->clear();
    for (TFaultKind k : circuit.FaultKinds(element->currentData().toString().toStdString()))
      kind->addItem(KindText(k), QString::fromLatin1(TCircuit::FaultName(k)));
  };
  connect(element, &QComboBox::currentIndexChanged, &dialog, fillKinds);
  // Called by hand once, because the first element became current while the box was being filled,
  // before the connection existed.
  fillKinds();
  form->addRow(tr("Element"), element);
  form->addRow(tr("Fault"), kind);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  // The second test catches an element without fault kinds: the box is then empty and there is
  // nothing to send.
  if (dialog.exec() != QDialog::Accepted || kind->currentData().toString().isEmpty()) return;
  // The item data goes out, not the translated text, so the command does not depend on the
  // console's language.
  SendToChosen(TClassMessage("fault")
                   .Set("element", element->currentData().toString().toStdString())
                   .Set("kind", kind->currentData().toString().toStdString()));
}

void TConsoleWindow::AskMessage() {
  bool ok = false;
  const QString text = QInputDialog::getText(this, tr("Message to the trainees"), tr("Message:"), QLineEdit::Normal,
                                             {}, &ok);
  // A text of blanks alone counts as no message, the same as cancelling.
  if (ok && !text.trimmed().isEmpty())
    SendToChosen(TClassMessage("message").Set("text", TClassMessage::FieldText(text.trimmed().toStdString())));
}

// Both formats share one path: the flag picks the titles, the suggested file name in the home
// directory and the writer. A cancelled dialog leaves the status bar as it was; a failed export
// shows the record's own error there.
void TConsoleWindow::Export(bool xapi) {
  const QString path = QFileDialog::getSaveFileName(
      this, xapi ? tr("Export xAPI statements") : tr("Export results"),
      QDir::home().filePath(xapi ? "class-results.json" : "class-results.csv"),
      xapi ? tr("JSON (*.json)") : tr("CSV (*.csv)"));
  if (path.isEmpty()) return;
  const bool done = xapi ? FRecord.ExportXapi(path, HomePage)
                         : FRecord.ExportCsv(path);
  Note(done ? tr("Written: %1").arg(path) : FRecord.Error());
}

}  // namespace karvelin
