/*
 * Keeps encoded result messages as files in one folder, so that they outlast the process. Open
 * sets the folder that the other methods work in; until then Load finds nothing and Keep and
 * Remove do nothing. The path is worked out from the attempt's id alone, which lets Remove find
 * what Keep wrote without an index.
 */
#include "TResultOutbox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

#include "TClassMessage.h"
#include "TClassTopics.h"

namespace karvelin {

namespace {
const QString Suffix = QStringLiteral(".result");
}

QString TResultOutbox::DefaultFolder(const std::string& className, const std::string& station, const QString& caFile) {
  if (!TClassTopics::IsName(className) || !TClassTopics::IsName(station)) return {};
  QFile ca(caFile);
  if (!ca.open(QIODevice::ReadOnly)) return {};
  // Twelve hex digits of the hash go into the folder name. Any change to the file's first mebibyte
  // therefore leads to a different, empty outbox.
  const QByteArray authority = QCryptographicHash::hash(ca.read(1024 * 1024), QCryptographicHash::Sha256).toHex();
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty()) return {};
  return QDir(data).filePath(QStringLiteral("karvelin/class-outbox/%1-%2/%3")
                                 .arg(QString::fromStdString(className), QString::fromLatin1(authority.left(12)),
                                      QString::fromStdString(station)));
}

bool TResultOutbox::Open(const QString& folder, QString& error) {
  if (folder.isEmpty() || !QDir().mkpath(folder)) {
    error = QStringLiteral("cannot keep results in '%1'").arg(folder);
    return false;
  }
  FFolder = folder;
  return true;
}

// Named by a digest of the attempt's id: whatever the id holds, the name is
// a plain file name.
QString TResultOutbox::PathOf(const std::string& id) const {
  const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(id), QCryptographicHash::Sha1);
  return QDir(FFolder).filePath(QString::fromLatin1(digest.toHex()) + Suffix);
}

std::vector<TResultOutbox::TResult> TResultOutbox::Load(std::vector<QString>& skipped) const {
  std::vector<TResult> out;
  if (FFolder.isEmpty()) return out;
  QFileInfoList files = QDir(FFolder).entryInfoList({QStringLiteral("*") + Suffix}, QDir::Files, QDir::Name);
  // The listing is already sorted by name and the sort is stable, so files with equal times come
  // out in the same order on each run.
  std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
    return a.lastModified() < b.lastModified();
  });
  for (const QFileInfo& info : files) {
    QFile file(info.filePath());
    std::string why;
    std::string bytes;
    std::optional<TClassMessage> m;
    if (info.size() <= qint64(TClassMessage::MaxSize) && file.open(QIODevice::ReadOnly)) {
      bytes = file.readAll().toStdString();
      m = TClassMessage::Decode(bytes, why);
    }
    // The path must also be the one its id leads to. Remove could not find a renamed copy, which
    // would then be loaded again at every start.
    if (!m || m->Kind() != "result" || m->Get("id").empty() || PathOf(m->Get("id")) != info.filePath()) {
      skipped.push_back(info.filePath());
      continue;
    }
    out.push_back({m->Get("id"), std::move(bytes)});
  }
  return out;
}

bool TResultOutbox::Keep(const TResult& result, QString& error) {
  // Without a folder this succeeds and writes nothing.
  if (FFolder.isEmpty()) return true;
  // Keeping the same id again replaces its file.
  QSaveFile file(PathOf(result.Id));
  const QByteArray bytes = QByteArray::fromStdString(result.Payload);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = QStringLiteral("cannot keep result %1: %2").arg(QString::fromStdString(result.Id), file.errorString());
    return false;
  }
  return true;
}

void TResultOutbox::Remove(const std::string& id) {
  if (!FFolder.isEmpty()) QFile::remove(PathOf(id));
}

}  // namespace karvelin
