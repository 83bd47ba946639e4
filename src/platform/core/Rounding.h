#pragma once
#include <cmath>

namespace karvelin {

// Round to nearest, ties to even, in the precision of the argument. The
// drawing code hands in 80-bit extended values (long double on x86-64).
inline long double RoundHalfEven(long double v) {
  // nearbyint honours the current rounding mode, which is round-to-nearest-even
  // unless someone changed it; we never do.
  return std::nearbyintl(v);
}
inline long long RoundToInt(long double v) { return static_cast<long long>(RoundHalfEven(v)); }

}  // namespace karvelin
