#include "TDesktopProgram.h"

#include <fontconfig/fontconfig.h>

#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

#include "TLanguage.h"
#include "TProgram.h"

namespace karvelin {

std::future<TSessionPictures> TDesktopProgram::PrepareFirstSession() {
  return std::async(std::launch::async, [] {
    // The font configuration too: Qt reads it when it first lays out text,
    // on the main thread, while the window is being built. fontconfig is
    // thread-safe and reads it once, so read here it is ready by then.
    FcInit();
    return TSessionPictures::Make();
  });
}

TDesktopProgram::TDesktopProgram(QApplication& app, TInstructorBench::TRole role,
                                 std::future<TSessionPictures> pictures) {
  QApplication::setOrganizationName("Karvelin");
  QApplication::setApplicationName("Karvelin");
  GuardSettings();
  TLanguage::Install(app);
  FProgram = std::make_unique<TProgram>(std::move(pictures));
  // Exercises, the timing chart, record and replay; faults for the instructor.
  FBench = std::make_unique<TInstructorBench>(FProgram->Workspace(), role);
  if (role == TInstructorBench::TRole::Trainee)
    FStation = std::make_unique<TTraineeStation>(FProgram->Workspace(), &FBench->ExerciseDock());
}

// Qt reads the settings files whole when the first settings are asked for:
// one that is a named pipe would hold the start there for good, a device
// never end. Such a file is left alone, and this run keeps its settings in a
// folder of its own, which goes with it.
void TDesktopProgram::GuardSettings() {
  const QString org = QCoreApplication::organizationName(), name = QCoreApplication::applicationName();
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
    for (const QString& file : {dir + '/' + org + '/' + name + ".conf", dir + '/' + org + ".conf"}) {
      struct stat st;
      if (::stat(QFile::encodeName(file).constData(), &st) != 0 || S_ISREG(st.st_mode)) continue;
      std::fprintf(stderr, "karvelin: %s is not a regular file; settings are not kept this time\n",
                   QFile::encodeName(file).constData());
      FSettingsElsewhere = std::make_unique<QTemporaryDir>();
      for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::NativeFormat, scope, FSettingsElsewhere->path());
      return;
    }
  }
}

// The station and the bench go before the workspace they live in: the
// station leaves its class first.
TDesktopProgram::~TDesktopProgram() {
  FStation.reset();
  FBench.reset();
}

void TDesktopProgram::Show() { FProgram->Show(); }

}  // namespace karvelin
