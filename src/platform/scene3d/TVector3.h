#pragma once
#include <cmath>
#include <numbers>

namespace karvelin {

// A point or direction in 3D, in double precision so that thousands of small
// turns of a shaft do not drift.
struct TVector3 {
  double X = 0;
  double Y = 0;
  double Z = 0;

  constexpr TVector3() = default;
  constexpr TVector3(double x, double y, double z) : X(x), Y(y), Z(z) {}

  constexpr TVector3 operator+(const TVector3& o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
  constexpr TVector3 operator-(const TVector3& o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
  constexpr TVector3 operator-() const { return {-X, -Y, -Z}; }
  constexpr TVector3 operator*(double k) const { return {X * k, Y * k, Z * k}; }
  TVector3& operator+=(const TVector3& o) { X += o.X; Y += o.Y; Z += o.Z; return *this; }
  TVector3& operator-=(const TVector3& o) { X -= o.X; Y -= o.Y; Z -= o.Z; return *this; }
  friend constexpr bool operator==(const TVector3&, const TVector3&) = default;

  constexpr double Dot(const TVector3& o) const { return X * o.X + Y * o.Y + Z * o.Z; }
  constexpr TVector3 Cross(const TVector3& o) const {
    return {Y * o.Z - Z * o.Y, Z * o.X - X * o.Z, X * o.Y - Y * o.X};
  }
  double Length() const { return std::sqrt(Dot(*this)); }
  // The unit vector along this one; the zero vector stays zero.
  TVector3 Normalized() const {
    const double len = Length();
    return len > 0 ? *this * (1.0 / len) : *this;
  }
  // This vector rotated about the unit vector axis by the right-hand rule.
  TVector3 RotatedAbout(const TVector3& axis, double degrees) const {
    const double rad = degrees * (std::numbers::pi / 180.0);
    const double c = std::cos(rad);
    const double s = std::sin(rad);
    return *this * c + axis.Cross(*this) * s + axis * (axis.Dot(*this) * (1 - c));
  }
};

}  // namespace karvelin
