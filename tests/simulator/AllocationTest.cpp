// A pass of the evaluation allocates nothing, whatever state the circuit is in.
#include <cstdlib>
#include <new>

#include "CircuitFixture.h"

namespace {
bool gCounting = false;
long gAllocations = 0;
}  // namespace

// Out of line, so that the compiler pairs no inlined malloc with a free.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (gCounting) ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return ::operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace karvelin;
using namespace karvelin::test;

namespace {

class Allocation : public CircuitTest {
 protected:
  long AllocationsInPasses(int passes) {
    Form.SetChangeObserver(nullptr);
    gAllocations = 0;
    gCounting = true;
    for (int i = 0; i < passes; ++i) Form.Check();
    gCounting = false;
    Form.SetChangeObserver(&Log);
    return gAllocations;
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
  ASSERT_TRUE(Form.Dvigatel->Bsost());
  EXPECT_EQ(AllocationsInPasses(3), 0) << "motor running";
  Wait(8000);
  Form.RG_U->SetItemIndex(1);
  Wait(10000);
  ASSERT_TRUE(Form.NPS->Bsost());
  EXPECT_EQ(AllocationsInPasses(3), 0) << "both commands, NPS held up";
}

}  // namespace
