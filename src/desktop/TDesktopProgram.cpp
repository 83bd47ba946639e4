#include "TDesktopProgram.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>

#include "TInstructorBench.h"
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

TDesktopProgram::TDesktopProgram(QApplication& app, std::future<TSessionPictures> pictures) {
  QApplication::setOrganizationName("Karvelin");
  QApplication::setApplicationName("Karvelin");
  TLanguage::Install(app);
  FProgram = std::make_unique<TProgram>(std::move(pictures));
  // Exercises, faults, the timing chart, record and replay.
  FBench = std::make_unique<TInstructorBench>(FProgram->Workspace());
}

// The bench goes before the workspace it lives in.
TDesktopProgram::~TDesktopProgram() { FBench.reset(); }

void TDesktopProgram::Show() { FProgram->Show(); }

}  // namespace karvelin
