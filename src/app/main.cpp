// Karvelin: the desktop program. It takes no command line; the only thing it
// writes is its settings (the docks' arrangement, the language), and only
// once the trainee changed them.
#include <QApplication>

#include "TLanguage.h"
#include "TProgram.h"
#ifdef KARVELIN_INSTRUCTOR_BENCH
#include "TInstructorBench.h"
#endif

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Karvelin");
  QApplication::setApplicationName("Karvelin");
  karvelin::TLanguage::Install(app);
  karvelin::TProgram program;
#ifdef KARVELIN_INSTRUCTOR_BENCH
  // Exercises, faults, the timing chart, record and replay.
  karvelin::TInstructorBench bench(program.Workspace());
#endif
  program.Show();
  return app.exec();
}
