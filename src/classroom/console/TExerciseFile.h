#pragma once
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string>

#include "TExerciseSeal.h"

namespace karvelin {

class TElementCatalog;

// An exercise file as the console hands it out: read whole (no larger than
// an exercise may be), opened with the training centre's exercise key when
// it is sealed, and read as the stations will read it, so that a file they
// would refuse is never sent. What goes out is the exercise's text: the
// class's broker carries it only to the stations it is meant for, over TLS.
class TExerciseFile {
  Q_DECLARE_TR_FUNCTIONS(karvelin::TExerciseFile)

 public:
  // The exercise's text; none with `error`, in words for the instructor,
  // when the file cannot be read, is sealed for another centre or damaged,
  // or is not a good exercise.
  static std::optional<std::string> Read(const QString& path, const TElementCatalog& catalog, QString& error);

  // The training centre's exercise key: the first karvelin/exercise.key of
  // the user's and the system's configuration folders (~/.config, /etc/xdg)
  // that holds one.
  static std::optional<TExerciseSeal::TKey> Key(QString& error);

 private:
  // A regular file of at most `max` bytes, read whole.
  static std::optional<std::string> ReadWhole(const QString& path, qint64 max, QString& error);
};

}  // namespace karvelin
