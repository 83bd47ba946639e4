#pragma once
#include <string>

namespace karvelin {

// What the main window asks of its 3D view of the point machine. The circuit
// runs in full without one (the scenario runner has none).
class TPointMachineHooks {
 public:
  virtual ~TPointMachineHooks() = default;
  // Loads the machine's meshes; returns an error text, empty on success.
  virtual std::string LoadModels() = 0;
  // Poses the machine for the motor's polarity F and polar angle a.
  virtual void Dvig3danim(int F, int a) = 0;
  // A tick of the shaft timer, with the motor's coil state and polarity.
  virtual void TimerDVTick(bool running, int F) = 0;
  // The main window's mouse wheel.
  virtual void MouseWheel(int delta) = 0;
};

}  // namespace karvelin
