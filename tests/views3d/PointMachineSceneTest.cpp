// The point machine's 3D scene: poses at every motor step, the spinning shaft,
// orbit and zoom by mouse, and loading its meshes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScratchModelFolder.h"
#include "TPointMachineScene.h"
#include "TPointMachineView3D.h"

namespace karvelin {
namespace {

// For directions and for sums of a few steps, where only floating-point rounding may differ.
constexpr double cEps = 1e-9;

// What a test compares: every posed object's turn angle and direction, and the
// slide's position.
struct TPose {
  // Both lists follow the order of Posed(), so an index here names the same object there.
  std::vector<double> Turns;
  std::vector<TVector3> Directions;
  double SlideX = 0;
};

// Each test gets a new fixture, and so a scene in its stored pose with Angle at the matching end,
// -15. Tests either drive the scene through Run, which keeps Angle in step, or call Dvig3danim
// with angles of their own, which leaves Angle where it was.
class PointMachineScene : public testing::Test {
 protected:
  // The order matters: tests pick turns by index, 1 to 3 being the shafts M_os2 and M_os3 and the
  // disc m_krug, and 4 to 7 the contact groups and the parts that swing with them.
  std::vector<TGLFreeForm*> Posed() {
    return {&S.M_os1(), &S.M_os2(), &S.M_os3(), &S.m_krug(), &S.m_kont_l(),
            &S.m_kont_r(), &S.m_rogl(), &S.m_rogr()};
  }
  TPose Pose() {
    TPose p;
    for (TGLFreeForm* o : Posed()) {
      p.Turns.push_back(o->TurnAngle());
      p.Directions.push_back(o->Direction());
    }
    p.SlideX = S.shiber().Position().X;
    return p;
  }
  // Steps such as 16.66 added and taken off again need not cancel exactly, hence the tolerances.
  // The slide is compared without one, as its position is a whole number worked out from the
  // angle.
  void ExpectSamePose(const TPose& a, const TPose& b) {
    for (std::size_t i = 0; i < a.Turns.size(); ++i) {
      const std::string name = Posed()[i]->Name();
      EXPECT_NEAR(a.Turns[i], b.Turns[i], 1e-6) << name;
      EXPECT_NEAR(a.Directions[i].X, b.Directions[i].X, cEps) << name;
      EXPECT_NEAR(a.Directions[i].Y, b.Directions[i].Y, cEps) << name;
      EXPECT_NEAR(a.Directions[i].Z, b.Directions[i].Z, cEps) << name;
    }
    EXPECT_DOUBLE_EQ(a.SlideX, b.SlideX);
  }
  // The motor relay's polar armature steps by 2 towards the side of F, one
  // Dvig3danim per step, as long as it has not arrived.
  void Run(int F, int steps = 15) {
    // Stops early on arrival: after Run(1, 3) the angle is -9, and Run(0) makes just three calls,
    // for -11, -13 and -15.
    for (int i = 0; i < steps && Angle != (F ? 15 : -15); ++i) {
      Angle += F ? 2 : -2;
      S.Dvig3danim(F, Angle);
    }
  }
  // Mind the order of the arguments: the contact groups come right before left, the other two
  // parts left before right.
  void ExpectGroups(double right, double left, double rogl, double rogr) {
    EXPECT_DOUBLE_EQ(S.m_kont_r().TurnAngle(), right);
    EXPECT_DOUBLE_EQ(S.m_kont_l().TurnAngle(), left);
    EXPECT_NEAR(S.m_rogl().TurnAngle(), rogl, 1e-6);
    EXPECT_NEAR(S.m_rogr().TurnAngle(), rogr, 1e-6);
  }

