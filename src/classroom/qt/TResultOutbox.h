#pragma once
#include <QString>
#include <string>
#include <vector>

namespace karvelin {

// The results a station still owes the console, kept on disk until the
// broker has taken them: one file per attempt, written whole, removed once
// the broker acknowledged it. A station shut down (or crashed) while the
// broker was away finds them again when it starts and sends them then; the
// console records an attempt once, however often it arrives.
class TResultOutbox {
 public:
  struct TResult {
    std::string Id, Payload;
  };

  // The folder of a station's outbox in the user's data folder, one for each
  // class (told apart by its authority's certificate, so a class made again
  // under the same name starts with nothing owed); empty when the class or
  // station name is not a plain name (they become folders) or the
  // certificate cannot be read.
  static QString DefaultFolder(const std::string& className, const std::string& station, const QString& caFile);

  // Uses `folder` (made if missing); false with `error` when it cannot.
  bool Open(const QString& folder, QString& error);
  const QString& Folder() const { return FFolder; }
  // What is kept there, oldest first. A file that is not a result is left
  // where it is and named in `skipped`.
  std::vector<TResult> Load(std::vector<QString>& skipped) const;
  // Keeps a result; false with `error` when it could not be written.
  bool Keep(const TResult& result, QString& error);
  void Remove(const std::string& id);

 private:
  QString PathOf(const std::string& id) const;
  QString FFolder;
};

}  // namespace karvelin
