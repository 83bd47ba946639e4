#pragma once
#include <QWidget>
#include <future>
#include <memory>
#include <string>

#include "TRealTimeDriver.h"
#include "TScheduler.h"
#include "TSessionPictures.h"

namespace karvelin {

class TForm1;
class TForm2;
class TMainWindow;
class TPointMachineView3D;
class TWorkspace;

// The program's start-up, in order: the application's title and font, the
// main window Form1 with its layout (its creation handler loads the pictures;
// the 3D models wait), and the workspace around Form1 (menus, toolbar,
// status bar, docks). Show() opens the workspace and starts the clock; right
// after the first frame the point machine's meshes are read, the hidden
// relay model window Form2 is made (it reads its own models) and the 3D view
// is put on the sheet. The desktop program and the measuring probes build
// the same thing.
//
// A session is one life of Form1: its clock, its model, its window and its
// 3D view. Restart() ends it and begins a fresh one, as at start-up, in the
// same workspace.
class TProgram {
 public:
  // Call after the QApplication exists. `firstPictures`: the first session's
  // pictures, being made on another thread; without them (and for every
  // later session) they are made when the session is built.
  explicit TProgram(std::future<TSessionPictures> firstPictures = {});
  ~TProgram();

  void Show();
  void Restart();

  TScheduler& Scheduler() { return *FScheduler; }
  TRealTimeDriver& Driver() { return *FDriver; }
  TForm1& Form1() { return *FForm1; }
  TMainWindow& MainWindow() { return *FMainWindow; }
  // Null until the first frame has been painted.
  TForm2* Form2() { return FForm2.get(); }
  TPointMachineView3D& PointMachine() { return *FPointMachine; }
  TWorkspace& Workspace() { return *FWorkspace; }
  // The user's decimal separator, as the speed label writes it.
  char DecimalSeparator() const { return FDecimalSeparator; }

 private:
  void BuildSession();
  void StartSession();
  void LoadModels();
  void EndSession();

  std::future<TSessionPictures> FFirstPictures;
  std::string FDataFolder;
  char FDecimalSeparator = '.';
  bool FShown = false;
  std::unique_ptr<TScheduler> FScheduler;
  std::unique_ptr<TRealTimeDriver> FDriver;
  std::unique_ptr<TPointMachineView3D> FPointMachine;
  std::unique_ptr<TForm1> FForm1;
  std::unique_ptr<TMainWindow> FMainWindow;
  std::unique_ptr<TForm2> FForm2;
  std::unique_ptr<TWorkspace> FWorkspace;
};

}  // namespace karvelin
