#pragma once

namespace karvelin {

// A colour with alpha, each channel 0..1, as the lighting of the scene takes it.
struct TGLColor {
  float R = 0;
  float G = 0;
  float B = 0;
  float A = 1;
  friend constexpr bool operator==(const TGLColor&, const TGLColor&) = default;
};

}  // namespace karvelin
