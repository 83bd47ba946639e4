/*
 * Describes a text style as plain values, black unless set otherwise.
 */
#pragma once
#include <string>

#include "TColor.h"

namespace karvelin {

struct TFont {
  std::string Name = "DejaVu Sans";
  int PixelHeight = 11;
  TColor Color = clBlack;
};

}  // namespace karvelin
