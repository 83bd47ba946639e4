#pragma once
#include <string>
#include <utility>

#include "TPointMachineHooks.h"
#include "TPointMachineScene.h"

namespace karvelin {

// The main window's 3D view of the point machine as the main window sees it:
// its hooks, served by the scene. The viewer widget (TPointMachineViewer)
// shows Scene().
class TPointMachineView3D : public TPointMachineHooks {
 public:
  // programFolder: the folder that holds the program; the models are in its Dvig.
  explicit TPointMachineView3D(std::string programFolder) : FFolder(std::move(programFolder)) {}

  // The error text of the first model file that could not be read, or empty.
  std::string LoadModels() override {
    const auto error = FScene.LoadMeshes(FFolder);
    return error ? error->what() : std::string();
  }
  void Dvig3danim(int F, int a) override { FScene.Dvig3danim(F, a); }
  void TimerDVTick(bool running, int F) override { FScene.TimerDVTick(running, F); }
  void MouseWheel(int delta) override { FScene.Wheel(delta); }

  TPointMachineScene& Scene() { return FScene; }

 private:
  std::string FFolder;
  TPointMachineScene FScene;
};

}  // namespace karvelin
