#pragma once
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string>

#include "TExerciseSeal.h"

namespace karvelin {

class TElementCatalog;

// An exercise file as the instructor hands it out or a trainee opens it: read
// whole (no larger than an exercise may be), and opened with the training
// centre's exercise key when it is sealed.
class TExerciseFile {
  Q_DECLARE_TR_FUNCTIONS(karvelin::TExerciseFile)

 public:
  // The exercise's text; none with `error`, in words for the user, when the
  // file cannot be read, or is sealed for another centre or damaged.
  static std::optional<std::string> Open(const QString& path, QString& error);
  // As Open, and read as the stations will read it, so that a file they
  // would refuse is never sent: none with `error` when it is not a good
  // exercise.
  static std::optional<std::string> Read(const QString& path, const TElementCatalog& catalog, QString& error);

  // An exercise file's text (from `path`) as it is to be read: a sealed one
  // opened with the training centre's key, any other as it is; none with
  // `error` when it cannot be opened.
  static std::optional<std::string> Unseal(std::string text, const QString& path, QString& error);

  // The training centre's exercise key: the first karvelin/exercise.key of
  // the user's and the system's configuration folders (~/.config, /etc/xdg)
  // that holds one.
  static std::optional<TExerciseSeal::TKey> Key(QString& error);

 private:
  // A regular file of at most `max` bytes, read whole.
  static std::optional<std::string> ReadWhole(const QString& path, qint64 max, QString& error);
};

}  // namespace karvelin