  TPointMachineScene S;
  // Has to agree with the stored pose: the slide stands at 10 - a, which gives 25 for -15.
  int Angle = -15;
};

// The starting values that the other tests count from. The frame's 13 children are the twelve
// meshes and the light, which sits among them at index 9.
TEST_F(PointMachineScene, StartsInTheStoredPose) {
  ExpectGroups(-15, -15, -13, -3);
  EXPECT_EQ(S.shiber().Position().X, 25);
  EXPECT_EQ(S.M_os2().TurnAngle(), 120);
  EXPECT_EQ(S.m_krug().TurnAngle(), 70);
  EXPECT_EQ(S.m_rogr().Up().Y, -1);
  EXPECT_EQ(S.m_ap1().RollAngle(), 180);
  EXPECT_EQ(S.GLDummyCube1().Count(), 13u);
  EXPECT_EQ(S.GLDummyCube1().Child(9).Name(), "Light");
  EXPECT_EQ(S.GLCamera1().TargetObject(), &S.GLDummyCube1());
  EXPECT_NEAR(S.GLCamera1().DistanceToTarget(), 1187.4, 0.1);
  // The light lies in the frame: 150 along the frame's Z, which is the scene's Y.
  EXPECT_NEAR(S.Light().AbsolutePosition().Y, 150, cEps);
}

// The slide goes from 25 to 10 - 15 = -5, and both contact groups from -15 to 15.
TEST_F(PointMachineScene, RunToOneEndsWithBothGroupsOverAndTheSlideAcross) {
  Run(1);
  ExpectGroups(15, 15, -3, -13);
  EXPECT_EQ(S.shiber().Position().X, -5);
  // Fifteen steps each turned the shafts and the disc by the same amount.
  EXPECT_NEAR(S.M_os2().TurnAngle(), 120 + 15 * 16.66, 1e-9);
  // Turn angles add up without being wrapped to a full circle: M_os3 ends at -435 and M_os2 at
  // 369.9.
  EXPECT_NEAR(S.M_os3().TurnAngle(), -15 * 29, 1e-9);
  EXPECT_NEAR(S.m_krug().TurnAngle(), 70 + 15 * 15, 1e-9);
}

// The group angles depend on the direction as well as on the motor's angle: at 13 the left group
// stands at 0 on the way out but at 7 on the way back. The rows therefore have to be played in
// this order, on one scene. Angles left out between the rows, such as -3 to 7 going out, are ones
// where neither group is expected to move.
TEST_F(PointMachineScene, ContactGroupsSwingByTheTables) {
  struct TStep { int F; int a; float R; float L; };
  // Run to 1: the right group in the first four steps, the left in the last two;
  // then back: the left group first, the right one last.
  const TStep steps[] = {
      {1, -13, -7, -15}, {1, -11, 0, -15}, {1, -9, 7, -15}, {1, -7, 15, -15}, {1, -5, 15, -15},
      {1, 9, 15, -15},   {1, 11, 15, -15}, {1, 13, 15, 0},  {1, 15, 15, 15},
      {0, 13, 15, 7},    {0, 11, 15, 0},   {0, 9, 15, -7},  {0, 7, 15, -15}, {0, -9, 15, -15},
      {0, -11, 15, -15}, {0, -13, 0, -15}, {0, -15, -15, -15},
  };
  for (const TStep& s : steps) {
    S.Dvig3danim(s.F, s.a);
    EXPECT_EQ(S.KontAngleR(), s.R) << "F " << s.F << " a " << s.a;
    EXPECT_EQ(S.KontAngleL(), s.L) << "F " << s.F << " a " << s.a;
    // The other two parts turn a third as far as the groups, about -8 and in opposite senses: L =
    // -15 gives -13 and L = 15 gives -3, while R = -15 gives -3 and R = 15 gives -13.
    ExpectGroups(s.R, s.L, s.L / 3.0 - 8, -8 - s.R / 3.0);
    EXPECT_EQ(S.shiber().Position().X, 10 - s.a);
  }
}

// At -5 neither contact group has a movement of its own, so both must keep the angles they had,
// while the slide moves on to 10 + 5 = 15.
TEST_F(PointMachineScene, StepBetweenTableRowsMovesShaftsAndSlideOnly) {
  Run(1, 4);  // to -7: the right group is over
  const TPose before = Pose();
  S.Dvig3danim(1, -5);
  const TPose after = Pose();
  ExpectGroups(15, -15, -13, -13);
  EXPECT_EQ(after.SlideX, 15);
  EXPECT_NE(after.Turns[1], before.Turns[1]);  // M_os2
  EXPECT_NE(after.Turns[2], before.Turns[2]);  // M_os3
  EXPECT_NE(after.Turns[3], before.Turns[3]);  // m_krug
  // Indices 4 to 7 of Posed(): both contact groups and the two parts that follow them.
  for (std::size_t i = 4; i < 8; ++i) EXPECT_EQ(after.Turns[i], before.Turns[i]);
}

TEST_F(PointMachineScene, RunBackRestoresTheStartUpPose) {
  const TPose start = Pose();
  Run(1);
  Run(0);
  ExpectSamePose(Pose(), start);
}

// The parameter is the number of steps made towards 15 before the motor turns back.
class MidRunReversal : public PointMachineScene, public testing::WithParamInterface<int> {};

// Catches a group left part of the way over when the direction changes in the middle of its swing.
// The full run at the end shows that the reversal left nothing behind that would spoil the next
// throw.
TEST_P(MidRunReversal, RunBackFromAnyStepRestoresTheStartUpPose) {
  const TPose start = Pose();
  Run(1, GetParam());
  Run(0);
  ExpectSamePose(Pose(), start);
  Run(1);
  ExpectGroups(15, 15, -3, -13);
}

// The angles reached are -13, -9, -5, 3, 11 and 13. The first two stop the right group in its
// swing (at -7 and 7), the last stops the left one at 0, and the others lie where no group is
// swinging.
INSTANTIATE_TEST_SUITE_P(StepsBeforeReversal, MidRunReversal, testing::Values(1, 3, 5, 9, 13, 14));

// The ticks act on one scene, so each expected turn includes those before it: two ticks forward
// give 33.32, a tick without current keeps that, and one backward returns to 16.66.
TEST_F(PointMachineScene, TimerSpinsTheMotorShaftOnlyWhileTheMotorIsEnergised) {
  struct TTick { bool Bsost; int F; double Turn; };
  const TTick ticks[] = {{false, 1, 0}, {true, 1, 16.66}, {true, 1, 33.32},
                         {false, 0, 33.32}, {true, 0, 16.66}};
  for (const TTick& t : ticks) {
    S.TimerDVTick(t.Bsost, t.F);
    EXPECT_NEAR(S.M_os1().TurnAngle(), t.Turn, 1e-9);
  }
  // Poses of the other parts are not the timer's business.
  EXPECT_EQ(S.M_os2().TurnAngle(), 120);
}

// Six calls but four reports: the tick of a motor without current turns nothing, and a mouse press
// only notes where a drag begins. Only the total is checked.
TEST_F(PointMachineScene, ChangesAreReported) {
  int changes = 0;
  S.OnChange = [&changes] { ++changes; };
  S.Dvig3danim(1, -13);
  S.TimerDVTick(true, 1);
  S.TimerDVTick(false, 1);
  S.MouseDown(TMouseButton::mbLeft, {}, 0, 0);
  S.MouseMove({.Left = true}, 5, 5);
  S.Wheel(120);
  EXPECT_EQ(changes, 4);
}

// Orbit by drag: a sequence of presses and moves, and whether the last move
// orbited the camera.
struct TDragCase {
  const char* Name;
  TShiftState PressShift;
  TShiftState MoveShift;
  bool CameraIsGLCamera1;
  bool Orbits;
};
void PrintTo(const TDragCase& c, std::ostream* os) { *os << c.Name; }

// Every case presses at (100, 80) and moves to (90, 70), so a camera that stayed put was held by
// the buttons, the shift state or the camera flag, not by a lack of movement.
class Drag : public PointMachineScene, public testing::WithParamInterface<TDragCase> {};

TEST_P(Drag, OrbitsOnlyWithTheLeftButtonWithoutShift) {
  const TDragCase& c = GetParam();
  const TVector3 before = S.GLCamera1().Position();
  S.MouseDown(TMouseButton::mbLeft, c.PressShift, 100, 80);
  S.MouseMove(c.MoveShift, 90, 70, c.CameraIsGLCamera1);
  const bool moved = (S.GLCamera1().Position() - before).Length() > 1e-9;
  EXPECT_EQ(moved, c.Orbits);
  // A move that orbits makes its own point the new origin, so the next one is measured from there;
  // a refused move leaves the origin at the press. A press with Shift sets Y only, so X keeps its
  // starting 0.
  EXPECT_EQ(S.DragOriginX(), c.Orbits ? 90 : c.PressShift.Shift ? 0 : 100);
  EXPECT_EQ(S.DragOriginY(), c.Orbits ? 70 : 80);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Drag,
    testing::Values(TDragCase{"LeftDrag", {}, {.Left = true}, true, true},
                    TDragCase{"ShiftHeld", {}, {.Shift = true, .Left = true}, true, false},
                    TDragCase{"RightButton", {}, {.Right = true}, true, false},
                    TDragCase{"MiddleButton", {}, {.Middle = true}, true, false},
                    TDragCase{"NoButton", {}, {}, true, false},
                    TDragCase{"OtherCamera", {}, {.Left = true}, false, false},
                    TDragCase{"PressWithShiftKeepsX", {.Shift = true}, {.Shift = true, .Left = true}, true, false}),
    [](const testing::TestParamInfo<TDragCase>& p) { return p.param.Name; });

// The second press, with Shift, changes only Y, so the origin is (10, 60) and the move to (12, 65)
// has to turn the camera by -5 and -2. Measured from the shifted press, X would give 50 - 12 = 38
// instead.
TEST_F(PointMachineScene, DragAfterShiftReleasedMeasuresXFromTheLastPressWithoutShift) {
  // A second camera with the same position, up direction and target is turned directly by the
  // expected amounts, which spares the test from working out the orbit itself.
  TGLCamera reference;
  reference.SetPosition(S.GLCamera1().Position());
  reference.SetUp({0, 1, 0});
  reference.SetTargetObject(&S.GLDummyCube1());

  S.MouseDown(TMouseButton::mbLeft, {}, 10, 20);
  S.MouseDown(TMouseButton::mbLeft, {.Shift = true}, 50, 60);
  S.MouseMove({.Left = true}, 12, 65);
  reference.MoveAroundTarget(60 - 65, 10 - 12);
  const TVector3 d = S.GLCamera1().Position() - reference.Position();
  EXPECT_LT(d.Length(), 1e-9);
}

// The drag is purely sideways, so the height must not change. The sign of the cross product along
// the scene's Y tells which way round the camera went.
TEST_F(PointMachineScene, DraggingLeftOrbitsCounterClockwiseSeenFromAbove) {
  const TVector3 before = S.GLCamera1().Position();
  S.MouseDown(TMouseButton::mbLeft, {}, 100, 80);
  S.MouseMove({.Left = true}, 60, 80);
  const TVector3 after = S.GLCamera1().Position();
  EXPECT_GT(before.Cross(after).Dot({0, 1, 0}), 0);
  EXPECT_NEAR(after.Y, before.Y, 1e-9);
  // Dragging up lowers the camera.
  S.MouseMove({.Left = true}, 60, 50);
  EXPECT_LT(S.GLCamera1().Position().Y, after.Y);
}

// A positive delta moves the camera away from its target. The two ratios multiply to about 1, so a
// notch each way cancels out. The scene is carried from one notch to the next, which is why the
// distance is taken anew each time.
TEST_F(PointMachineScene, WheelNotchZoomsByTheFixedRatio) {
  struct TNotch { int Delta; double Ratio; };
  for (const TNotch n : {TNotch{120, 1.0589}, TNotch{-120, 0.9444}, TNotch{0, 1.0}}) {
    const double before = S.GLCamera1().DistanceToTarget();
    S.Wheel(n.Delta);
    EXPECT_NEAR(S.GLCamera1().DistanceToTarget() / before, n.Ratio, 5e-5) << n.Delta;
  }
}

TEST_F(PointMachineScene, LoadsAllTwelveMeshes) {
  ASSERT_FALSE(S.LoadMeshes(KARVELIN_MODEL_ROOT).has_value());
  int meshes = 0;
  for (std::size_t i = 0; i < S.GLDummyCube1().Count(); ++i) {
    // The cast passes over the light, the one child that is not a mesh.
    if (const auto* mesh = dynamic_cast<const TGLFreeForm*>(&S.GLDummyCube1().Child(i))) {
      EXPECT_FALSE(mesh->Empty()) << mesh->Name();
      ++meshes;
    }
  }
  EXPECT_EQ(meshes, 12);
  EXPECT_EQ(S.m_kont_l().TriangleCount(), S.m_kont_r().TriangleCount());
  EXPECT_EQ(S.m_rogl().TriangleCount(), S.m_rogr().TriangleCount());
  EXPECT_GT(S.GLMaterialLibrary1().Count(), 9u);
}

// A model file that cannot be read: which file, what is wrong with it, and how
// many meshes were loaded before it in the loading order.
struct TLoadCase {
  const char* File;
  ScratchModelFolder::TDamage Damage;
  std::size_t LoadedBefore;
};

void PrintTo(const TLoadCase& c, std::ostream* os) { *os << c.File; }

// Loading stops at the first file that fails. LoadedBefore is thus also the index, in the order
// listed below, of the first mesh left empty: for os2.3ds it is 4, the place of M_os2.
class BrokenModel : public PointMachineScene, public testing::WithParamInterface<TLoadCase> {};

TEST_P(BrokenModel, ReportsOneErrorLeavesLaterMeshesEmptyAndStillPoses) {
  const TLoadCase& c = GetParam();
  ScratchModelFolder folder;
  folder.Damage("Dvig", c.File, c.Damage);
  int changes = 0;
  S.OnChange = [&changes] { ++changes; };

  const auto error = S.LoadMeshes(folder.Root());
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->FileName(), folder.PathOf("Dvig", c.File));
  // One report for the whole load, even when it breaks off at the very first file.
  EXPECT_EQ(changes, 1);

