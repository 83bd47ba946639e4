#pragma once
#include <array>

#include "TVector3.h"

namespace karvelin {

// A 4x4 transform in column-major order (the layout the graphics library takes):
// element (row r, column c) is M[c * 4 + r].
class TMatrix4 {
 public:
  TMatrix4();  // identity

  static TMatrix4 Identity() { return {}; }
  // The matrix whose columns are the axes x, y, z and the translation t.
  static TMatrix4 FromAxes(const TVector3& x, const TVector3& y, const TVector3& z,
                           const TVector3& t);
  // The view matrix of an eye at eye looking at target, with up as the screen's up.
  static TMatrix4 LookAt(const TVector3& eye, const TVector3& target, const TVector3& up);
  // A perspective projection of the frustum given at the near plane.
  static TMatrix4 Frustum(double left, double right, double bottom, double top, double zNear,
                          double zFar);

  double operator()(int row, int col) const { return FM[col * 4 + row]; }
  double& operator()(int row, int col) { return FM[col * 4 + row]; }
  TMatrix4 operator*(const TMatrix4& o) const;

  TVector3 TransformPoint(const TVector3& p) const;
  TVector3 TransformVector(const TVector3& v) const;
  TVector3 Translation() const { return {FM[12], FM[13], FM[14]}; }
  // The inverse of a rotation followed by a translation.
  TMatrix4 RigidInverse() const;

  std::array<float, 16> ToFloat() const;

 private:
  std::array<double, 16> FM{};
};

}  // namespace karvelin
