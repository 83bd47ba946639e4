#include "PointMachineModels.h"

#include <cmath>
#include <numbers>

#include "TModelBuilder.h"

namespace karvelin {

namespace {

constexpr double cPi = std::numbers::pi;

// Where the shafts run in the machine's frame: the motor line and the main shaft.
constexpr double cShaftZ = 5;
constexpr double cMainShaftX = 65;
// The slide's section in the frame (it runs along X).
constexpr double cSlideY0 = 85, cSlideY1 = 105, cSlideZ0 = 25, cSlideZ1 = 45;
// The contact groups' pivots and the sweep of their knives.
constexpr double cGroupY = 172, cGroupZ = -8, cKnifeTop = 64;
constexpr double cBaseTop = -68;

// Bolt heads on the face of a coupling or disc, so that a turning part shows it turns.
void Studs(TModelBuilder& b, int material, double y0, double y1, double radius, double size,
           int count, double phase = 0) {
  for (int i = 0; i < count; ++i) {
    const double a = phase + 2 * cPi * i / count;
    const double x = radius * std::cos(a), z = radius * std::sin(a);
    b.Cylinder(material, {x, y0, z}, {x, y1, z}, size, 10);
  }
}

// A shaft bearing standing on the base: a pedestal and a ring about the shaft.
void Bearing(TModelBuilder& b, int material, double x, double y0, double y1, double z,
             double shaftRadius) {
  const double ring = shaftRadius + 8;
  b.Box(material, {x - ring, y0, cBaseTop}, {x + ring, y1, z - shaftRadius - 2});
  b.Tube(material, {x, y0, z}, {x, y1, z}, ring, shaftRadius + 1.5, 24);
}

TModel Housing() {
  TModelBuilder b("Dvig.3ds");
  const int casing = b.Material("Dvig_Casing", {0.42, 0.48, 0.46}, {0.15, 0.15, 0.15}, 10);
  const int motor = b.Material("Dvig_Motor", {0.20, 0.40, 0.26}, {0.3, 0.3, 0.3}, 30);
  const int steel = b.Material("Dvig_Bearing", {0.55, 0.56, 0.58}, {0.5, 0.5, 0.5}, 40);
  const int copper = b.Material("Dvig_Contact", {0.88, 0.55, 0.28}, {0.6, 0.5, 0.4}, 60);
  const int insulator = b.Material("Dvig_Insulator", {0.30, 0.19, 0.12}, {0.2, 0.2, 0.2}, 20);

  // Cast base and low walls, open at the top.
  b.Box(casing, {-205, -235, -80}, {145, 385, cBaseTop});
  b.Box(casing, {-205, -235, cBaseTop}, {-197, 385, -25});
  b.Box(casing, {137, -235, cBaseTop}, {145, 385, -25});
  b.Box(casing, {-197, -235, cBaseTop}, {137, -227, -25});
  b.Box(casing, {-197, 377, cBaseTop}, {137, 385, -25});

  // The motor on the shaft line, with end shields, cooling ribs, feet and terminal box.
  b.Cylinder(motor, {0, -215, cShaftZ}, {0, -85, cShaftZ}, 46, 32);
  b.Cylinder(motor, {0, -225, cShaftZ}, {0, -215, cShaftZ}, 38, 32);
  b.Cylinder(motor, {0, -85, cShaftZ}, {0, -75, cShaftZ}, 38, 32);
  for (double y = -200; y <= -100; y += 20) {
    b.Tube(motor, {0, y, cShaftZ}, {0, y + 4, cShaftZ}, 50, 45, 32);
  }
  b.Box(motor, {-45, -205, cBaseTop}, {45, -192, -30});
  b.Box(motor, {-45, -108, cBaseTop}, {45, -95, -30});
  b.Box(motor, {-18, -185, 48}, {18, -130, 62});

  // Bearings of the motor shaft, the gear shaft and the main shaft.
  Bearing(b, steel, 0, -65, -55, cShaftZ, 6);
  Bearing(b, steel, 0, 12, 20, cShaftZ, 6);
  Bearing(b, steel, 0, 58, 68, cShaftZ, 6);
  Bearing(b, steel, cMainShaftX, 18, 28, cShaftZ, 7);
  Bearing(b, steel, cMainShaftX, 120, 130, cShaftZ, 7);

  // Guides the slide runs through, one on each side of the machine.
  for (double x : {-185.0, 110.0}) {
    b.Box(casing, {x, cSlideY0 - 6, cBaseTop}, {x + 20, cSlideY0, cSlideZ1 + 7});
    b.Box(casing, {x, cSlideY1, cBaseTop}, {x + 20, cSlideY1 + 6, cSlideZ1 + 7});
    b.Box(casing, {x, cSlideY0, cSlideZ1}, {x + 20, cSlideY1, cSlideZ1 + 7});
  }

  // Lever brackets behind the levers' pivots.
  b.Box(steel, {-68, 100, cBaseTop}, {-52, 104, -4});
  b.Box(steel, {52, 109, cBaseTop}, {68, 113, -4});

  // Contact group pivots and the fixed contacts their knives close on at each end of the swing.
  for (double xc : {-77.0, 71.0}) {
    Bearing(b, steel, xc, 135, 142, cGroupZ, 5);
    Bearing(b, steel, xc, 202, 209, cGroupZ, 5);
    for (double s : {-1.0, 1.0}) {
      const double inner = xc + s * 19, outer = xc + s * 25, post = xc + s * 31;
      b.Box(insulator, {std::min(outer, post), 147, cBaseTop}, {std::max(outer, post), 197, 62});
      for (double y : {155.0, 172.0, 189.0}) {
        b.Box(copper, {std::min(inner, outer), y - 4, 46}, {std::max(inner, outer), y + 4, 58});
      }
    }
  }

  // The terminal board the auto-switch posts stand on.
  b.Box(insulator, {-190, 325, cBaseTop}, {20, 365, -60});
  return b.Take();
}

TModel MotorShaft() {
  // Placed at (0, -5, 5): the shaft runs from the motor to the coupling.
  TModelBuilder b("os1.3ds");
  const int steel = b.Material("os1_Steel", {0.72, 0.73, 0.76}, {0.7, 0.7, 0.7}, 60);
  const int mark = b.Material("os1_Mark", {0.92, 0.76, 0.12}, {0.4, 0.4, 0.4}, 30);
  b.Cylinder(steel, {0, -80, 0}, {0, -25, 0}, 6, 20);
  b.Cylinder(steel, {0, -33, 0}, {0, -25, 0}, 20, 28);
  Studs(b, steel, -25, -22, 13, 3, 4);
  b.Box(mark, {17, -33, -4}, {23, -25, 4});
  return b.Take();
}

TModel GearShaft() {
  // Placed at (0, -3, 5), coaxial with the motor shaft: coupling, shaft, pinion.
  TModelBuilder b("os2.3ds");
  const int steel = b.Material("os2_Steel", {0.68, 0.69, 0.72}, {0.7, 0.7, 0.7}, 60);
  const int gear = b.Material("os2_Gear", {0.82, 0.66, 0.30}, {0.7, 0.6, 0.4}, 50);
  const int mark = b.Material("os2_Mark", {0.80, 0.15, 0.12}, {0.3, 0.3, 0.3}, 20);
  b.Cylinder(steel, {0, -26, 0}, {0, 78, 0}, 6, 20);
  b.Cylinder(steel, {0, -26, 0}, {0, -18, 0}, 20, 28);
  Studs(b, steel, -29, -26, 13, 3, 4, cPi / 4);
  b.Box(mark, {-4, -26, 17}, {4, -18, 23});
  b.Gear(gear, {0, 43, 0}, {0, 55, 0}, 15, 19.5, 12);
  return b.Take();
}

TModel MainShaft() {
  // Placed at (65, 45, 5): the big gear meshing with the pinion, and the slide's pinion.
  TModelBuilder b("os3.3ds");
  const int steel = b.Material("os3_Steel", {0.66, 0.67, 0.70}, {0.7, 0.7, 0.7}, 60);
  const int gear = b.Material("os3_Gear", {0.72, 0.50, 0.24}, {0.6, 0.5, 0.3}, 50);
  const int mark = b.Material("os3_Mark", {0.95, 0.85, 0.55}, {0.3, 0.3, 0.3}, 20);
  b.Cylinder(steel, {0, -40, 0}, {0, 120, 0}, 7, 20);
  b.Gear(gear, {0, -5, 0}, {0, 7, 0}, 43, 48, 36);
  for (int i = 0; i < 3; ++i) {
    const double a = 2 * cPi * i / 3;
    b.Beam(mark, {0, 8, 0}, {38 * std::cos(a), 8, 38 * std::sin(a)}, 6, 3, {0, 1, 0});
  }
  b.Cylinder(steel, {0, -8, 0}, {0, 10, 0}, 12, 20);
  b.Gear(steel, {0, cSlideY0 - 45 + 2, 0}, {0, cSlideY1 - 45 - 2, 0}, 16, 20, 14);
  return b.Take();
}

TModel Slide() {
  // Placed at (25, -10, 15); it moves along X. A bar with a rack underneath and
  // an eye at each end for the rods to the point blades.
  TModelBuilder b("shiber.3ds");
  const int steel = b.Material("shiber_Steel", {0.42, 0.45, 0.52}, {0.5, 0.5, 0.55}, 40);
  const int rack = b.Material("shiber_Rack", {0.66, 0.66, 0.69}, {0.6, 0.6, 0.6}, 50);
  const double y0 = cSlideY0 + 10, y1 = cSlideY1 + 10, z0 = cSlideZ0 - 15, z1 = cSlideZ1 - 15;
  b.Box(steel, {-180, y0, z0}, {170, y1, z1});
  for (double x = -70; x <= 30; x += 8) b.Box(rack, {x, y0 + 2, z0 - 4}, {x + 4, y1 - 2, z0});
  // Notches the levers' rollers ride on.
  b.Box(rack, {-95, y1, z1 - 8}, {-75, y1 + 4, z1});
  b.Box(rack, {15, y1, z1 - 8}, {35, y1 + 4, z1});
  for (double x : {-182.0, 172.0}) {
    b.Cylinder(steel, {x, (y0 + y1) / 2, z0 - 2}, {x, (y0 + y1) / 2, z1 + 2}, 13, 24);
  }
  return b.Take();
}

TModel ContactGroup() {
  // A contact group of the auto-switch: it swings about its pivot (Y) so that
  // its knives close on the fixed contacts at one end of the swing or the other.
  TModelBuilder b("kont_dv.3ds");
  const int steel = b.Material("kont_dv_Steel", {0.62, 0.63, 0.66}, {0.6, 0.6, 0.6}, 50);
  const int insulator = b.Material("kont_dv_Insulator", {0.40, 0.22, 0.12}, {0.3, 0.2, 0.2}, 30);
  const int copper = b.Material("kont_dv_Knife", {0.90, 0.58, 0.30}, {0.8, 0.6, 0.4}, 70);
  b.Cylinder(steel, {0, -40, 0}, {0, 40, 0}, 5, 16);
  b.Box(steel, {-4, -30, 0}, {4, 30, 8});
  b.Box(insulator, {-8, -32, 8}, {8, 32, 40});
  for (double y : {-17.0, 0.0, 17.0}) b.Box(copper, {-2, y - 5, 40}, {2, y + 5, cKnifeTop});
  b.Box(insulator, {-3, -6, -30}, {3, 6, 0});
  return b.Take();
}

TModel Lever() {
  // A lever of the auto-switch: a hub on the pivot (Y), an arm along Z and a roller.
  TModelBuilder b("rog_l.3ds");
  const int arm = b.Material("rog_l_Arm", {0.78, 0.16, 0.12}, {0.4, 0.3, 0.3}, 30);
  const int roller = b.Material("rog_l_Roller", {0.24, 0.24, 0.26}, {0.5, 0.5, 0.5}, 50);
  b.Cylinder(arm, {0, -6, 0}, {0, 6, 0}, 9, 20);
  b.Beam(arm, {0, 0, 0}, {0, 0, 55}, 12, 8, {1, 0, 0});
  b.Cylinder(roller, {0, -7, 55}, {0, 7, 55}, 7, 20);
  return b.Take();
}

TModel SwitchPost() {
  // A post of the auto-switch's terminal board with three terminals and a
  // contact strip reaching towards the contact groups.
  TModelBuilder b("ap.3ds");
  const int body = b.Material("ap_Post", {0.10, 0.10, 0.12}, {0.3, 0.3, 0.3}, 30);
  const int plate = b.Material("ap_Plate", {0.86, 0.80, 0.64}, {0.2, 0.2, 0.2}, 10);
  const int brass = b.Material("ap_Terminal", {0.85, 0.70, 0.32}, {0.7, 0.6, 0.4}, 60);
  b.Box(body, {-12, -12, -81}, {12, 12, 0});
  b.Box(plate, {-30, -15, 0}, {30, 15, 8});
  for (double x : {-18.0, 0.0, 18.0}) b.Cylinder(brass, {x, 0, 8}, {x, 0, 16}, 5, 12);
  b.Box(brass, {-4, 15, 2}, {4, 60, 6});
  return b.Take();
}

TModel Disc() {
  // The friction disc on the gear shaft, with bosses on both faces.
  TModelBuilder b("krug.3ds");
  const int disc = b.Material("krug_Disc", {0.86, 0.46, 0.12}, {0.5, 0.4, 0.3}, 40);
  const int hub = b.Material("krug_Hub", {0.30, 0.30, 0.32}, {0.5, 0.5, 0.5}, 50);
  b.Cylinder(disc, {0, -5, 0}, {0, 5, 0}, 62, 48);
  b.Cylinder(hub, {0, -10, 0}, {0, 10, 0}, 14, 24);
  Studs(b, hub, 5, 8, 42, 7, 4);
  Studs(b, hub, -8, -5, 42, 7, 4);
  return b.Take();
}

}  // namespace

std::vector<TModel> PointMachineModels() {
  std::vector<TModel> models;
  models.push_back(Housing());
  models.push_back(MotorShaft());
  models.push_back(GearShaft());
  models.push_back(MainShaft());
  models.push_back(Slide());
  models.push_back(ContactGroup());
  models.push_back(Lever());
  models.push_back(SwitchPost());
  models.push_back(Disc());
  return models;
}

}  // namespace karvelin
