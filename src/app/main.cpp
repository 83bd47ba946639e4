// Karvelin: the desktop program.
#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QWidget>

#include "TBuiltInResources.h"
#include "TMainWindow.h"
#include "TMessageBox.h"
#include "TRealTimeDriver.h"
#include "TScheduler.h"
#include "Unit1.h"

using namespace karvelin;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Karvelin");
  QApplication::setApplicationDisplayName("Karvelin");
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  QApplication::setFont(font);

  TScheduler scheduler;
  TRealTimeDriver driver(scheduler);

  TForm1Options options;
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 128) options.DecimalSeparator = char(point[0].unicode());
  options.ShowError = [](const std::string& text) { TMessageBox::ShowError(nullptr, text); };

  TForm1 form(nullptr, scheduler, TBuiltInResources::Load(), options);
  TMainWindow window(form, driver);

  // The relay model window is created hidden and never shown.
  QWidget form2;
  form2.setObjectName("Form2");
  form2.setWindowTitle("Form2");
  form2.setGeometry(395, 148, 362, 317);

  window.show();
  driver.Start();
  return app.exec();
}
