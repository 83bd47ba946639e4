#include "TUserFile.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <cstdint>
#include <cstring>
#include <span>

#include "TFileError.h"
#include "TFileRead.h"
#include "TFileReplace.h"

namespace karvelin {

namespace {

QString Reason(const TFileError& e) { return QString::fromLocal8Bit(std::strerror(e.Code)); }

}  // namespace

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