  TGLFreeForm* const order[] = {&S.m_Dvig(), &S.m_kont_l(), &S.m_kont_r(), &S.M_os1(),
                                &S.M_os2(),  &S.M_os3(),    &S.m_rogl(),   &S.m_rogr(),
                                &S.shiber(), &S.m_ap1(),    &S.m_ap2(),    &S.m_krug()};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    EXPECT_EQ(order[i]->Empty(), i >= c.LoadedBefore) << order[i]->Name();
  }
  // Empty meshes are posed like the others: a whole throw goes through.
  Run(1);
  ExpectGroups(15, 15, -3, -13);
  EXPECT_EQ(S.shiber().Position().X, -5);
}

using D = ScratchModelFolder::TDamage;
// The cases take the first file, the last and some between, so that none, some or all but one of
// the meshes are loaded.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenModel,
    testing::Values(TLoadCase{"Dvig.3ds", D::Missing, 0}, TLoadCase{"kont_dv.3ds", D::Empty, 1},
                    TLoadCase{"os2.3ds", D::Corrupt, 4}, TLoadCase{"rog_l.3ds", D::Missing, 6},
                    TLoadCase{"krug.3ds", D::Corrupt, 11}),
    [](const testing::TestParamInfo<TLoadCase>& p) {
      // Test names may hold only letters, digits and underscores, so Dvig.3ds becomes Dvig_3ds.
      std::string name = p.param.File;
      for (char& ch : name) {
        if (ch == '.') ch = '_';
      }
      return name;
    });

