/*
 * A pair of whole-number coordinates, zero by default and compared by value.
 */
#pragma once

namespace karvelin {

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

}  // namespace karvelin
