#include "TClassRecord.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <atomic>

namespace karvelin {

namespace {

std::atomic<int> connections{0};

QString Text(const TClassMessage& m, std::string_view key) { return QString::fromStdString(m.Get(key)); }

// A field a spreadsheet reads as it is: quoted when it must be, and a
// leading = + - @ defused so that no cell becomes a formula.
QString CsvField(QString s) {
  if (!s.isEmpty() && QStringLiteral("=+-@\t\r").contains(s.front())) s.prepend(QLatin1Char('\''));
  if (s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n')) ||
      s.contains(QLatin1Char('\r'))) {
    s.replace(QLatin1String("\""), QLatin1String("\"\""));
    s = QLatin1Char('"') + s + QLatin1Char('"');
  }
  return s;
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString& error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace

TClassRecord::~TClassRecord() {
  if (FConnection.isEmpty()) return;
  QSqlDatabase::database(FConnection, false).close();
  QSqlDatabase::removeDatabase(FConnection);
}

bool TClassRecord::Fail(const QString& what) {
  FError = what;
  return false;
}

bool TClassRecord::Open(const QString& path) {
  FConnection = QStringLiteral("karvelin-class-record-%1").arg(connections++);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnection);
  db.setDatabaseName(path);
  if (!db.open()) return Fail(QStringLiteral("cannot open %1: %2").arg(path, db.lastError().text()));
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
      !q.exec(QStringLiteral(
          "CREATE TABLE IF NOT EXISTS attempts ("
          " id TEXT PRIMARY KEY, station TEXT NOT NULL, trainee TEXT NOT NULL, exercise TEXT NOT NULL,"
          " started INTEGER NOT NULL, time_ms INTEGER NOT NULL, actions INTEGER NOT NULL,"
          " solved INTEGER NOT NULL, mark INTEGER NOT NULL, named TEXT NOT NULL, wrongly_named TEXT NOT NULL,"
          " fault_changes TEXT NOT NULL, received INTEGER NOT NULL)")))
    return Fail(QStringLiteral("cannot set up %1: %2").arg(path, q.lastError().text()));
  return true;
}

bool TClassRecord::Add(const TClassMessage& r, qint64 receivedMs, bool& added) {
  added = false;
  const QString id = Text(r, "id");
  const auto timeMs = r.Number("time_ms"), actions = r.Number("actions"), mark = r.Number("mark");
  const auto started = r.Number("started");
  if (r.Kind() != "result" || id.isEmpty() || id.size() > 64 || !timeMs || !actions || !mark || !started ||
      (r.Get("solved") != "0" && r.Get("solved") != "1") || r.Get("station").empty())
    return Fail(QStringLiteral("a result without its id, times, mark or station"));
  QSqlQuery q(QSqlDatabase::database(FConnection));
  q.prepare(QStringLiteral("INSERT OR IGNORE INTO attempts VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
  for (const QVariant& v :
       {QVariant(id), QVariant(Text(r, "station")), QVariant(Text(r, "trainee")), QVariant(Text(r, "exercise")),
        QVariant(qint64(*started)), QVariant(qint64(*timeMs)), QVariant(int(*actions)),
        QVariant(r.Get("solved") == "1" ? 1 : 0), QVariant(int(*mark)), QVariant(Text(r, "named")),
        QVariant(Text(r, "wrongly_named")), QVariant(QString::fromStdString(r.Body())), QVariant(receivedMs)})
    q.addBindValue(v);
  if (!q.exec()) return Fail(QStringLiteral("cannot record attempt %1: %2").arg(id, q.lastError().text()));
  added = q.numRowsAffected() == 1;
  return true;
}

int TClassRecord::Count() const {
  QSqlQuery q(QSqlDatabase::database(FConnection));
  return q.exec(QStringLiteral("SELECT COUNT(*) FROM attempts")) && q.next() ? q.value(0).toInt() : 0;
}

QVector<TClassRecord::TAttempt> TClassRecord::Attempts(const QString& trainee) const {
  QSqlQuery q(QSqlDatabase::database(FConnection));
  q.prepare(QStringLiteral("SELECT id, station, trainee, exercise, started, time_ms, actions, solved, mark, named,"
                           " wrongly_named, fault_changes, received FROM attempts")
            + (trainee.isEmpty() ? QString() : QStringLiteral(" WHERE trainee = ?")) +
            QStringLiteral(" ORDER BY started, id"));
  if (!trainee.isEmpty()) q.addBindValue(trainee);
  QVector<TAttempt> out;
  if (!q.exec()) return out;
  while (q.next())
    out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                   q.value(4).toLongLong(), q.value(5).toLongLong(), q.value(6).toInt(), q.value(7).toInt() != 0,
                   q.value(8).toInt(), q.value(9).toString(), q.value(10).toString(), q.value(11).toString(),
                   q.value(12).toLongLong()});
  return out;
}

QVector<TClassRecord::TExerciseFigures> TClassRecord::Figures() const {
  QSqlQuery q(QSqlDatabase::database(FConnection));
  QVector<TExerciseFigures> out;
  if (!q.exec(QStringLiteral("SELECT exercise, COUNT(*), SUM(solved), AVG(time_ms), AVG(mark) FROM attempts"
                             " GROUP BY exercise ORDER BY exercise")))
    return out;
  while (q.next())
    out.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toDouble(),
                   q.value(4).toDouble()});
  return out;
}

