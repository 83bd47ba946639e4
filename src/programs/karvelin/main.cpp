// Karvelin: the desktop program, the trainee's (karvelin) or, built with
// KARVELIN_INSTRUCTOR, the instructor's (karvelin-instructor, with the
// instructor's panel). It takes no command line; the only thing it writes is
// its settings (the docks' arrangement, the language), and only once the
// user changed them.
#include <QApplication>
#include <csignal>

#include "TDesktopProgram.h"

int main(int argc, char* argv[]) {
  // A file size limit (ulimit -f) fails a save like a full disk, reported in
  // the window, rather than killing the program with the trainee's work.
  std::signal(SIGXFSZ, SIG_IGN);
  // The sheet and the pictures are decoded on a second core while Qt starts.
  auto pictures = karvelin::TDesktopProgram::PrepareFirstSession();
  QApplication app(argc, argv);
#ifdef KARVELIN_INSTRUCTOR
  constexpr auto role = karvelin::TInstructorBench::TRole::Instructor;
#else
  constexpr auto role = karvelin::TInstructorBench::TRole::Trainee;
#endif
  karvelin::TDesktopProgram program(app, role, std::move(pictures));
  program.Show();
  return app.exec();
}
