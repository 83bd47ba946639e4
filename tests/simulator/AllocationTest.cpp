// A pass of the evaluation allocates nothing, whatever state the circuit is in.
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "CircuitFixture.h"


using namespace karvelin;
using namespace karvelin::test;

namespace {

// Runs the evaluation directly at several stages of a throw, from before the first tick to both
// commands at once, and expects the allocation counter not to move.
class Allocation : public CircuitTest {
 protected:
  long AllocationsInPasses(int passes) {
    // The recorder allocates when it stores a row, so it is unsubscribed while passes are counted.
    Logged.Reset();
    const long before = karvelin::test::Allocations();
    for (int i = 0; i < passes; ++i) Form.Check();
    const long made = karvelin::test::Allocations() - before;
    Logged = Form.Changes().Subscribe(Log);
    return made;
  }
};

TEST_F(Allocation, NoneInAPassAtAnyStage) {
  EXPECT_EQ(AllocationsInPasses(3), 0) << "before the first tick";
  RestInPlus();
  EXPECT_EQ(AllocationsInPasses(3), 0) << "at rest in plus";
  Form.rg_sk->SetItemIndex(2);
  Wait(1000);
  EXPECT_EQ(AllocationsInPasses(3), 0) << "PPS swinging";
  Wait(2500);
  // Stops the test if the motor is not running, as a zero would then prove nothing.
  ASSERT_TRUE(Form.Dvigatel->Bsost());
  EXPECT_EQ(AllocationsInPasses(3), 0) << "motor running";
  Wait(8000);
  Form.RG_U->SetItemIndex(1);
  Wait(10000);
  ASSERT_TRUE(Form.NPS->Bsost());
  EXPECT_EQ(AllocationsInPasses(3), 0) << "both commands, NPS held up";
}

}  // namespace