QString TClassRecord::Csv(const QVector<TAttempt>& attempts) {
  QString out = QStringLiteral(
      "id,station,trainee,exercise,started_utc,time_ms,actions,solved,mark,named,wrongly_named,fault_changes\r\n");
  for (const TAttempt& a : attempts) {
    const QStringList row{a.Id, a.Station, a.Trainee, a.Exercise,
                          QDateTime::fromMSecsSinceEpoch(a.Started, Qt::UTC).toString(Qt::ISODateWithMs),
                          QString::number(a.TimeMs), QString::number(a.Actions), a.Solved ? "true" : "false",
                          QString::number(a.Mark), a.Named, a.WronglyNamed, a.FaultChanges.trimmed()};
    QStringList fields;
    for (const QString& f : row) fields << CsvField(f);
    out += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
  }
  return out;
}

QByteArray TClassRecord::Xapi(const QVector<TAttempt>& attempts, const QString& homePage) {
  QJsonArray statements;
  for (const TAttempt& a : attempts) {
    const QString verb = a.Solved ? QStringLiteral("passed") : QStringLiteral("failed");
    QJsonObject statement{
        {"id", QUuid::fromString(a.Id).isNull() ? QUuid::createUuidV5(QUuid(), a.Id).toString(QUuid::WithoutBraces)
                                                : QUuid::fromString(a.Id).toString(QUuid::WithoutBraces)},
        {"actor", QJsonObject{{"objectType", "Agent"},
                              {"name", a.Trainee},
                              {"account", QJsonObject{{"homePage", homePage}, {"name", a.Trainee}}}}},
        {"verb", QJsonObject{{"id", "http://adlnet.gov/expapi/verbs/" + verb},
                             {"display", QJsonObject{{"en-US", verb}}}}},
        {"object",
         QJsonObject{{"objectType", "Activity"},
                     {"id", homePage + "/exercises/" + QString::fromLatin1(QUrl::toPercentEncoding(a.Exercise))},
                     {"definition", QJsonObject{{"name", QJsonObject{{"en-US", a.Exercise}}},
                                                {"type", "http://adlnet.gov/expapi/activities/simulation"}}}}},
        {"result", QJsonObject{{"success", a.Solved},
                               {"completion", true},
                               {"duration", QStringLiteral("PT%1S").arg(double(a.TimeMs) / 1000.0, 0, 'f', 3)},
                               {"score", QJsonObject{{"raw", a.Mark}, {"min", 2}, {"max", 5},
                                                     {"scaled", double(a.Mark - 2) / 3.0}}},
                               {"extensions", QJsonObject{{homePage + "/xapi/actions", a.Actions},
                                                          {homePage + "/xapi/station", a.Station},
                                                          {homePage + "/xapi/fault-changes", a.FaultChanges},
                                                          {homePage + "/xapi/wrongly-named", a.WronglyNamed}}}}},
        {"timestamp", QDateTime::fromMSecsSinceEpoch(a.Started, Qt::UTC).toString(Qt::ISODateWithMs)}};
    statements.append(statement);
  }
  return QJsonDocument(statements).toJson(QJsonDocument::Indented);
}

bool TClassRecord::ExportCsv(const QString& path) {
  return WriteWhole(path, Csv(Attempts()).toUtf8(), FError);
}

bool TClassRecord::ExportXapi(const QString& path, const QString& homePage) {
  return WriteWhole(path, Xapi(Attempts(), homePage), FError);
}

}  // namespace karvelin
