#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "TMaskedImage.h"

namespace karvelin {

// XPM pictures compiled into the program: the XPM file is C source, so it is
// #included and its string array handed here. Colours are "#RRGGBB" or
// "None" (transparent, mask 0). A strip of equal-sized images, as an image
// list keeps them, is split with Split().
class TXpmImage {
 public:
  static bool Parse(std::span<const char* const> lines, TMaskedImage& out, std::string& error);
  // Cuts a strip into images `width` pixels wide, left to right.
  static std::vector<TMaskedImage> Split(const TMaskedImage& strip, int width);
};

}  // namespace karvelin
