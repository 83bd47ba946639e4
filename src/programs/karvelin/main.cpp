// Karvelin: the desktop program, the trainee's (karvelin) or, built with
// KARVELIN_INSTRUCTOR, the instructor's (karvelin-instructor, with the
// instructor's panel). Its command line: --help, --version, an exercise
// file to open at start, and (the trainee's) a class to join at start. What
// it writes is its settings (the window's arrangement, the language, the
// class last joined), only once the user changed them, and, in a class, the
// results owed to the console until it has them.
#include <QApplication>
#include <csignal>
#include <cstdio>

#include "TCommandLine.h"
#include "TDesktopProgram.h"
#include "TInstructorBench.h"

int main(int argc, char* argv[]) {
  // A file size limit (ulimit -f) fails a save like a full disk, reported in
  // the window, rather than killing the program with the trainee's work.
  std::signal(SIGXFSZ, SIG_IGN);
  // --help and --version need no display.
  if (const auto status = karvelin::TCommandLine::AnswerAtOnce(argc, argv)) return *status;
  // The sheet and the pictures are decoded on a second core while Qt starts.
  auto pictures = karvelin::TDesktopProgram::PrepareFirstSession();
  QApplication app(argc, argv);
#ifdef KARVELIN_INSTRUCTOR
  constexpr auto role = karvelin::TInstructorBench::TRole::Instructor;
#else
  constexpr auto role = karvelin::TInstructorBench::TRole::Trainee;
#endif
  karvelin::TDesktopProgram program(app, role, std::move(pictures));
  karvelin::TCommandLine line;
  if (!line.Parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::arguments().constFirst()), qPrintable(line.Error()));
    return 2;
  }
  const karvelin::TCommandLine::TClassOptions& join = line.Class();
  if (join.Any() && !program.Station()) {
    std::fprintf(stderr, "%s: the instructor's program does not join a class as a station\n",
                 qPrintable(QCoreApplication::arguments().constFirst()));
    return 2;
  }
  program.Show();
  if (!line.Exercise().isEmpty()) program.Bench().OpenExerciseFile(line.Exercise());
  if (join.Any()) {
    // Joins at once when the options say everything; asks for what is missing.
    karvelin::TClassCredentials given;
    given.Host = join.Host;
    given.Port = join.Port;
    given.Class = join.Class;
    given.User = join.Station;
    given.CaFile = join.CaFile;
    program.Station()->JoinAtStart(given, join.Credentials, join.Trainee);
  }
  return app.exec();
}
