// The relay model window's scene: its fixed layout, loading and orbit.
#include <gtest/gtest.h>

#include "ScratchModelFolder.h"
#include "TRelayModelScene.h"

namespace karvelin {
namespace {

// Drives the relay scene without a window, passing presses, moves and wheel steps in as plain
// calls. A press stores the drag origin, a move with the left button held orbits the camera, and
// the origin then follows the pointer. Loading stops at the first bad file, so the filled meshes
// and the texture path show how far it got.
TEST(RelayModelScene, LightRidesWithTheCamera) {
  TRelayModelScene s;
  EXPECT_EQ(s.GLLightSource1().Parent(), &s.GLCamera1());
  EXPECT_NEAR(s.GLCamera1().DistanceToTarget(), 435.9, 0.1);
  s.MouseDown(TMouseButton::mbLeft, {}, 0, 0);
  s.MouseMove({.Left = true}, 30, -20);
  const TVector3 d = s.GLLightSource1().AbsolutePosition() - s.GLCamera1().Position();
  EXPECT_LT(d.Length(), 1e-9);
}

TEST(RelayModelScene, LoadsSixMeshesThenSetsTheTexturePath) {
  TRelayModelScene s;
  ASSERT_FALSE(s.LoadMeshes(KARVELIN_MODEL_ROOT).has_value());
  for (TGLFreeForm* m : {&s.Rele(), &s.yakor(), &s.kont(), &s.palka(), &s.yakor2(), &s.kont2()}) {
    EXPECT_FALSE(m->Empty()) << m->Name();
  }
  EXPECT_EQ(s.kont().TriangleCount(), s.kont2().TriangleCount());
  EXPECT_EQ(s.GLMaterialLibrary1().TexturePaths(),
            (std::filesystem::path(KARVELIN_MODEL_ROOT) / "Rele" / "lib1.mat").string());
}

TEST(RelayModelScene, BrokenFileEndsTheLoadingBeforeTheTexturePath) {
  ScratchModelFolder folder;
  // The file stays in place with a false length in its main chunk, so loading fails on its content
  // and not on a missing file.
  folder.Damage("Rele", "palka.3ds", ScratchModelFolder::TDamage::Corrupt);
  TRelayModelScene s;
  const auto error = s.LoadMeshes(folder.Root());
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->FileName(), folder.PathOf("Rele", "palka.3ds"));
  // These three load before palka.3ds is reached; the meshes on the next line do not.
  for (TGLFreeForm* m : {&s.Rele(), &s.kont(), &s.kont2()}) EXPECT_FALSE(m->Empty()) << m->Name();
  for (TGLFreeForm* m : {&s.palka(), &s.yakor(), &s.yakor2()}) EXPECT_TRUE(m->Empty()) << m->Name();
  EXPECT_TRUE(s.GLMaterialLibrary1().TexturePaths().empty());
}

TEST(RelayModelScene, DragsWithShiftTooAndEveryPressSetsTheOrigin) {
  TRelayModelScene s;
  const TVector3 start = s.GLCamera1().Position();
  s.MouseDown(TMouseButton::mbRight, {.Shift = true}, 40, 50);
  EXPECT_EQ(s.DragOriginX(), 40);
  EXPECT_EQ(s.DragOriginY(), 50);
  // The press above stored an origin, yet a move with only the right button held must not orbit.
  s.MouseMove({.Right = true}, 10, 10);
  EXPECT_EQ(s.GLCamera1().Position(), start);
  s.MouseMove({.Shift = true, .Left = true}, 30, 45);
  EXPECT_GT((s.GLCamera1().Position() - start).Length(), 1);
  // The origin moves along with the drag, so the next move counts only from here.
  EXPECT_EQ(s.DragOriginX(), 30);
  const double d = s.GLCamera1().DistanceToTarget();
  s.Wheel(-120);
  EXPECT_NEAR(s.GLCamera1().DistanceToTarget() / d, 0.9444, 5e-5);
}

}  // namespace
}  // namespace karvelin
