// Karvelin: the desktop program. It takes no command line; the only thing it
// writes is its settings (the docks' arrangement, the language), and only
// once the trainee changed them.
#include <QApplication>

#include "TLanguage.h"
#include "TProgram.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Karvelin");
  QApplication::setApplicationName("Karvelin");
  karvelin::TLanguage::Install(app);
  karvelin::TProgram program;
  program.Show();
  return app.exec();
}
