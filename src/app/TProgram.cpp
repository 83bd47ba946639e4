#include "TProgram.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QTimer>

#include "TBuiltInResources.h"
#include "TDataFolder.h"
#include "TForm2.h"
#include "TBoardView.h"
#include "TMainWindow.h"
#include "TMessageBox.h"
#include "TPointMachineView3D.h"
#include "TPointMachineViewer.h"
#include "Unit1.h"

namespace karvelin {

TProgram::TProgram() {
  QApplication::setApplicationName("Karvelin");
  QApplication::setApplicationDisplayName("Karvelin");
  QGuiApplication::setDesktopFileName("org.karvelin.Karvelin");
  // The layout's font is 11 pixels high; DejaVu Sans has the Cyrillic letters.
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  QApplication::setFont(font);

  FDriver = std::make_unique<TRealTimeDriver>(FScheduler);
  // The model folders Dvig and Rele: beside the program file in the build
  // tree, in the installed data folder once installed.
  const std::string folder = TDataFolder::Find(QCoreApplication::applicationDirPath().toStdString());
  FPointMachine = std::make_unique<TPointMachineView3D>(folder);

  TForm1Options options;
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 128) options.DecimalSeparator = char(point[0].unicode());
  options.ShowError = [](const std::string& text) { TMessageBox::ShowError(nullptr, text); };
  options.PointMachine = FPointMachine.get();
  FForm1 = std::make_unique<TForm1>(nullptr, FScheduler, TBuiltInResources::Load(), options);
  FMainWindow = std::make_unique<TMainWindow>(*FForm1, *FDriver);

  // The relay model window: created hidden, never shown. A model it cannot
  // read is reported like the main window's, and start-up goes on.
  FForm2 = std::make_unique<TForm2>(nullptr, folder);
  if (const auto& error = FForm2->CreateError()) TMessageBox::ShowError(nullptr, error->what());
}

TProgram::~TProgram() {
  FForm2.reset();
  FMainWindow.reset();
  FForm1.reset();
}

void TProgram::Show() {
  // The 3D view comes right after the first frame: setting up OpenGL (in
  // software on machines without a GPU) would hold the whole window back.
  FMainWindow->Board().OnPainted = [this] {
    FMainWindow->Board().OnPainted = nullptr;
    QTimer::singleShot(0, FMainWindow.get(), [this] {
      FMainWindow->SetViewer3D(new TPointMachineViewer(FPointMachine->Scene()));
    });
  };
  FMainWindow->show();
  FDriver->Start();
}

}  // namespace karvelin
