// Karvelin: the desktop program. It takes no command line; the only thing it
// writes is its settings (the docks' arrangement, the language), and only
// once the trainee changed them.
#include <QApplication>

#include "TDesktopProgram.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  karvelin::TDesktopProgram program(app);
  program.Show();
  return app.exec();
}
