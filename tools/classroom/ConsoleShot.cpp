// The README's pictures of the class console, from the real console against
// real stations (scripts/make-class-images.sh starts the broker and the
// stations): the class at a glance, one station's sheet, the results with
// one attempt's report, where a trainee found a fault with the meter.
//
//   karvelin-console-shot --credentials CONSOLE.conf --stations N --exercises DIR --out DIR
//                         [--meter-station STATION.conf]
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <cstdio>
#include <functional>
#include <memory>

#include "TClassConsole.h"
#include "TClassRecord.h"
#include "TConsoleWindow.h"
#include "TEventLoopWait.h"
#include "TStationNode.h"
#include "TStationSheet.h"

using namespace karvelin;

namespace {

bool Save(QWidget* w, const QString& path) {
  const bool saved = w->grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QString credentials, exercises, out, meterStation;
  int stations = 0;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--credentials") credentials = args[i + 1];
    else if (args[i] == "--stations") stations = args[i + 1].toInt();
    else if (args[i] == "--exercises") exercises = args[i + 1];
    else if (args[i] == "--out") out = args[i + 1];
    else if (args[i] == "--meter-station") meterStation = args[i + 1];
  }
  QString error;
  const auto c = TClassCredentials::Read(credentials, error);
  if (!c || stations < 6 || out.isEmpty()) {
    std::fprintf(stderr, "usage: karvelin-console-shot --credentials FILE --stations N>=6 --exercises DIR --out DIR\n");
    return 2;
  }
  TClassRecord record;
  record.Open(":memory:");
  TClassConsole console(*c, &record);
  TConsoleWindow window(console, record, exercises);
  window.resize(1280, 640);
  window.show();
  if (!console.Start(error)) return std::fprintf(stderr, "%s\n", qPrintable(error)), 1;
  auto online = [&] {
    int n = 0;
    for (const auto& [name, s] : console.Stations()) n += s.Online && s.State.Has("seq");
    return n;
  };
  if (!TEventLoopWait::Until([&] { return online() >= stations; }, 60000)) return std::fprintf(stderr, "stations missing\n"), 1;

  // A class at work: everyone on the first exercise, some given a harder one
  // or a fault of the instructor's, one frozen, one gone from the network.
  const QDir dir(exercises);
  const auto pushAll = [&](const char* file) {
    if (!window.PushExercise(dir.filePath(file), true, error)) std::fprintf(stderr, "%s\n", qPrintable(error));
  };
  pushAll("01-minus-by-control-relays.exercise");
  TEventLoopWait::For(1500);
  const auto push = [&](const char* file, const std::string& station) {
    window.StationTable()->clearSelection();
    window.StationTable()->selectRow(window.RowOf(station));
    if (!window.PushExercise(dir.filePath(file), false, error)) std::fprintf(stderr, "%s\n", qPrintable(error));
  };
  push("04-minus-no-go.exercise", "station-03");
  push("06-no-lamp-in-minus.exercise", "station-04");
  push("04-minus-no-go.exercise", "station-06");
  console.Send("station-06", TClassMessage("freeze"));
  console.Send("station-04", TClassMessage("fault").Set("element", "OK_K1").Set("kind", "front-open"));
  TEventLoopWait::Until([&] { return record.Count() >= stations - 5; }, 60000);
  TEventLoopWait::For(2500);
  window.StationTable()->clearSelection();
  window.StationTable()->resizeColumnsToContents();
  window.StationTable()->horizontalHeader()->setStretchLastSection(true);
  bool ok = Save(&window, QDir(out).filePath("console-class.png"));

  window.OpenSheet("station-03");
  auto* sheet = window.findChild<TStationSheet*>();
  TEventLoopWait::Until([&] { return sheet && sheet->Loaded(); }, 20000);
  TEventLoopWait::For(2000);
  if (sheet) ok = Save(sheet, QDir(out).filePath("console-sheet.png")) && ok;
  if (sheet) sheet->close();

  // A second exercise for the class, so that the figures compare two.
  pushAll("01-minus-by-control-relays.exercise");
  TEventLoopWait::Until([&] { return record.Count() >= 2 * (stations - 5); }, 60000);
  // A trainee who finds a burnt-out lamp with the meter: three readings (one
  // of them repeating what the others told), then the lamp named.
  std::unique_ptr<TStationNode> metering;
  if (!meterStation.isEmpty()) {
    const auto m = TClassCredentials::Read(meterStation, error);
    if (!m) return std::fprintf(stderr, "%s\n", qPrintable(error)), 1;
    metering = std::make_unique<TStationNode>(*m, "Орлова В.");
    if (!metering->Start(error)) return std::fprintf(stderr, "%s\n", qPrintable(error)), 1;
    const std::string name = m->User.toStdString();
    TEventLoopWait::Until([&] { return console.Stations().count(name) && console.Stations().at(name).Online; }, 20000);
    const int before = record.Count();
    window.StationTable()->clearSelection();
    window.StationTable()->selectRow(window.RowOf(name));
    if (!window.PushExercise(dir.filePath("14-lamp-burnt-out-measured.exercise"), false, error))
      std::fprintf(stderr, "%s\n", qPrintable(error));
    TEventLoopWait::Until([&] { return metering->Engine().Phase() == TStationEngine::TPhase::Running; }, 20000);
    for (const char* line : {"measure МС L_Y.2", "measure МС L_Y.1", "measure L_Y.1 L_Y.2", "name L_Y"}) {
      TEventLoopWait::For(700);
      std::string why;
      if (!metering->Act(line, why)) std::fprintf(stderr, "%s: %s\n", line, why.c_str());
    }
    TEventLoopWait::Until([&] { return record.Count() > before; }, 20000);
  }
  TEventLoopWait::For(1000);
  // Wide enough for the table and the report beside it.
  window.resize(1600, 760);
  window.ShowResults();
  // That trainee's attempt, its report beside the table.
  for (int row = 0; metering && row < window.ResultTable()->rowCount(); ++row)
    if (window.ResultTable()->item(row, 1)->text() == QStringLiteral("Орлова В.")) window.ResultTable()->selectRow(row);
  TEventLoopWait::For(500);
  ok = Save(&window, QDir(out).filePath("console-results.png")) && ok;
  return ok ? 0 : 1;
}
