#pragma once
#include <future>
#include <memory>

#include "TInstructorBench.h"
#include "TSessionPictures.h"
#include "TTraineeStation.h"

class QApplication;
class QTemporaryDir;

namespace karvelin {

class TProgram;

// The desktop program as its main builds it, in order: the application's
// names (its settings go under them), the language, the program (the main
// window in its workspace) and the bench in that workspace, the trainee's
// (karvelin, which can join a class as a station) or the instructor's
// (karvelin-instructor). The measuring probes
// build the trainee's, so what they measure is the program.
class TDesktopProgram {
 public:
  // Starts making the first session's pictures on another thread, and
  // reading the font configuration. Called before the QApplication is made,
  // the work goes on while Qt starts up.
  static std::future<TSessionPictures> PrepareFirstSession();

  // `role`: the trainee's program or the instructor's. `pictures`: from
  // PrepareFirstSession(); without them they are made when the session is
  // built.
  TDesktopProgram(QApplication& app, TInstructorBench::TRole role, std::future<TSessionPictures> pictures = {});
  ~TDesktopProgram();

  TProgram& Program() { return *FProgram; }
  TInstructorBench& Bench() { return *FBench; }
  // The trainee's station in a class; null in the instructor's program.
  TTraineeStation* Station() { return FStation.get(); }
  void Show();

 private:
  void GuardSettings();

  // Where the settings go for this run when the user's file cannot be used.
  std::unique_ptr<QTemporaryDir> FSettingsElsewhere;
  std::unique_ptr<TProgram> FProgram;
  std::unique_ptr<TInstructorBench> FBench;
  std::unique_ptr<TTraineeStation> FStation;
};

}  // namespace karvelin
