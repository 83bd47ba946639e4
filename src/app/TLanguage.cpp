/*
 * Settles on a language code, from the settings or else the system's locale, and loads the
 * translations that match it. Choose() only stores the code and leaves installed translators
 * alone. The settings are opened under the application's organisation and name, so these must be
 * set before Install() is called.
 */
#include "TLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace karvelin {

namespace {

constexpr const char* cLanguageKey = "language";

}  // namespace

QString TLanguage::Chosen() { return QSettings().value(cLanguageKey).toString(); }

void TLanguage::Choose(const QString& code) {
  QSettings settings;
  if (code.isEmpty())
    settings.remove(cLanguageKey);
  else
    settings.setValue(cLanguageKey, code);
}

QString TLanguage::Current() {
  const QString chosen = Chosen();
  if (!chosen.isEmpty()) return chosen;
  // Only the language part is kept: "de_AT" becomes "de".
  return QLocale::system().name().section('_', 0, 0);
}

QStringList TLanguage::Available() {
  QStringList codes{QStringLiteral("en")};
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")})) {
    // A name ending in "_ru.qm" gives "ru"; several files can share a code, which is listed once.
    const QString code = file.section('_', -1).section('.', 0, 0);
    if (!codes.contains(code)) codes << code;
  }
  return codes;
}

void TLanguage::Install(QCoreApplication& app) {
  const QString code = Current();
  if (code == QLatin1String("en")) return;  // the source texts are English
  const QDir builtIn(QStringLiteral(":/i18n"));
  for (const QString& file : builtIn.entryList({QStringLiteral("*_") + code + QStringLiteral(".qm")})) {
    // Installing does not pass ownership, so the application is the parent and keeps the
    // translator alive.
    auto* translator = new QTranslator(&app);
    if (translator->load(builtIn.filePath(file)))
      QCoreApplication::installTranslator(translator);
    else
      delete translator;
  }
  // Qt's own texts (standard buttons, file dialogs) when the system has them.
  auto* qt = new QTranslator(&app);
  if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
}

}  // namespace karvelin
