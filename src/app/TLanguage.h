#pragma once
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace karvelin {

// The program's language: the system's, or the one the trainee chose in the
// menu (kept in the settings, taken at the next start). Install() loads
// every translation built into the program for it (`:/i18n/*_LANG.qm`, one
// per part of the program) and Qt's own.
class TLanguage {
 public:
  // "" for the system's language, else a code such as "en" or "ru".
  static QString Chosen();
  static void Choose(const QString& code);
  // The language in effect: the chosen one, else the system's.
  static QString Current();
  // The languages the program has translations for, the source's ("en") first.
  static QStringList Available();
  static void Install(QCoreApplication& app);
};

}  // namespace karvelin
