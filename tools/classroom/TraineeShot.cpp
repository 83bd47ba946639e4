// The README's picture of a trainee's station in a class: the desktop
// program joined to a class on a real broker (scripts/make-class-images.sh
// starts it), an exercise pushed by a console run here, and a message of the
// instructor's above the sheet.
//
//   karvelin-trainee-shot --console CONSOLE.conf --station STATION.conf --exercises DIR --out FILE.png [--more DIR]
//
// --more DIR: also the station frozen by the instructor (frozen.png), and its
// attempt ended by them (ended.png), for a look.
#include <QApplication>
#include <QAction>
#include <QDir>
#include <QRadioButton>
#include <cstdio>

#include "TClassConsole.h"
#include "TClassRecord.h"
#include "TDesktopProgram.h"
#include "TEventLoopWait.h"
#include "TProgram.h"
#include "TStationNode.h"
#include "TWorkspace.h"

using namespace karvelin;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QString consoleFile, stationFile, exercises, out, more;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--console") consoleFile = args[i + 1];
    else if (args[i] == "--station") stationFile = args[i + 1];
    else if (args[i] == "--exercises") exercises = args[i + 1];
    else if (args[i] == "--out") out = args[i + 1];
    else if (args[i] == "--more") more = args[i + 1];
  }
  QString error;
  const auto console = TClassCredentials::Read(consoleFile, error);
  const auto station = TClassCredentials::Read(stationFile, error);
  if (!console || !station || exercises.isEmpty() || out.isEmpty()) {
    std::fprintf(stderr, "usage: karvelin-trainee-shot --console FILE --station FILE --exercises DIR --out FILE\n");
    return 2;
  }
  TClassRecord record;
  record.Open(":memory:");
  TClassConsole instructor(*console, &record);
  if (!instructor.Start(error)) return std::fprintf(stderr, "%s\n", qPrintable(error)), 1;

  TDesktopProgram desktop(app, TInstructorBench::TRole::Trainee);
  desktop.Show();
  desktop.Program().Workspace().resize(1600, 1000);
  TTraineeStation& trainee = *desktop.Station();
  if (!trainee.Join(*station, QStringLiteral("Anna Ivanova"), error))
    return std::fprintf(stderr, "%s\n", qPrintable(error)), 1;
  const std::string name = station->User.toStdString();
  if (!TEventLoopWait::Until([&] { return instructor.Stations().count(name) && instructor.Stations().at(name).Online; },
                             20000))
    return std::fprintf(stderr, "the station is not seen\n"), 1;

  QFile file(QDir(exercises).filePath("04-minus-no-go.exercise"));
  if (!file.open(QIODevice::ReadOnly)) return std::fprintf(stderr, "no exercise\n"), 1;
  instructor.Send(name, TClassMessage("exercise").Set("name", "04-minus-no-go").SetBody(file.readAll().toStdString()));
  if (!TEventLoopWait::Until([&] { return trainee.Node()->Engine().Phase() == TStationEngine::TPhase::Running; }, 20000))
    return std::fprintf(stderr, "the exercise was not taken up\n"), 1;
  // The trainee has tried the throw; the instructor sees it and says something.
  if (auto* minus = desktop.Program().Workspace().findChild<QRadioButton*>("rg_sk_2")) minus->click();
  TEventLoopWait::For(3000);
  instructor.Send(name, TClassMessage("message").Set(
                            "text", "The point did not move. Before you name anything: which relay should have "
                                    "picked up after ППС, and did it?"));
  if (!TEventLoopWait::Until([&] { return !trainee.ShownMessage().isEmpty(); }, 10000))
    return std::fprintf(stderr, "no message shown\n"), 1;
  if (QAction* fit = desktop.Program().Workspace().Action("actionZoomFit")) fit->trigger();
  TEventLoopWait::For(1500);
  bool saved = desktop.Program().Workspace().grab().save(out);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(out));
  if (!more.isEmpty()) {
    for (const char* command : {"freeze", "end"}) {
      instructor.Send(name, TClassMessage(command));
      TEventLoopWait::For(2000);
      const QString picture = QDir(more).filePath(command == std::string("freeze") ? "frozen.png" : "ended.png");
      saved = desktop.Program().Workspace().grab().save(picture) && saved;
      std::printf("wrote %s\n", qPrintable(picture));
    }
  }
  trainee.Leave();
  return saved ? 0 : 1;
}
