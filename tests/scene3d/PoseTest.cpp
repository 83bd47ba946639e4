// Pose math of the scene layer: turn and roll conventions, stored poses, the
// composition of frames, and the camera's orbit and zoom.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "TGLBaseSceneObject.h"
#include "TGLCamera.h"
#include "TGLDummyCube.h"
#include "TGLScene.h"

namespace karvelin {
namespace {

// Checks the scene objects' turns, rolls, matrices and camera moves against vectors worked out by
// hand. A table of cases sets a pose on a lone object, applies one operation and compares both
// axes and both angles. The frame tests nest objects in a scene and read world positions back, and
// the camera tests share a fixture whose camera looks at a target object. Angles given to the
// objects are in degrees, while the fixture's own pitch is in radians.
constexpr double cEps = 1e-9;

void ExpectNear(const TVector3& actual, const TVector3& expected, double eps = cEps) {
  EXPECT_NEAR(actual.X, expected.X, eps);
  EXPECT_NEAR(actual.Y, expected.Y, eps);
  EXPECT_NEAR(actual.Z, expected.Z, eps);
}

enum class TOp { SetTurn, Turn, SetRoll };

struct TPoseCase {
  const char* Name;
  TVector3 Direction, Up;
  TOp Op;
  double Arg;
  TVector3 ExpectedDirection, ExpectedUp;
  double ExpectedTurn, ExpectedRoll;
};
// GoogleTest finds this by argument-dependent lookup and shows the case's name in place of its raw
// bytes.
void PrintTo(const TPoseCase& c, std::ostream* os) { *os << c.Name; }

class PoseConvention : public testing::TestWithParam<TPoseCase> {};

TEST_P(PoseConvention, RotatesAboutTheObjectsOwnAxes) {
  const TPoseCase& c = GetParam();
  TGLBaseSceneObject object;
  // No angle is passed here, so turn and roll start at 0 and the expected angles come from the
  // operation alone.
  object.SetPose(c.Direction, c.Up);
  switch (c.Op) {
    case TOp::SetTurn: object.SetTurnAngle(c.Arg); break;
    case TOp::Turn: object.Turn(c.Arg); break;
    case TOp::SetRoll: object.SetRollAngle(c.Arg); break;
  }
  ExpectNear(object.Direction(), c.ExpectedDirection);
  ExpectNear(object.Up(), c.ExpectedUp);
  EXPECT_DOUBLE_EQ(object.TurnAngle(), c.ExpectedTurn);
  EXPECT_DOUBLE_EQ(object.RollAngle(), c.ExpectedRoll);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoseConvention,
    testing::Values(
        // Turning is right-handed about up: Z goes towards X.
        TPoseCase{"SetTurnRightHanded", {0, 0, 1}, {0, 1, 0}, TOp::SetTurn, 90, {1, 0, 0}, {0, 1, 0}, 90, 0},
        // Turn by a delta goes the other way and lowers the angle.
        TPoseCase{"TurnLowersAngle", {0, 0, 1}, {0, 1, 0}, TOp::Turn, 90, {-1, 0, 0}, {0, 1, 0}, -90, 0},
        TPoseCase{"TurnNegativeRaisesAngle", {0, 0, 1}, {0, 1, 0}, TOp::Turn, -30, {0.5, 0, std::sqrt(3) / 2}, {0, 1, 0}, 30, 0},
        // About the object's own up vector, not the parent's Y.
        TPoseCase{"TurnAboutOwnUp", {0, 0, 1}, {1, 0, 0}, TOp::SetTurn, 90, {0, -1, 0}, {1, 0, 0}, 90, 0},
        TPoseCase{"TurnUpsideDown", {0, 0, 1}, {0, -1, 0}, TOp::SetTurn, 90, {-1, 0, 0}, {0, -1, 0}, 90, 0},
        // Roll turns the up vector about the direction.
        TPoseCase{"RollAboutDirection", {0, 0, 1}, {0, 1, 0}, TOp::SetRoll, 90, {0, 0, 1}, {-1, 0, 0}, 0, 90},
        TPoseCase{"RollHalfTurn", {0, 0, 1}, {0, 1, 0}, TOp::SetRoll, 180, {0, 0, 1}, {0, -1, 0}, 0, 180}),
    [](const testing::TestParamInfo<TPoseCase>& p) { return p.param.Name; });

TEST(StoredPose, IsTakenAsItIsAndAnglesTurnFromIt) {
  TGLBaseSceneObject shaft;
  // 120 degrees about Y takes Z to (sin 120, 0, cos 120) = (0.866025, 0, -0.5), so vector and
  // angle agree. The literals have six decimals, hence the tolerance of 1e-6.
  shaft.SetPose({0.866025, 0, -0.5}, {0, 1, 0}, 120);
  ExpectNear(shaft.Direction(), {0.866025, 0, -0.5}, 1e-6);
  EXPECT_EQ(shaft.TurnAngle(), 120);
  // Setting the angle turns by the difference only: back to 0 is the default pose.
  shaft.SetTurnAngle(0);
  ExpectNear(shaft.Direction(), {0, 0, 1}, 1e-6);
}

TEST(StoredPose, ThousandsOfTurnsThereAndBackDoNotDrift) {
  TGLBaseSceneObject shaft;
  shaft.SetPose({0.939693, 0, 0.34202}, {0, 1, 0}, 70);
  // Read back from the object, because the rounded literals are too coarse for the 1e-9 below.
  // Each loop adds up to 5000 x 16.66 = 83300 degrees, over 231 full turns.
  const TVector3 start = shaft.Direction();
  for (int i = 0; i < 5000; ++i) shaft.Turn(16.66);
  for (int i = 0; i < 5000; ++i) shaft.Turn(-16.66);
  ExpectNear(shaft.Direction(), start, 1e-9);
  EXPECT_NEAR(shaft.TurnAngle(), 70, 1e-9);
}

TEST(Frames, WorldMatrixComposesTheParentChain) {
  TGLScene scene;
  // The machine's frame: direction +Y, up -X, so local X is -Z.
  auto& frame = scene.AddNewObject<TGLDummyCube>("frame");
  frame.SetPose({0, 1, 0}, {-1, 0, 0});
  frame.SetPosition({10, 0, 0});
  auto& child = frame.AddNewChild<TGLBaseSceneObject>("child");
  child.SetPosition({0, 0, 150});
  auto& grandchild = child.AddNewChild<TGLBaseSceneObject>("grandchild");
  grandchild.SetPosition({1, 2, 3});
  grandchild.SetTurnAngle(90);

  const TMatrix4 f = frame.AbsoluteMatrix();
  // These three images are the frame's axes in the scene. Its position of 10 along X does not show
  // in them, since a vector is turned but not moved.
  ExpectNear(f.TransformVector({1, 0, 0}), {0, 0, -1});
  ExpectNear(f.TransformVector({0, 1, 0}), {-1, 0, 0});
  ExpectNear(f.TransformVector({0, 0, 1}), {0, 1, 0});
  ExpectNear(child.AbsolutePosition(), {10, 150, 0});
  // (1, 2, 3) in the child's frame is (-2, 3, -1) turned into the scene.
  ExpectNear(grandchild.AbsolutePosition(), {10 - 2, 150 + 3, -1});
  // The grandchild's turn of 90 degrees takes its Z to the child's X, which the frame turns to the
  // scene's -Z.
  ExpectNear(grandchild.AbsoluteMatrix().TransformVector({0, 0, 1}), {0, 0, -1});
  EXPECT_EQ(scene.FindObject("grandchild"), &grandchild);
}

TEST(Frames, InvisibleObjectsHideTheirChildren) {
  TGLScene scene;
  auto& a = scene.AddNewObject<TGLBaseSceneObject>("a");
  a.AddNewChild<TGLBaseSceneObject>("a1");
  auto& b = scene.AddNewObject<TGLBaseSceneObject>("b");
  b.AddNewChild<TGLBaseSceneObject>("b1");
  b.SetVisible(false);
  std::string seen;
  // The string also fixes the order, a parent before its child. b1 was never hidden itself; it is
  // missing because b is.
  scene.ForEachVisible([&seen](const TGLBaseSceneObject& o) { seen += o.Name() + " "; });
  EXPECT_EQ(seen, "a a1 ");
}

class CameraTest : public testing::Test {
 protected:
  CameraTest() {
    Target = &Scene.AddNewObject<TGLDummyCube>("target");
    Camera = &Scene.AddNewObject<TGLCamera>("camera");
    Camera->SetPosition({1000, 400, 500});
    Camera->SetUp({0, 1, 0});
    Camera->SetTargetObject(Target);
  }
  // Angle between the up vector and the line from the target to the camera.
  double Pitch() const {
    const TVector3 v = Camera->Position() - Camera->TargetPosition();
    // 0 is straight above the target and pi straight below. The fixture's start gives acos(400 /
    // 1187.4), about 70 degrees.
    return std::acos(v.Normalized().Dot({0, 1, 0}));
  }
  TGLScene Scene;
  TGLDummyCube* Target = nullptr;
  TGLCamera* Camera = nullptr;
};

TEST_F(CameraTest, PositiveTurnOrbitsCounterClockwiseSeenFromAbove) {
  const double distance = Camera->DistanceToTarget();
  const TVector3 before = Camera->Position();
  Camera->MoveAroundTarget(0, 90);
  // The target is at the origin, so a quarter turn about Y takes (x, z) = (1000, 500) to (z, -x) =
  // (500, -1000) and keeps the height.
  ExpectNear(Camera->Position(), {500, 400, -1000}, 1e-6);
  EXPECT_GT(before.Cross(Camera->Position()).Dot({0, 1, 0}), 0);
  EXPECT_NEAR(Camera->DistanceToTarget(), distance, 1e-6);
}

TEST_F(CameraTest, PositivePitchLowersTheCamera) {
  const double distance = Camera->DistanceToTarget();
  const double pitch = Pitch();
  Camera->MoveAroundTarget(10, 0);
  EXPECT_LT(Camera->Position().Y, 400);
  EXPECT_NEAR(Pitch(), pitch + 10 * std::numbers::pi / 180, 1e-9);
  EXPECT_NEAR(Camera->DistanceToTarget(), distance, 1e-6);
}

TEST_F(CameraTest, PitchStopsShortOfThePoles) {
  struct TCase { double PitchDelta; double Expected; };
  for (const TCase c : {TCase{-1000, TGLCamera::cPoleMargin},
                        TCase{1000, std::numbers::pi - TGLCamera::cPoleMargin}}) {
    // The pass before leaves the camera at a pole, so each one starts again from the same place.
    Camera->SetPosition({1000, 400, 500});
    const double distance = Camera->DistanceToTarget();
    Camera->MoveAroundTarget(c.PitchDelta, 0);
    EXPECT_NEAR(Pitch(), c.Expected, 1e-9) << c.PitchDelta;
    // At the limit the camera still turns about the up vector.
    const TVector3 before = Camera->Position();
    Camera->MoveAroundTarget(c.PitchDelta, 45);
    EXPECT_NEAR(Pitch(), c.Expected, 1e-9);
    // A turn of 45 degrees moves the camera by about 0.77 of its distance from the vertical axis.
    // The margin must therefore keep it more than about 1.3 units off that axis.
    EXPECT_GT((Camera->Position() - before).Length(), 1);
    EXPECT_NEAR(Camera->DistanceToTarget(), distance, 1e-6);
  }
}

TEST_F(CameraTest, OrbitsAndZoomsAboutTheTargetWhereverItIs) {
  // Moved after the camera was given its target, so this holds only if the camera follows the
  // object and not a position taken earlier.
  Target->SetPosition({100, -50, 20});
  const double distance = Camera->DistanceToTarget();
  Camera->MoveAroundTarget(15, -40);
  EXPECT_NEAR(Camera->DistanceToTarget(), distance, 1e-6);
  // Taken after the orbit, so that the last check sees the zoom alone: it may change the distance
  // but not the direction.
  const TVector3 line = (Camera->Position() - Target->Position()).Normalized();
  Camera->AdjustDistanceToTarget(0.5);
  EXPECT_NEAR(Camera->DistanceToTarget(), distance * 0.5, 1e-6);
  ExpectNear((Camera->Position() - Target->Position()).Normalized(), line);
}

TEST_F(CameraTest, LooksAtTheTarget) {
  Target->SetPosition({100, -50, 20});
  // In eye space the camera sits at the origin and looks along -Z, so the target lies on that axis
  // at minus its distance.
  const TVector3 eye = Camera->ViewMatrix().TransformPoint(Target->Position());
  ExpectNear(eye, {0, 0, -Camera->DistanceToTarget()}, 1e-6);
}

}  // namespace
}  // namespace karvelin
