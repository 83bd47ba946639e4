#pragma once
#include <QWidget>
#include <memory>

#include "TRealTimeDriver.h"
#include "TScheduler.h"

namespace karvelin {

class TForm1;
class TForm2;
class TMainWindow;
class TPointMachineView3D;

// The program's start-up, in order: the application's title and font, the
// main window Form1 with its layout (its creation handler loads the pictures
// and the 3D models), the hidden relay model window Form2 (it loads its own
// models). Show() opens the
// main window and starts the clock. The desktop program and the measuring
// probes build the same thing.
class TProgram {
 public:
  // Call after the QApplication exists.
  TProgram();
  ~TProgram();

  void Show();

  TScheduler& Scheduler() { return FScheduler; }
  TRealTimeDriver& Driver() { return *FDriver; }
  TForm1& Form1() { return *FForm1; }
  TMainWindow& MainWindow() { return *FMainWindow; }
  TForm2& Form2() { return *FForm2; }
  TPointMachineView3D& PointMachine() { return *FPointMachine; }

 private:
  TScheduler FScheduler;
  std::unique_ptr<TRealTimeDriver> FDriver;
  std::unique_ptr<TPointMachineView3D> FPointMachine;
  std::unique_ptr<TForm1> FForm1;
  std::unique_ptr<TMainWindow> FMainWindow;
  std::unique_ptr<TForm2> FForm2;
};

}  // namespace karvelin
