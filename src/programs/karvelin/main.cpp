// Karvelin: the desktop program. It takes no command line; the only thing it
// writes is its settings (the docks' arrangement, the language), and only
// once the trainee changed them.
#include <QApplication>

#include "TDesktopProgram.h"

int main(int argc, char* argv[]) {
  // The sheet and the pictures are decoded on a second core while Qt starts.
  auto pictures = karvelin::TDesktopProgram::PrepareFirstSession();
  QApplication app(argc, argv);
  karvelin::TDesktopProgram program(app, std::move(pictures));
  program.Show();
  return app.exec();
}
