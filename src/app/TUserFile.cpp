/*
 * Moves the user's files between disk and memory and runs the dialogs that choose them. The
 * dialogs give back a path, empty on cancel; Read and Write take a path, leave the disk work to
 * TFileRead and TFileReplace, and turn a failure's kind into a translated message. The caller gets
 * false with that message and decides how to show it, for which Warn and LineError are at hand. No
 * state is kept between calls.
 */
#include "TUserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <cstdint>
#include <cstring>
#include <span>

#include "TDataFolder.h"
#include "TFileError.h"
#include "TFileRead.h"
#include "TFileReplace.h"

namespace karvelin {

namespace {

// strerror answers in the C locale's encoding, so the text is decoded as local 8-bit.
QString Reason(const TFileError& e) { return QString::fromLocal8Bit(std::strerror(e.Code)); }

}  // namespace

// Sets error only when it returns false; on success whatever the caller had in it stays.
bool TUserFile::Read(const QString& path, std::size_t maxSize, std::string& text, QString& error) {
  TFileError e;
  if (TFileRead::Read(QFile::encodeName(path).toStdString(), maxSize, text, e)) return true;
  const QString shown = QDir::toNativeSeparators(path);
  switch (e.Kind) {
    case TFileError::TKind::NotRegular:
      error = tr("%1 is not a regular file (it may be a named pipe, a device or a folder): nothing is read from it.")
                  .arg(shown);
      break;
    case TFileError::TKind::TooLong:
      error = tr("%1 is longer than %2 bytes, the most the program reads.").arg(shown).arg(qulonglong(maxSize));
      break;
    default:
      error = tr("Cannot read %1: %2").arg(shown, Reason(e));
  }
  return false;
}

bool TUserFile::Write(const QString& path, std::string_view bytes, QString& error) {
  TFileError e;
  // Views the caller's bytes without copying them; the length comes from size(), so zero bytes
  // inside are part of it.
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  if (TFileReplace::Write(QFile::encodeName(path).toStdString(), data, e)) return true;
  const QString shown = QDir::toNativeSeparators(path);
  if (e.Kind == TFileError::TKind::NotRegular)
    error = tr("%1 is not a regular file (it may be a named pipe, a device or a folder): it is left as it is.")
                .arg(shown);
  else
    error = tr("Cannot write %1: %2. The file is left as it was.").arg(shown, Reason(e));
  return false;
}

void TUserFile::Warn(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace karvelin

namespace karvelin {

QString TUserFile::Folder(TFolder folder) {
  if (folder == TFolder::Exercises) {
    const QDir installed(QDir(QCoreApplication::applicationDirPath()).filePath(
        QString::fromLatin1(TDataFolder::InstalledRelativeToPrograms) + QStringLiteral("/exercises")));
    // canonicalPath is empty for a missing folder, hence the test first; it also resolves links
    // and any .. parts.
    if (installed.exists()) return installed.canonicalPath();
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The system may name a documents folder that was never created; home serves then.
  return QDir(documents).exists() ? documents : QDir::homePath();
}

QString TUserFile::AskSave(QWidget* parent, const QString& title, const QString& name, const QString& filter,
                           const QString& extension) {
  // Folder and name go in as one path, so the dialog opens there with the name filled in.
  QFileDialog dialog(parent, title, QDir(Folder(TFolder::Documents)).filePath(name), filter);
  dialog.setObjectName("SaveFileDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(extension);
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().constFirst()
                                                                                 : QString();
}

QString TUserFile::AskOpen(QWidget* parent, const QString& title, const QString& filter, TFolder folder) {
  QFileDialog dialog(parent, title, Folder(folder), filter);
  dialog.setObjectName("OpenFileDialog");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Only one existing file can be picked; its kind and length are still for Read to check.
  dialog.setFileMode(QFileDialog::ExistingFile);
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().constFirst()
                                                                                 : QString();
}

QString TUserFile::LineError(const QString& path, int line, const QString& message) {
  return QStringLiteral("%1:%2: %3").arg(QDir::toNativeSeparators(path)).arg(line).arg(message);
}

}  // namespace karvelin
