/*
 * Turns simple solids into triangles grouped by material. Box goes through Beam, and Beam,
 * Cylinder and Gear hand an outline to Prism, while Tube builds its own walls because its section
 * has a hole. Both paths end in Triangle, which appends to the material's mesh in FModel. A
 * material must therefore be added before a solid uses its number, and Take, which moves FModel
 * out, comes last.
 */
#include "TModelBuilder.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace karvelin {

namespace {

// A unit vector square to the unit axis, as close to hint as possible.
TVector3 SquareTo(const TVector3& axis, const TVector3& hint) {
  // Removing the part along the axis leaves the square part. A hint parallel to the axis leaves
  // nothing to normalize, so X stands in, or Z when the axis itself is close to X.
  TVector3 u = hint - axis * hint.Dot(axis);
  if (u.Length() < 1e-9) {
    const TVector3 other = std::abs(axis.X) < 0.9 ? TVector3{1, 0, 0} : TVector3{0, 0, 1};
    u = other - axis * other.Dot(axis);
  }
  return u.Normalized();
}

std::vector<std::pair<double, double>> Circle(double radius, int segments) {
  std::vector<std::pair<double, double>> outline;
  // The first point is not repeated, since Prism closes the outline: radius 10 with 4 segments
  // gives (10,0), (0,10), (-10,0), (0,-10).
  for (int i = 0; i < segments; ++i) {
    const double a = 2 * std::numbers::pi * i / segments;
    outline.emplace_back(radius * std::cos(a), radius * std::sin(a));
  }
  return outline;
}

}  // namespace

TModelBuilder::TModelBuilder(std::string fileName) { FModel.FileName = std::move(fileName); }

int TModelBuilder::Material(const std::string& name, const TVector3& diffuse,
                            const TVector3& specular, float shininess) {
  FModel.Materials.push_back({name, diffuse, specular, shininess});
  return static_cast<int>(FModel.Materials.size() - 1);
}

TModelMesh& TModelBuilder::MeshOf(int material) {
  if (material < 0 || material >= static_cast<int>(FModel.Materials.size())) {
    throw std::out_of_range("no such material in " + FModel.FileName);
  }
  // A mesh appears with its material's first triangle. The returned reference holds only until
  // another mesh is added, as the vector may then move its elements.
  for (TModelMesh& m : FModel.Meshes) {
    if (m.Material == material) return m;
  }
  FModel.Meshes.push_back({material, {}, {}});
  return FModel.Meshes.back();
}

void TModelBuilder::Triangle(int material, const TVector3& a, const TVector3& b,
                             const TVector3& c) {
  TModelMesh& m = MeshOf(material);
  // Vertices are not shared, so each index is the vertex count before the push: 0, 1, 2, then 3,
  // 4, 5.
  for (const TVector3& v : {a, b, c}) {
    m.Indices.push_back(static_cast<std::uint32_t>(m.Vertices.size()));
    m.Vertices.push_back(v);
  }
}

void TModelBuilder::Quad(int material, const TVector3& a, const TVector3& b, const TVector3& c,
                         const TVector3& d) {
  Triangle(material, a, b, c);
  Triangle(material, a, c, d);
}

void TModelBuilder::Prism(int material, const TVector3& from, const TVector3& to,
                          const TVector3& uAxis, const std::vector<std::pair<double, double>>& outline) {
  const TVector3 axis = (to - from).Normalized();
  const TVector3 u = SquareTo(axis, uAxis);
  // u, v and axis are right-handed in that order, which keeps a counter-clockwise outline
  // counter-clockwise seen from the far end.
  const TVector3 v = axis.Cross(u);
  const std::size_t n = outline.size();
  auto at = [&](const TVector3& base, std::size_t i) {
    return base + u * outline[i % n].first + v * outline[i % n].second;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const TVector3 b0 = at(from, i), b1 = at(from, i + 1);
    const TVector3 t0 = at(to, i), t1 = at(to, i + 1);
    Quad(material, b0, b1, t1, t0);
    // The caps are fans about the axis points, hence the star-shaped outline; the near cap runs
    // backwards to face the other way.
    Triangle(material, to, t0, t1);
    Triangle(material, from, b1, b0);
  }
}

void TModelBuilder::Box(int material, const TVector3& min, const TVector3& max) {
  // The sweep is along Z, so height falls on Y: (0,0,0) to (10,4,6) becomes a bar from (5,2,0) to
  // (5,2,6), 10 wide and 4 high.
  const TVector3 mid{(min.X + max.X) / 2, (min.Y + max.Y) / 2, 0};
  Beam(material, {mid.X, mid.Y, min.Z}, {mid.X, mid.Y, max.Z}, max.X - min.X, max.Y - min.Y,
       {1, 0, 0});
}

void TModelBuilder::Beam(int material, const TVector3& from, const TVector3& to, double width,
                         double height, const TVector3& widthAxis) {
  const double w = width / 2, h = height / 2;
  Prism(material, from, to, widthAxis, {{-w, -h}, {w, -h}, {w, h}, {-w, h}});
}

void TModelBuilder::Cylinder(int material, const TVector3& from, const TVector3& to,
                             double radius, int segments) {
  Prism(material, from, to, {1, 0, 0}, Circle(radius, segments));
}

void TModelBuilder::Gear(int material, const TVector3& from, const TVector3& to,
                         double rootRadius, double tipRadius, int teeth) {
  // Each tooth pitch: root, flank up, tip land, flank down.
  std::vector<std::pair<double, double>> outline;
  const double pitch = 2 * std::numbers::pi / teeth;
  const double fractions[4] = {0.0, 0.3, 0.5, 0.8};
  const double radii[4] = {rootRadius, tipRadius, tipRadius, rootRadius};
  for (int t = 0; t < teeth; ++t) {
    for (int k = 0; k < 4; ++k) {
      // With 12 teeth the pitch is 30 degrees: the first tooth has points at 0, 9, 15 and 24
      // degrees, then root up to 30.
      const double a = pitch * (t + fractions[k]);
      outline.emplace_back(radii[k] * std::cos(a), radii[k] * std::sin(a));
    }
  }
  Prism(material, from, to, {1, 0, 0}, outline);
}

void TModelBuilder::Tube(int material, const TVector3& from, const TVector3& to,
                         double outerRadius, double innerRadius, int segments) {
  const TVector3 axis = (to - from).Normalized();
  const TVector3 u = SquareTo(axis, {1, 0, 0});
  const TVector3 v = axis.Cross(u);
  auto at = [&](const TVector3& base, double r, int i) {
    // The wrap ends the last segment on exactly the coordinates where the first began, with no
    // rounding gap.
    const double a = 2 * std::numbers::pi * (i % segments) / segments;
    return base + u * (r * std::cos(a)) + v * (r * std::sin(a));
  };
  for (int i = 0; i < segments; ++i) {
    // Outer wall faces out, inner wall faces the axis, the two rims face along it.
    Quad(material, at(from, outerRadius, i), at(from, outerRadius, i + 1),
         at(to, outerRadius, i + 1), at(to, outerRadius, i));
    Quad(material, at(from, innerRadius, i + 1), at(from, innerRadius, i),
         at(to, innerRadius, i), at(to, innerRadius, i + 1));
    Quad(material, at(to, innerRadius, i), at(to, outerRadius, i), at(to, outerRadius, i + 1),
         at(to, innerRadius, i + 1));
    Quad(material, at(from, innerRadius, i + 1), at(from, outerRadius, i + 1),
         at(from, outerRadius, i), at(from, innerRadius, i));
  }
}

}  // namespace karvelin
