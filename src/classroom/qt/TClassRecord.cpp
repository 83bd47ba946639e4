/*
 * Stores attempts as rows of one SQLite table and turns them back into structs, per-exercise
 * figures, CSV or xAPI JSON. Open has to succeed first, since the other queries find their
 * connection by the name it puts in FConnection. Add checks a result message and inserts it, with
 * the table's primary key deciding whether it is new. Attempts and Attempt both read through
 * Select, and the exports pass its rows through Csv or Xapi to WriteWhole. Failures in Open, Add
 * and the exports leave their text in FError.
 */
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

#include "TReadingLine.h"

namespace karvelin {

namespace {

// Numbers the connection names. Qt registers connections by name for the whole process, so two
// records under one name would displace each other; atomic, so that records opened on different
// threads still get different numbers.
std::atomic<int> connections{0};

QString Text(const TClassMessage& m, std::string_view key) { return QString::fromStdString(m.Get(key)); }

// A field a spreadsheet reads as it is: quoted when it must be, and a
// leading = + - @ defused so that no cell becomes a formula.
QString CsvField(QString s) {
  // Done before the quoting test, so the apostrophe ends up inside the quotes: =A1,B1 becomes
  // "'=A1,B1". Every cell passes here, so a negative number gets the apostrophe too.
  if (!s.isEmpty() && QStringLiteral("=+-@\t\r").contains(s.front())) s.prepend(QLatin1Char('\''));
  if (s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n')) ||
      s.contains(QLatin1Char('\r'))) {
    // Inner quotes are doubled before the outer pair is added; the other way round the outer pair
    // would be doubled as well. A cell holding 5" pipe becomes "5"" pipe".
    s.replace(QLatin1String("\""), QLatin1String("\"\""));
    s = QLatin1Char('"') + s + QLatin1Char('"');
  }
  return s;
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString& error) {
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and only commit() puts it in place, so a failed open or a
  // short write returns with any earlier file at the path untouched.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace

TClassRecord::~TClassRecord() {
  // Empty when Open was never called: there is no connection to give back.
  if (FConnection.isEmpty()) return;
  // The false keeps database() from opening the connection just to close it. The handle is a
  // temporary that is gone by the next statement, as removeDatabase needs no handle left in use.
  QSqlDatabase::database(FConnection, false).close();
  QSqlDatabase::removeDatabase(FConnection);
}

// Returns false so that a caller can fail in one return statement. A later success does not clear
// FError, so the text means something only right after a false.
bool TClassRecord::Fail(const QString& what) {
  FError = what;
  return false;
}

bool TClassRecord::Open(const QString& path) {
  // The name is set before anything can fail, so the destructor also removes a connection whose
  // file would not open.
  FConnection = QStringLiteral("karvelin-class-record-%1").arg(connections++);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnection);
  db.setDatabaseName(path);
  if (!db.open()) return Fail(QStringLiteral("cannot open %1: %2").arg(path, db.lastError().text()));
  QSqlQuery q(db);
  // The primary key on id is what Add relies on to drop repeats. IF NOT EXISTS leaves an existing
  // table as it is, whatever columns it has, hence the column check further down.
  if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
      !q.exec(QStringLiteral(
          "CREATE TABLE IF NOT EXISTS attempts ("
          " id TEXT PRIMARY KEY, station TEXT NOT NULL, trainee TEXT NOT NULL, exercise TEXT NOT NULL,"
          " started INTEGER NOT NULL, time_ms INTEGER NOT NULL, actions INTEGER NOT NULL,"
          " solved INTEGER NOT NULL, mark INTEGER NOT NULL, named TEXT NOT NULL, wrongly_named TEXT NOT NULL,"
          " fault_changes TEXT NOT NULL, received INTEGER NOT NULL)")))
    return Fail(QStringLiteral("cannot set up %1: %2").arg(path, q.lastError().text()));
  // The meter's readings, added to a record kept before they were.
  QStringList columns;
  // Each row of table_info describes one column, with its name at index 1.
  if (q.exec(QStringLiteral("PRAGMA table_info(attempts)")))
    while (q.next()) columns << q.value(1).toString();
  // SQLite's ADD COLUMN has no IF NOT EXISTS, so the names are compared first. A NOT NULL column
  // can be added to a table only with a default that is not null, which the old rows then take. A
  // new table gets these three here as well.
  for (const char* column : {"readings TEXT NOT NULL DEFAULT ''", "fewest_readings INTEGER NOT NULL DEFAULT 0",
                             "over_budget INTEGER NOT NULL DEFAULT 0"}) {
    const QString definition = QString::fromLatin1(column);
    // The name is the text before the first space: "over_budget INTEGER NOT NULL DEFAULT 0" gives
    // "over_budget".
    if (columns.contains(definition.section(QLatin1Char(' '), 0, 0))) continue;
    if (!q.exec(QStringLiteral("ALTER TABLE attempts ADD COLUMN ") + definition))
      return Fail(QStringLiteral("cannot set up %1: %2").arg(path, q.lastError().text()));
  }
  return true;
}

QVector<TExerciseResult::TMeasurement> TClassRecord::TAttempt::MeterReadings() const {
  QVector<TExerciseResult::TMeasurement> out;
  // A line that does not read is passed over without an error. Add refuses such lines, so rows it
  // wrote lose nothing here.
  for (const QString& line : Readings.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (const auto r = TReadingLine::Read(line.toStdString())) out.push_back(*r);
  return out;
}

TExerciseResult TClassRecord::TAttempt::Result() const {
  TExerciseResult r;
  r.Solved = Solved;
  r.TimeMs = TimeMs;
  r.Actions = Actions;
  // Names are parted by single spaces, while fault changes are parted by line breaks because each
  // one holds spaces itself.
  for (const QString& n : Named.split(QLatin1Char(' '), Qt::SkipEmptyParts)) r.Named.push_back(n.toStdString());
  for (const QString& n : WronglyNamed.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    r.WronglyNamed.push_back(n.toStdString());
  for (const TExerciseResult::TMeasurement& m : MeterReadings()) r.Readings.push_back(m);
  r.FewestReadings = FewestReadings;
  r.OverBudget = OverBudget;
  for (const QString& f : FaultChanges.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    r.FaultChanges.push_back(f.toStdString());
  r.Mark = Mark;
  return r;
}

// Three outcomes: false with FError set, true with added for a new row, and true without added for
// an id already recorded. The message is checked in full before the database is touched, so a
// refused result leaves no row behind.
bool TClassRecord::Add(const TClassMessage& r, qint64 receivedMs, bool& added) {
  added = false;
  const QString id = Text(r, "id");
  const auto timeMs = r.Number("time_ms"), actions = r.Number("actions"), mark = r.Number("mark");
  const auto started = r.Number("started");
  // The numbers are tested for being there, not for their value: a time or mark of 0 passes.
  if (r.Kind() != "result" || id.isEmpty() || id.size() > 64 || !timeMs || !actions || !mark || !started ||
      (r.Get("solved") != "0" && r.Get("solved") != "1") || r.Get("station").empty())
    return Fail(QStringLiteral("a result without its id, times, mark or station"));
  // The body: the faults changed, then the meter's readings, as many as the
  // result says (a result of a station from before readings travelled has
  // neither the count nor a reading).
  // Empty, never null: the columns are NOT NULL, and a null would have the
  // attempt ignored.
  QString faults = QStringLiteral(""), readings = QStringLiteral("");
  int readingCount = 0;
  for (const QString& line : QString::fromStdString(r.Body()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const std::string text = line.toStdString();
    // Asked before Read, so that a line that claims to be a reading but is malformed refuses the
    // whole result instead of being filed as a fault change.
    if (!TReadingLine::IsReading(text)) {
      faults += line + QLatin1Char('\n');
      continue;
    }
    if (!TReadingLine::Read(text)) return Fail(QStringLiteral("a result with a reading that does not read"));
    readings += line + QLatin1Char('\n');
    ++readingCount;
  }
  const auto fewest = r.Number("fewest_readings");
  // A count of 3 with two reading lines is refused; no count and no readings agree as 0. Has tells
  // a missing fewest_readings, later stored as 0, from one that is present but unusable.
  if (r.Number("readings").value_or(0) != readingCount || (r.Has("fewest_readings") && (!fewest || *fewest < 0)) ||
      (r.Has("over_budget") && r.Get("over_budget") != "0" && r.Get("over_budget") != "1"))
    return Fail(QStringLiteral("a result whose readings do not agree with its figures"));
  QSqlQuery q(QSqlDatabase::database(FConnection));
  // The values are bound by position: the list below must keep the order and number of these
  // sixteen columns.
  q.prepare(QStringLiteral("INSERT OR IGNORE INTO attempts (id, station, trainee, exercise, started, time_ms, actions,"
                           " solved, mark, named, wrongly_named, fault_changes, received, readings, fewest_readings,"
                           " over_budget) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
  for (const QVariant& v :
       {QVariant(id), QVariant(Text(r, "station")), QVariant(Text(r, "trainee")), QVariant(Text(r, "exercise")),
        QVariant(qint64(*started)), QVariant(qint64(*timeMs)), QVariant(int(*actions)),
        QVariant(r.Get("solved") == "1" ? 1 : 0), QVariant(int(*mark)), QVariant(Text(r, "named")),
        QVariant(Text(r, "wrongly_named")), QVariant(faults), QVariant(receivedMs), QVariant(readings),
        QVariant(int(fewest.value_or(0))), QVariant(r.Get("over_budget") == "1" ? 1 : 0)})
    q.addBindValue(v);
  // OR IGNORE lets exec succeed even when a constraint turned the row away, so success here does
  // not yet mean that the attempt is stored.
  if (!q.exec()) return Fail(QStringLiteral("cannot record attempt %1: %2").arg(id, q.lastError().text()));
  // One row affected means it was inserted, none that it was ignored. Only the second case needs
  // the lookup that follows.
  added = q.numRowsAffected() == 1;
  // Ignored only as recorded before: an attempt that went nowhere is a failure.
  if (!added && !Attempt(id)) return Fail(QStringLiteral("cannot record attempt %1").arg(id));
  return true;
}

int TClassRecord::Count() const {
  QSqlQuery q(QSqlDatabase::database(FConnection));
  // A failed query gives 0 as well, the same as an empty record.
  return q.exec(QStringLiteral("SELECT COUNT(*) FROM attempts")) && q.next() ? q.value(0).toInt() : 0;
}

QVector<TClassRecord::TAttempt> TClassRecord::Attempts(const QString& trainee) const {
  // An empty trainee selects everybody, so attempts stored with an empty trainee cannot be asked
  // for on their own.
  return Select(trainee.isEmpty() ? nullptr : "trainee", trainee);
}

std::optional<TClassRecord::TAttempt> TClassRecord::Attempt(const QString& id) const {
  const QVector<TAttempt> found = Select("id", id);
  if (found.isEmpty()) return std::nullopt;
  return found.front();
}

// A column name cannot be bound as a parameter, so it is put into the SQL text as it stands: pass
// only names fixed in the code. The value is bound and may hold anything. A failed query returns
// an empty list, like one without matches.
QVector<TClassRecord::TAttempt> TClassRecord::Select(const char* column, const QString& value) const {
  QSqlQuery q(QSqlDatabase::database(FConnection));
  q.prepare(QStringLiteral("SELECT id, station, trainee, exercise, started, time_ms, actions, solved, mark, named,"
                           " wrongly_named, fault_changes, received, readings, fewest_readings, over_budget"
                           " FROM attempts")
            + (column ? QStringLiteral(" WHERE %1 = ?").arg(QLatin1String(column)) : QString()) +
            QStringLiteral(" ORDER BY started, id"));
  if (column) q.addBindValue(value);
  QVector<TAttempt> out;
  if (!q.exec()) return out;
  // The indices follow the SELECT list, and the braces fill TAttempt in the order of its members.
  // A column added or moved has to change in all three places.
  while (q.next())
    out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                   q.value(4).toLongLong(), q.value(5).toLongLong(), q.value(6).toInt(), q.value(7).toInt() != 0,
                   q.value(8).toInt(), q.value(9).toString(), q.value(10).toString(), q.value(11).toString(),
                   q.value(12).toLongLong(), q.value(13).toString(), q.value(14).toInt(), q.value(15).toInt() != 0});
  return out;
}

QVector<TClassRecord::TExerciseFigures> TClassRecord::Figures() const {
  QSqlQuery q(QSqlDatabase::database(FConnection));
  QVector<TExerciseFigures> out;
  // solved is stored as 0 or 1, so its sum counts the solved attempts. The means take in unsolved
  // ones too: marks 5, 4 and 2 average 3.67.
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
      "id,station,trainee,exercise,started_utc,time_ms,actions,solved,mark,named,wrongly_named,fault_changes,"
      "readings,narrowing,fewest_readings,over_budget,meter_readings\r\n");
  for (const TAttempt& a : attempts) {
    const TExerciseResult r = a.Result();
    // Each reading as "TIME BLACK RED VALUE narrowed", one a line.
    QString meter = a.Readings.trimmed();
    meter.replace(QLatin1String("reading "), QString());
    // The cells must keep the order of the header line above, which nothing checks. Fault changes
    // and meter readings may span several lines within one cell; CsvField quotes them.
    const QStringList row{a.Id, a.Station, a.Trainee, a.Exercise,
                          QDateTime::fromMSecsSinceEpoch(a.Started, Qt::UTC).toString(Qt::ISODateWithMs),
                          QString::number(a.TimeMs), QString::number(a.Actions), a.Solved ? "true" : "false",
                          QString::number(a.Mark), a.Named, a.WronglyNamed, a.FaultChanges.trimmed(),
                          QString::number(r.Readings.size()), QString::number(r.Narrowing()),
                          QString::number(a.FewestReadings), a.OverBudget ? "true" : "false", meter};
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
    QJsonArray readings;
    for (const TExerciseResult::TMeasurement& m : a.MeterReadings())
      readings.append(QJsonObject{{"time_ms", qint64(m.TimeMs)},
                                  {"black", QString::fromStdString(m.Black)},
                                  {"red", QString::fromStdString(m.Red)},
                                  {"value", QString::fromStdString(m.Value)},
                                  {"narrowed", m.Narrowed}});
    // A statement id has to be a UUID. An attempt id that is not one is hashed into a version 5
    // UUID, so exporting the attempt again yields the same id. A time of 83456 ms becomes
    // PT83.456S, and marks 2 to 5 scale to 0 to 1, so 4 gives 0.667. The exercise is
    // percent-encoded to stay one path segment.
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
                                                          {homePage + "/xapi/wrongly-named", a.WronglyNamed},
                                                          {homePage + "/xapi/meter-readings", readings},
                                                          {homePage + "/xapi/fewest-readings", a.FewestReadings},
                                                          {homePage + "/xapi/over-budget", a.OverBudget}}}}},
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
