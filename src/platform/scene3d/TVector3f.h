#pragma once

namespace karvelin {

// A vertex or normal of a mesh, packed as three floats so that a mesh's arrays
// can be handed to the graphics library as they are.
struct TVector3f {
  float X = 0;
  float Y = 0;
  float Z = 0;
  friend constexpr bool operator==(const TVector3f&, const TVector3f&) = default;
};
static_assert(sizeof(TVector3f) == 3 * sizeof(float));

}  // namespace karvelin
