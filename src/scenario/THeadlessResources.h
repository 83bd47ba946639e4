#pragma once
#include "Unit1.h"

namespace karvelin {

// The pictures a window runs with when nobody looks at it. The built-in
// pictures when the program is linked with them; otherwise blank stand-ins of
// the right sizes and counts, so that putting image i of a list into a
// picture still records i (a list without images takes nothing).
class THeadlessResources {
 public:
  static TForm1Resources Build();
  // Blank images of the lists' sizes and counts, no circuit picture.
  static TForm1Resources Blank();
};

}  // namespace karvelin
