/*
 * Builds and combines transforms for column vectors, so in a * b it is b that acts first. Points
 * take the upper 3x3 part and the translation, vectors only the 3x3 part. Neither reads the bottom
 * row or divides by w, so a projection from Frustum cannot be applied through them.
 */
#include "TMatrix4.h"

namespace karvelin {

TMatrix4::TMatrix4() {
  // The diagonal, where c * 4 + r has r equal to c; FM's initializer has already zeroed the rest.
  FM[0] = FM[5] = FM[10] = FM[15] = 1;
}

TMatrix4 TMatrix4::FromAxes(const TVector3& x, const TVector3& y, const TVector3& z,
                            const TVector3& t) {
  TMatrix4 m;
  const TVector3 cols[4] = {x, y, z, t};
  for (int c = 0; c < 4; ++c) {
    m(0, c) = cols[c].X;
    m(1, c) = cols[c].Y;
    m(2, c) = cols[c].Z;
  }
  return m;
}

TMatrix4 TMatrix4::LookAt(const TVector3& eye, const TVector3& target, const TVector3& up) {
  const TVector3 f = (target - eye).Normalized();
  TVector3 s = f.Cross(up).Normalized();
  if (s.Length() == 0) {
    // Looking along the up vector: any side direction will do.
    s = f.Cross(std::abs(f.X) < 0.9 ? TVector3{1, 0, 0} : TVector3{0, 1, 0}).Normalized();
  }
  const TVector3 u = s.Cross(f);
  TMatrix4 m;
  const TVector3 rows[3] = {s, u, -f};
  for (int r = 0; r < 3; ++r) {
    m(r, 0) = rows[r].X;
    m(r, 1) = rows[r].Y;
    m(r, 2) = rows[r].Z;
    // Makes the eye land on the origin: from (0, 0, 5) towards the origin with up along Y, the
    // third row is (0, 0, 1) and its last element -5.
    m(r, 3) = -rows[r].Dot(eye);
  }
  return m;
}

TMatrix4 TMatrix4::Frustum(double left, double right, double bottom, double top, double zNear,
                           double zFar) {
  TMatrix4 m;
  m(0, 0) = 2 * zNear / (right - left);
  m(1, 1) = 2 * zNear / (top - bottom);
  m(0, 2) = (right + left) / (right - left);
  m(1, 2) = (top + bottom) / (top - bottom);
  // With zNear 1 and zFar 3 this is -2 and m(2, 3) is -3, so after the divide by w = -z the near
  // plane gets depth -1 and the far plane 1.
  m(2, 2) = -(zFar + zNear) / (zFar - zNear);
  m(3, 2) = -1;
  m(2, 3) = -2 * zFar * zNear / (zFar - zNear);
  // Clears the identity's 1, so that w is -z alone.
  m(3, 3) = 0;
  return m;
}

TMatrix4 TMatrix4::operator*(const TMatrix4& o) const {
  TMatrix4 m;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += (*this)(r, k) * o(k, c);
      m(r, c) = sum;
    }
  }
  return m;
}

TVector3 TMatrix4::TransformPoint(const TVector3& p) const {
  return TransformVector(p) + Translation();
}

TVector3 TMatrix4::TransformVector(const TVector3& v) const {
  const TMatrix4& m = *this;
  return {m(0, 0) * v.X + m(0, 1) * v.Y + m(0, 2) * v.Z,
          m(1, 0) * v.X + m(1, 1) * v.Y + m(1, 2) * v.Z,
          m(2, 0) * v.X + m(2, 1) * v.Y + m(2, 2) * v.Z};
}

// The transpose undoes the 3x3 part only while its axes are unit length and at right angles; a
// scaled matrix would come out wrong.
TMatrix4 TMatrix4::RigidInverse() const {
  TMatrix4 m;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) m(r, c) = (*this)(c, r);
  }
  const TVector3 t = m.TransformVector(Translation());
  m(0, 3) = -t.X;
  m(1, 3) = -t.Y;
  m(2, 3) = -t.Z;
  return m;
}

std::array<float, 16> TMatrix4::ToFloat() const {
  std::array<float, 16> out{};
  for (int i = 0; i < 16; ++i) out[i] = static_cast<float>(FM[i]);
  return out;
}

}  // namespace karvelin
