#pragma once
#include <functional>

namespace karvelin {

// For programs that drive windows and connections from outside (the class
// bench, the README's picture tools): runs the Qt event loop until a
// condition holds or the time runs out.
class TEventLoopWait {
 public:
  // True once `done` holds; false after `ms` milliseconds without it.
  static bool Until(const std::function<bool()>& done, int ms);
  // Runs the loop for `ms` milliseconds.
  static void For(int ms) { Until([] { return false; }, ms); }
};

}  // namespace karvelin
