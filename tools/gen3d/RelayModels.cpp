#include "RelayModels.h"

#include "TModelBuilder.h"

namespace karvelin {

namespace {

// The relay lies along -Y of its frame: the plug-in base at Y 0, the coil, and
// the armature at the far end (Y about -105). Z is the relay's height.
constexpr double cCoilX = -25, cCoilZ = -17;
// The relay is lit by a lamp at the camera, which puts a highlight on every face
// turned to the viewer: keep highlights faint.
const TVector3 cLowSpecular{0.12, 0.12, 0.12};

TModel Body() {
  TModelBuilder b("rel.3ds");
  const int base = b.Material("rel_Base", {0.16, 0.16, 0.18}, cLowSpecular, 30);
  const int coil = b.Material("rel_Coil", {0.80, 0.45, 0.16}, cLowSpecular, 40);
  const int flange = b.Material("rel_Flange", {0.10, 0.10, 0.10}, cLowSpecular, 20);
  const int steel = b.Material("rel_Steel", {0.60, 0.61, 0.64}, cLowSpecular, 50);
  const int pin = b.Material("rel_Pin", {0.85, 0.72, 0.35}, cLowSpecular, 60);
  b.Box(base, {-55, -4, -50}, {25, 8, 25});
  for (double x : {-40.0, -15.0, 10.0}) {
    for (double z : {-35.0, 10.0}) b.Cylinder(pin, {x, 8, z}, {x, 22, z}, 2.5, 10);
  }
  b.Cylinder(coil, {cCoilX, -18, cCoilZ}, {cCoilX, -92, cCoilZ}, 17, 28);
  b.Cylinder(flange, {cCoilX, -18, cCoilZ}, {cCoilX, -15, cCoilZ}, 21, 28);
  b.Cylinder(flange, {cCoilX, -95, cCoilZ}, {cCoilX, -92, cCoilZ}, 21, 28);
  b.Cylinder(steel, {cCoilX, -4, cCoilZ}, {cCoilX, -99, cCoilZ}, 6, 16);
  b.Box(steel, {-50, -100, -42}, {-45, -4, 5});
  // Insulating block that holds the contact springs and the fixed contacts.
  b.Box(flange, {-4, -28, -26}, {16, -20, 8});
  b.Box(pin, {2, -70, 3}, {12, -28, 4.5});
  b.Box(pin, {2, -70, -23.5}, {12, -28, -22});
  return b.Take();
}

TModel Armature() {
  // Placed at (-15, -102, 0): the plate drawn to the core, with the arm that
  // carries the pusher.
  TModelBuilder b("yakor2.3ds");
  const int steel = b.Material("yakor2_Steel", {0.50, 0.52, 0.56}, cLowSpecular, 50);
  b.Box(steel, {-30, -3, -35}, {0, 0, 5});
  b.Box(steel, {0, -3, -11}, {22, 0, -7});
  return b.Take();
}

TModel ArmatureBack() {
  // Placed at (-8, -109, -17): the armature's back stop and hinge.
  TModelBuilder b("yakor1.3ds");
  const int steel = b.Material("yakor1_Steel", {0.45, 0.47, 0.50}, cLowSpecular, 50);
  b.Box(steel, {-37, -2, -25}, {8, 2, 25});
  b.Cylinder(steel, {-37, 0, -25}, {-37, 0, 25}, 3, 12);
  return b.Take();
}

TModel ContactSpring() {
  // Placed at (0, -28, -1) and (0, -28, -17): a spring with its contact rivet.
  TModelBuilder b("kont.3ds");
  const int spring = b.Material("kont_Spring", {0.86, 0.56, 0.30}, cLowSpecular, 60);
  const int silver = b.Material("kont_Silver", {0.86, 0.86, 0.90}, cLowSpecular, 90);
  b.Box(spring, {2, -62, -0.75}, {12, 0, 0.75});
  b.Cylinder(silver, {7, -55, -3}, {7, -55, 3}, 2.5, 12);
  return b.Take();
}

TModel Pusher() {
  // Placed at (0, -5, 0): the insulating rod from the armature arm to the springs.
  TModelBuilder b("palka.3ds");
  const int rod = b.Material("palka_Rod", {0.90, 0.90, 0.84}, cLowSpecular, 20);
  b.Cylinder(rod, {7, -20, -9}, {7, -100, -9}, 2.5, 12);
  b.Cylinder(rod, {7, -52, -9}, {7, -48, -9}, 5, 12);
  return b.Take();
}

}  // namespace

std::vector<TModel> RelayModels() {
  std::vector<TModel> models;
  models.push_back(Body());
  models.push_back(ArmatureBack());
  models.push_back(Armature());
  models.push_back(ContactSpring());
  models.push_back(Pusher());
  return models;
}

}  // namespace karvelin
