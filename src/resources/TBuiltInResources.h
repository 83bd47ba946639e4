#pragma once
#include "Unit1.h"

namespace karvelin {

// The main window's pictures as built into the program.
class TBuiltInResources {
 public:
  static TForm1Resources Load();
};

}  // namespace karvelin
