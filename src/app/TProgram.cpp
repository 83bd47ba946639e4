#include "TProgram.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QTimer>

#include "TAppStyle.h"
#include "TBoardView.h"
#include "TDataFolder.h"
#include "TForm2.h"
#include "TMainWindow.h"
#include "TMessageBox.h"
#include "TPointMachineView3D.h"
#include "TPointMachineViewer.h"
#include "TWorkspace.h"
#include "Unit1.h"

namespace karvelin {

TProgram::TProgram(std::future<TSessionPictures> firstPictures)
    : FFirstPictures(std::move(firstPictures)) {
  QApplication::setApplicationName("Karvelin");
  QApplication::setApplicationDisplayName("Karvelin");
  QGuiApplication::setDesktopFileName("org.karvelin.Karvelin");
  QApplication::setOrganizationName("Karvelin");
  QApplication::setStyle(new TAppStyle);
  // The layout's font is 11 pixels high; DejaVu Sans has the Cyrillic letters.
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  QApplication::setFont(font);
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 128) FDecimalSeparator = char(point[0].unicode());

  // The model folders Dvig and Rele: beside the program file in the build
  // tree, in the installed data folder once installed.
  FDataFolder = TDataFolder::Find(QCoreApplication::applicationDirPath().toStdString());
  BuildSession();

  FWorkspace = std::make_unique<TWorkspace>(*this);
  FWorkspace->BeginSession();
}

TProgram::~TProgram() {
  FWorkspace->EndSession();
  FWorkspace.reset();
  FForm2.reset();
  EndSession();
}

void TProgram::BuildSession() {
  FScheduler = std::make_unique<TScheduler>();
  FDriver = std::make_unique<TRealTimeDriver>(*FScheduler);
  FPointMachine = std::make_unique<TPointMachineView3D>(FDataFolder);
  FPointMachine->Defer();

  TForm1Options options;
  options.DecimalSeparator = FDecimalSeparator;
  options.ShowError = [](const std::string& text) { TMessageBox::ShowError(nullptr, text); };
  options.PointMachine = FPointMachine.get();
  // Taken once: a restart makes its own.
  TSessionPictures pictures = FFirstPictures.valid() ? FFirstPictures.get() : TSessionPictures::Make();
  FForm1 = std::make_unique<TForm1>(nullptr, *FScheduler, std::move(pictures.Resources), options);
  FMainWindow = std::make_unique<TMainWindow>(*FForm1, *FDriver, nullptr, std::move(pictures.BoardRaster));
}

void TProgram::StartSession() {
  // The meshes and the 3D view come right after the first frame: reading the
  // models and setting up OpenGL (in software on machines without a GPU)
  // would hold the whole window back.
  FMainWindow->Board().OnPainted = [this] {
    FMainWindow->Board().OnPainted = nullptr;
    QTimer::singleShot(0, FMainWindow.get(), [this] { LoadModels(); });
  };
  FDriver->Start();
}

void TProgram::LoadModels() {
  // A model that cannot be read is reported, and the program goes on without
  // the meshes from it on: the main window's point machine first, then the
  // relay model window (created hidden, never shown; its models once).
  const std::string error = FPointMachine->LoadDeferred();
  if (!error.empty()) TMessageBox::ShowError(nullptr, error);
  if (!FForm2) {
    FForm2 = std::make_unique<TForm2>(nullptr, FDataFolder);
    if (const auto& e = FForm2->CreateError()) TMessageBox::ShowError(nullptr, e->what());
  }
  FMainWindow->SetViewer3D(new TPointMachineViewer(FPointMachine->Scene()));
  emit FWorkspace->modelsLoaded();
}

void TProgram::EndSession() {
  // The window (and the 3D viewer in it) goes before the model and the scene.
  FMainWindow.reset();
  FForm1.reset();
  FPointMachine.reset();
  FDriver.reset();
  FScheduler.reset();
}

void TProgram::Show() {
  FWorkspace->ShowPlaced();
  FShown = true;
  StartSession();
}

void TProgram::Restart() {
  FWorkspace->EndSession();
  EndSession();
  BuildSession();
  FWorkspace->BeginSession();
  // A program not shown yet (a test stepping the clock by hand) keeps its
  // clock stopped.
  if (FShown) StartSession();
}

}  // namespace karvelin
