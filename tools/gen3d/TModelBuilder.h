#pragma once
#include <string>
#include <utility>
#include <vector>

#include "TModel.h"

namespace karvelin {

// Builds a model from simple solids. Every solid is a prism: an outline in a
// plane swept along an axis from one point to another. Outlines are given
// counter-clockwise about the axis and must be star-shaped about it.
class TModelBuilder {
 public:
  explicit TModelBuilder(std::string fileName);

  // Adds a material and returns its number for the solids below.
  int Material(const std::string& name, const TVector3& diffuse,
               const TVector3& specular = {0.3, 0.3, 0.3}, float shininess = 20);

  // An axis-aligned box.
  void Box(int material, const TVector3& min, const TVector3& max);
  // A bar from one point to another with a rectangular section: width along
  // the direction of widthAxis (made square to the bar), height across both.
  void Beam(int material, const TVector3& from, const TVector3& to, double width, double height,
            const TVector3& widthAxis);
  void Cylinder(int material, const TVector3& from, const TVector3& to, double radius,
                int segments = 24);
  // A spur gear: trapezoid teeth between the root and tip radii.
  void Gear(int material, const TVector3& from, const TVector3& to, double rootRadius,
            double tipRadius, int teeth);
  // A hollow cylinder (bearing ring, flange).
  void Tube(int material, const TVector3& from, const TVector3& to, double outerRadius,
            double innerRadius, int segments = 24);

  const TModel& Model() const { return FModel; }
  TModel Take() { return std::move(FModel); }

 private:
  void Prism(int material, const TVector3& from, const TVector3& to, const TVector3& uAxis,
             const std::vector<std::pair<double, double>>& outline);
  void Triangle(int material, const TVector3& a, const TVector3& b, const TVector3& c);
  void Quad(int material, const TVector3& a, const TVector3& b, const TVector3& c,
            const TVector3& d);
  TModelMesh& MeshOf(int material);

  TModel FModel;
};

}  // namespace karvelin
