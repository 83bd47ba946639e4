// Karvelin: the desktop program. It takes no command line and writes nothing.
#include <QApplication>

#include "TProgram.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  karvelin::TProgram program;
  program.Show();
  return app.exec();
}
