#pragma once
#include <memory>

class QApplication;

namespace karvelin {

class TInstructorBench;
class TProgram;

// The desktop program as its main builds it, in order: the application's
// names (its settings go under them), the language, the program (the main
// window in its workspace) and the instructor's bench in that workspace. The
// measuring probes build the same thing, so what they measure is the program.
class TDesktopProgram {
 public:
  explicit TDesktopProgram(QApplication& app);
  ~TDesktopProgram();

  TProgram& Program() { return *FProgram; }
  void Show();

 private:
  std::unique_ptr<TProgram> FProgram;
  std::unique_ptr<TInstructorBench> FBench;
};

}  // namespace karvelin