// Every file is missing here, yet only the first in the loading order is reported, and the last
// mesh, m_krug, was never reached.
TEST_F(PointMachineScene, MissingFolderIsOneErrorForTheFirstFile) {
  const auto error = S.LoadMeshes("/nonexistent/karvelin");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->FileName(), "/nonexistent/karvelin/Dvig/Dvig.3ds");
  EXPECT_TRUE(S.m_krug().Empty());
}

// Calls go through the hooks interface, and their effects are read from the scene behind it.
// LoadModels gives its result as text, empty when all went well.
TEST(PointMachineView3D, ServesTheMainWindowsHooks) {
  ScratchModelFolder folder;
  TPointMachineView3D view(folder.Root());
  TPointMachineHooks& hooks = view;
  EXPECT_EQ(hooks.LoadModels(), "");
  hooks.Dvig3danim(1, -13);
  EXPECT_EQ(view.Scene().m_kont_r().TurnAngle(), -7);
  hooks.TimerDVTick(true, 1);
  EXPECT_NEAR(view.Scene().M_os1().TurnAngle(), 16.66, 1e-9);
  const double distance = view.Scene().GLCamera1().DistanceToTarget();
  hooks.MouseWheel(120);
  EXPECT_NEAR(view.Scene().GLCamera1().DistanceToTarget() / distance, 1.0589, 5e-5);

  // The folder is damaged after a good load, so the error shows that a second LoadModels reads the
  // files again.
  folder.Damage("Dvig", "shiber.3ds", ScratchModelFolder::TDamage::Missing);
  const std::string error = hooks.LoadModels();
  EXPECT_NE(error.find(folder.PathOf("Dvig", "shiber.3ds")), std::string::npos) << error;
  EXPECT_NE(error.find("not found"), std::string::npos) << error;
}

