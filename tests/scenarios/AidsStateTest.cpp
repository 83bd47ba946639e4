// The aids' model that the menus, the docks and the bench share: a withheld
// aid is off and stays off whatever is asked, and is given back as the
// trainee had it; subscribers hear each change once and nothing else.
#include <gtest/gtest.h>

#include "TAidsState.h"

namespace {

using karvelin::TAidsState;
using TAid = TAidsState::TAid;

TEST(AidsState, WithheldAidsStayOffAndComeBackAsTheTraineeHadThem) {
  TAidsState aids;
  EXPECT_TRUE(aids.On(TAid::Tips));
  EXPECT_FALSE(aids.On(TAid::Paths));
  aids.Set(TAid::Paths, true);
  aids.Set(TAid::Details, true);

  aids.Withhold({TAid::Paths, TAid::Marks, TAid::Tips});
  EXPECT_FALSE(aids.On(TAid::Paths));
  EXPECT_FALSE(aids.On(TAid::Tips));
  EXPECT_TRUE(aids.On(TAid::Details)) << "an aid the exercise allows is left be";
  aids.Set(TAid::Marks, true);
  aids.Set(TAid::Paths, false);
  EXPECT_FALSE(aids.On(TAid::Marks)) << "a withheld aid cannot be turned on";

  aids.Withhold({});
  EXPECT_FALSE(aids.AnyWithheld());
  EXPECT_TRUE(aids.On(TAid::Paths)) << "turning a withheld aid off changed nothing";
  EXPECT_FALSE(aids.On(TAid::Marks));
  EXPECT_TRUE(aids.On(TAid::Tips));
  EXPECT_TRUE(aids.On(TAid::Details));
}

TEST(AidsState, SubscribersHearEachChangeOnce) {
  TAidsState aids;
  int told = 0;
  karvelin::TSubscription s = aids.Subscribe([&] { ++told; });
  aids.Set(TAid::Meter, true);
  aids.Set(TAid::Meter, true);
  aids.Withhold({TAid::Meter});
  aids.Withhold({TAid::Meter});
  aids.Set(TAid::Meter, false);
  aids.Withhold({});
  EXPECT_EQ(told, 3);
  s.Reset();
  aids.Set(TAid::Paths, true);
  EXPECT_EQ(told, 3);
}

}  // namespace
