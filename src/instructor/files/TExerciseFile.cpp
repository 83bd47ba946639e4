/*
 * Reads exercise files from disk, plain or sealed, and words each failure for the user. Read calls
 * Open, which loads the bytes with ReadWhole and passes them to Unseal; sealed text then needs a
 * key, which Key looks for in the configuration folders, again through ReadWhole. An empty
 * optional means failure all along this path, with the reason in `error`.
 */
#include "TExerciseFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "TExercise.h"

namespace karvelin {

std::optional<std::string> TExerciseFile::ReadWhole(const QString& path, qint64 max, QString& error) {
  const QString shown = QDir::toNativeSeparators(path);
  const QFileInfo info(path);
  if (!info.isFile()) {
    error = tr("%1 is not a file that can be read.").arg(shown);
    return std::nullopt;
  }
  QFile file(path);
  if (info.size() > max) {
    error = tr("%1 is too large (more than %2 bytes).").arg(shown).arg(max);
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    error = tr("%1 cannot be read: %2").arg(shown, file.errorString());
    return std::nullopt;
  }
  // One byte more than allowed is asked for, so a file that grew after the size check is still
  // noticed: with a limit of 1024, getting 1025 bytes means too large.
  const QByteArray bytes = file.read(max + 1);
  if (bytes.size() > max) {
    error = tr("%1 is too large (more than %2 bytes).").arg(shown).arg(max);
    return std::nullopt;
  }
  return bytes.toStdString();
}

std::optional<TExerciseSeal::TKey> TExerciseFile::Key(QString& error) {
  const QStringList files = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation,
                                                      QStringLiteral("karvelin/exercise.key"));
  // Set beforehand as the answer for when no key file exists; a file that fails below replaces it.
  // The text stays in `error` even when a later file gives a key, so callers must go by the result
  // and not by the message.
  error = tr("This exercise is sealed for a training centre, and this computer has no exercise key "
             "(karvelin/exercise.key in %1).")
              .arg(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).join(QStringLiteral(", ")));
  for (const QString& file : files) {
    std::string why;
    const std::optional<std::string> text = ReadWhole(file, 1024, error);
    if (!text) continue;
    // The first file that holds a key wins, and the later ones are not tried.
    if (std::optional<TExerciseSeal::TKey> key = TExerciseSeal::ReadKey(*text, why)) return key;
    error = tr("The exercise key %1 is not one: %2").arg(QDir::toNativeSeparators(file), QString::fromStdString(why));
  }
  return std::nullopt;
}

std::optional<std::string> TExerciseFile::Unseal(std::string text, const QString& path, QString& error) {
  // Plain text passes through unchanged and needs no key.
  if (!TExerciseSeal::IsSealed(text)) return text;
  const std::optional<TExerciseSeal::TKey> key = Key(error);
  if (!key) return std::nullopt;
  std::string why;
  std::optional<std::string> opened = TExerciseSeal::Open(text, *key, why);
  if (!opened) {
    const QString shown = QDir::toNativeSeparators(path);
    // The choice hangs on the words "another key" in the reason Open gives; any other reason is
    // reported as damage or change.
    error = why.find("another key") != std::string::npos
                ? tr("%1 is sealed for another training centre: this computer's exercise key does not open it.")
                      .arg(shown)
                : tr("%1 is damaged or was changed after it was sealed.").arg(shown);
  }
  return opened;
}

std::optional<std::string> TExerciseFile::Open(const QString& path, QString& error) {
  // The limit applies to the file as stored, which for a sealed exercise is its Base64 form.
  std::optional<std::string> text = ReadWhole(path, qint64(TExercise::MaxSize), error);
  if (!text) return std::nullopt;
  return Unseal(std::move(*text), path, error);
}

// Parsing serves only as a check here: the caller gets the text back, unsealed, and not the parsed
// exercise.
std::optional<std::string> TExerciseFile::Read(const QString& path, const TElementCatalog& catalog, QString& error) {
  const QString shown = QDir::toNativeSeparators(path);
  std::optional<std::string> text = Open(path, error);
  if (!text) return std::nullopt;
  TExercise exercise;
  if (!exercise.Parse(*text, catalog)) {
    error = tr("%1 is not a good exercise: line %2: %3")
                .arg(shown)
                .arg(exercise.Error()->Line)
                .arg(QString::fromStdString(exercise.Error()->Text.Say([](const char* source, const char* disambiguation) {
                  // "Script" has to match the context under which the messages are marked for
                  // translation, or they would appear untranslated.
                  return QCoreApplication::translate("Script", source, disambiguation).toStdString();
                })));
    return std::nullopt;
  }
  return text;
}

}  // namespace karvelin