// The desktop program puts the reading off until its first frame is on
// screen: the pose given meanwhile stays with the meshes read later, and a
// broken file is still reported, once.
TEST(PointMachineView3D, DeferredReadingKeepsThePoseAndReportsOnce) {
  ScratchModelFolder folder;
  folder.Damage("Dvig", "krug.3ds", ScratchModelFolder::TDamage::Corrupt);
  TPointMachineView3D view(folder.Root());
  // Has to come before LoadModels, which then reads nothing and returns no error although krug.3ds
  // is already broken.
  view.Defer();
  EXPECT_EQ(view.LoadModels(), "");
  EXPECT_TRUE(view.Scene().m_Dvig().Empty());
  view.Dvig3danim(1, -13);

  const std::string error = view.LoadDeferred();
  EXPECT_NE(error.find(folder.PathOf("Dvig", "krug.3ds")), std::string::npos) << error;
  // The broken file is the last in the loading order, so the meshes before it are there.
  EXPECT_FALSE(view.Scene().m_Dvig().Empty());
  EXPECT_EQ(view.Scene().m_kont_r().TurnAngle(), -7);
  // The reading was already done and its error handed over, so a second call has nothing left to
  // report.
  EXPECT_EQ(view.LoadDeferred(), "");
}

}  // namespace
}  // namespace karvelin
