// karvelin-console: the instructor's console of a class.
//
//   karvelin-console --credentials FILE [--record FILE] [--exercises DIR] [--home-page URL]
//
// FILE is the console's credentials from the class's broker configuration
// (scripts/class-broker.sh); the record (SQLite) is kept, by default, in the
// user's data folder under the class's name.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>

#include "TClassConsole.h"
#include "TClassRecord.h"
#include "TConsoleWindow.h"

using namespace karvelin;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("karvelin-console");
  QApplication::setOrganizationName("Karvelin");
  QTranslator qt, ours, files;
  if (qt.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) app.installTranslator(&qt);
  if (ours.load(QLocale(), "console", "_", ":/i18n")) app.installTranslator(&ours);
  // The exercise files' and the reports' words, shared with the desktop program.
  if (files.load(QLocale(), "files", "_", ":/i18n")) app.installTranslator(&files);

  QString credentials, record, homePage;
  QString exercises = QDir(QCoreApplication::applicationDirPath()).filePath(KARVELIN_DATA_FROM_BINDIR "/exercises");
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--credentials") credentials = args[i + 1];
    else if (args[i] == "--record") record = args[i + 1];
    else if (args[i] == "--exercises") exercises = args[i + 1];
    else if (args[i] == "--home-page") homePage = args[i + 1];
    else credentials.clear(), i = int(args.size());
  }
  if (credentials.isEmpty() || args.size() % 2 == 0) {
    std::fputs("usage: karvelin-console --credentials FILE [--record FILE] [--exercises DIR] [--home-page URL]\n",
               stderr);
    return 2;
  }
  QString error;
  const auto c = TClassCredentials::Read(credentials, error);
  if (!c) {
    std::fprintf(stderr, "karvelin-console: %s\n", qPrintable(error));
    return 2;
  }
  if (record.isEmpty()) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    record = QDir(dir).filePath("class-" + c->Class + ".sqlite");
  }
  TClassRecord classRecord;
  if (!classRecord.Open(record)) {
    QMessageBox::critical(nullptr, "Karvelin", classRecord.Error());
    return 1;
  }
  TClassConsole console(*c, &classRecord);
  console.OnLog = [](const QString& text) { std::fprintf(stderr, "karvelin-console: %s\n", qPrintable(text)); };
  if (!console.Start(error)) {
    QMessageBox::critical(nullptr, "Karvelin", error);
    return 1;
  }
  TConsoleWindow window(console, classRecord, exercises);
  if (!homePage.isEmpty()) window.HomePage = homePage;
  window.show();
  return app.exec();
}
