#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "TClassMessage.h"
#include "TExerciseResult.h"

namespace karvelin {

// The class's record: every attempt of every trainee, in an SQLite file
// through Qt SQL. An attempt is kept under its id, once, however often it
// arrives (a station sends again what it is not sure was received).
class TClassRecord {
 public:
  struct TAttempt {
    QString Id, Station, Trainee, Exercise;
    qint64 Started = 0;  // ms since the epoch, as the station's clock said
    qint64 TimeMs = 0;
    int Actions = 0;
    bool Solved = false;
    int Mark = 0;
    QString Named, WronglyNamed;
    QString FaultChanges;  // one a line: "TIME BY fault NAME KIND"
    qint64 Received = 0;
    // The meter's readings, one a line as the result carried them
    // ("reading TIME BLACK RED VALUE narrowed"), the fewest a halving search
    // needed, and whether there were more than the exercise allows.
    QString Readings;
    int FewestReadings = 0;
    bool OverBudget = false;

    QVector<TExerciseResult::TMeasurement> MeterReadings() const;
    // The attempt as the station's marker had it.
    TExerciseResult Result() const;
  };
  struct TExerciseFigures {
    QString Exercise;
    int Attempts = 0, Solved = 0;
    double MeanTimeMs = 0, MeanMark = 0;
  };

  TClassRecord() = default;
  ~TClassRecord();
  TClassRecord(const TClassRecord&) = delete;
  TClassRecord& operator=(const TClassRecord&) = delete;

  // Opens (or makes) the record at `path`; false with Error().
  bool Open(const QString& path);
  const QString& Error() const { return FError; }

  // An attempt from a result message; false when it does not read (its
  // readings among it). `added` says whether it was new (false: recorded
  // before, left as it was).
  bool Add(const TClassMessage& result, qint64 receivedMs, bool& added);
  int Count() const;
  QVector<TAttempt> Attempts(const QString& trainee = {}) const;
  // One attempt by its id; none when it is not recorded.
  std::optional<TAttempt> Attempt(const QString& id) const;
  QVector<TExerciseFigures> Figures() const;

  // Every attempt as CSV (RFC 4180), and as xAPI statements (a JSON array,
  // one statement per attempt, for a learning record store). Written whole
  // or not at all.
  bool ExportCsv(const QString& path);
  bool ExportXapi(const QString& path, const QString& homePage);
  static QString Csv(const QVector<TAttempt>& attempts);
  static QByteArray Xapi(const QVector<TAttempt>& attempts, const QString& homePage);

 private:
  bool Fail(const QString& what);
  // The attempts where `column` (a column's name) is `value`, or all.
  QVector<TAttempt> Select(const char* column, const QString& value) const;
  QString FConnection;
  QString FError;
};

}  // namespace karvelin
