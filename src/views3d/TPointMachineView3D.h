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
  // Once Defer() was called it reads nothing and returns empty: the reading
  // waits for LoadDeferred().
  std::string LoadModels() override {
    if (FDeferring) {
      FDeferred = true;
      return {};
    }
    return Load();
  }
  // A desktop program shows its first frame before it reads the meshes: the
  // scene poses its empty objects meanwhile and keeps the pose for the meshes.
  void Defer() { FDeferring = true; }
  // Reads what LoadModels() put off (nothing if it put nothing off): the error
  // text of the first file that could not be read, or empty.
  std::string LoadDeferred() {
    if (!FDeferred) return {};
    FDeferred = false;
    FDeferring = false;
    return Load();
  }
  void Dvig3danim(int F, int a) override { FScene.Dvig3danim(F, a); }
  void TimerDVTick(bool running, int F) override { FScene.TimerDVTick(running, F); }
  void MouseWheel(int delta) override { FScene.Wheel(delta); }

  TPointMachineScene& Scene() { return FScene; }

 private:
  std::string Load() {
    const auto error = FScene.LoadMeshes(FFolder);
    return error ? error->what() : std::string();
  }

  std::string FFolder;
  bool FDeferring = false;
  bool FDeferred = false;
  TPointMachineScene FScene;
};

}  // namespace karvelin
