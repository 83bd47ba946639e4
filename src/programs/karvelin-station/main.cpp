// karvelin-station: trainee stations of a class without a window, for
// demonstrations and load: each connects to the class's broker with its own
// credentials and takes exercises, faults and commands from the console.
//
//   karvelin-station --credentials FILE [--credentials FILE ...] [options]
//   karvelin-station --credentials-dir DIR --first N --count M [options]
//
//   --trainee NAME          the trainee's name (default: the station's)
//   --play MS               a stand-in trainee: once an exercise is handed
//                           over, looks every MS and throws the point to the
//                           other side whenever it stands under control
//   --drop-after MS         loses the broker MS after each exercise is handed
//   --drop-for MS           over, for this long (default 5000), and comes back
//
// Logs (why a message was dropped, a command refused) go to standard error.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "THeadlessResources.h"
#include "TStationNode.h"

using namespace karvelin;

namespace {

struct TOptions {
  QStringList Credentials;
  QString Trainee;
  int PlayMs = 0, DropAfter = -1, DropFor = 5000;
};

int Usage() {
  std::fputs("usage: karvelin-station (--credentials FILE ... | --credentials-dir DIR --first N --count M)\n"
             "       [--trainee NAME] [--play MS] [--drop-after MS] [--drop-for MS]\n",
             stderr);
  return 2;
}

void Log(const QString& station, const QString& text) {
  std::fprintf(stderr, "%s %s: %s\n", qPrintable(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)),
               qPrintable(station), qPrintable(text));
}

// A stand-in trainee: once the exercise is theirs, whenever the point
// stands under control, throws it to the other side.
void Play(TStationNode& node, int everyMs, QObject* parent) {
  auto* timer = new QTimer(parent);
  QObject::connect(timer, &QTimer::timeout, parent, [&node] {
    const TStationEngine& e = node.Engine();
    if (e.Phase() == TStationEngine::TPhase::Idle || e.Frozen()) return;
    const std::string lamps = e.State().Get("lamps");
    std::string why;
    if (lamps == "green") node.Act("select rg_sk 2", why);
    else if (lamps == "yellow") node.Act("select rg_sk 0", why);
  });
  timer->start(everyMs);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  TOptions o;
  QString dir;
  int first = 1, count = 0;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    if (i + 1 >= args.size()) return Usage();
    const QString v = args[++i];
    bool ok = true;
    if (a == "--credentials") o.Credentials << v;
    else if (a == "--credentials-dir") dir = v;
    else if (a == "--first") first = v.toInt(&ok);
    else if (a == "--count") count = v.toInt(&ok);
    else if (a == "--trainee") o.Trainee = v;
    else if (a == "--play") o.PlayMs = v.toInt(&ok);
    else if (a == "--drop-after") o.DropAfter = v.toInt(&ok);
    else if (a == "--drop-for") o.DropFor = v.toInt(&ok);
    else return Usage();
    if (!ok) return Usage();
  }
  for (int n = first; !dir.isEmpty() && n < first + count; ++n)
    o.Credentials << QDir(dir).filePath(QStringLiteral("station-%1.conf").arg(n, 2, 10, QLatin1Char('0')));
  if (o.Credentials.isEmpty()) return Usage();

  std::vector<std::unique_ptr<TStationNode>> nodes;
  // The window's pictures, decoded once for all the stations here.
  const auto resources = std::make_shared<const TForm1Resources>(THeadlessResources::Build());
  for (const QString& path : o.Credentials) {
    QString error;
    const std::optional<TClassCredentials> c = TClassCredentials::Read(path, error);
    if (!c) {
      std::fprintf(stderr, "karvelin-station: %s\n", qPrintable(error));
      return 2;
    }
    const QString name = c->User;
    auto node = std::make_unique<TStationNode>(*c, (o.Trainee.isEmpty() ? name : o.Trainee).toStdString(), resources);
    TStationNode* n = node.get();
    n->OnLog = [name](const QString& text) { Log(name, text); };
    n->OnMessage = [name](const QString& text) { Log(name, QStringLiteral("message from the instructor: ") + text); };
    if (!n->Start(error)) {
      std::fprintf(stderr, "karvelin-station: %s\n", qPrintable(error));
      return 1;
    }
    if (o.PlayMs > 0) Play(*n, o.PlayMs, &app);
    if (o.DropAfter >= 0) {
      // Once each exercise is handed over, pulls the cable for a while.
      auto* watch = new QTimer(&app);
      auto last = std::make_shared<std::string>();
      QObject::connect(watch, &QTimer::timeout, &app, [n, o, last, name] {
        const TStationEngine& e = n->Engine();
        if (e.Phase() != TStationEngine::TPhase::Running || e.AttemptId() == *last) return;
        *last = e.AttemptId();
        QTimer::singleShot(o.DropAfter, n, [n, o, name] {
          Log(name, QStringLiteral("dropping off the broker for %1 ms").arg(o.DropFor));
          n->Drop();
          QTimer::singleShot(o.DropFor, n, [n, name] {
            QString why;
            if (!n->Reconnect(why)) Log(name, why);
          });
        });
      });
      watch->start(20);
    }
    nodes.push_back(std::move(node));
  }
  return app.exec();
}
