// Subscribers of the model's news come and go in any order.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "TChangeFanOut.h"
#include "TComponent.h"
#include "TForm.h"
#include "TObserverList.h"

using namespace karvelin;

namespace {

using TCallbacks = TObserverList<std::function<void()>>;

// Tells the list once and returns who heard, in order.
std::vector<int> Heard(TCallbacks& list, std::vector<int>& heard) {
  heard.clear();
  list.ForEach([](const std::function<void()>& told) { told(); });
  return heard;
}

TEST(ObserverList, SubscribersLeaveInEveryOrder) {
  std::array<int, 4> order{0, 1, 2, 3};
  do {
    TCallbacks list;
    std::vector<int> heard;
    std::vector<TSubscription> tokens;
    for (int i = 0; i < 4; ++i) tokens.push_back(list.Subscribe([&heard, i] { heard.push_back(i); }));
    std::vector<int> left{0, 1, 2, 3};
    for (int gone : order) {
      tokens[std::size_t(gone)].Reset();
      std::erase(left, gone);
      ASSERT_EQ(Heard(list, heard), left) << "after " << gone << " left";
      ASSERT_EQ(list.Count(), left.size());
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

// A tear-down while the news is told: the one that left is not told (unless
// already told), the rest are, and one that comes hears from the next news.
struct ChangeDuringTelling {
  const char* name;
  int actor;      // who acts when told
  int other;      // on whom it acts (-1: a newcomer)
  bool leaves;    // the other leaves; otherwise a newcomer subscribes
  std::vector<int> first, second;
};

class DuringTelling : public ::testing::TestWithParam<ChangeDuringTelling> {};

TEST_P(DuringTelling, TakesEffectFromTheRightMoment) {
  const ChangeDuringTelling c = GetParam();
  TCallbacks list;
  std::vector<int> heard;
  std::vector<TSubscription> tokens(4);
  bool acted = false;
  for (int i = 0; i < 3; ++i)
    tokens[std::size_t(i)] = list.Subscribe([&, i] {
      heard.push_back(i);
      if (i != c.actor || acted) return;
      acted = true;
      if (c.leaves)
        tokens[std::size_t(c.other)].Reset();
      else
        tokens[3] = list.Subscribe([&heard] { heard.push_back(3); });
    });
  EXPECT_EQ(Heard(list, heard), c.first);
  EXPECT_EQ(Heard(list, heard), c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuringTelling,
    ::testing::Values(ChangeDuringTelling{"LaterOneLeaves", 0, 2, true, {0, 1}, {0, 1}},
                      ChangeDuringTelling{"EarlierOneLeaves", 2, 0, true, {0, 1, 2}, {1, 2}},
                      ChangeDuringTelling{"ItselfLeaves", 1, 1, true, {0, 1, 2}, {0, 2}},
                      ChangeDuringTelling{"NewcomerWaits", 1, -1, false, {0, 1, 2}, {0, 1, 2, 3}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ObserverList, TokenOutlivesTheListAndMovesWithItsHolder) {
  TSubscription kept;
  {
    auto list = std::make_unique<TCallbacks>();
    int told = 0;
    TSubscription first = list->Subscribe([&told] { ++told; });
    kept = std::move(first);
    EXPECT_FALSE(first.Active());
    EXPECT_TRUE(kept.Active());
    list->ForEach([](const std::function<void()>& f) { f(); });
    EXPECT_EQ(told, 1);
  }
  EXPECT_FALSE(kept.Active());
  kept.Reset();  // nothing left to leave
}

// Element changes reach every subscriber of the window, in the order they
// subscribed, and only while they hold their token.
struct Recorder : TChangeObserver {
  Recorder(std::string n, std::vector<std::string>& h) : name(std::move(n)), heard(&h) {}
  std::string name;
  std::vector<std::string>* heard;
  void Changed(const TComponent& c, std::string_view property, const TPropValue&) override {
    heard->push_back(name + ":" + c.Name() + "." + std::string(property));
  }
};

struct Probe : TComponent {
  using TComponent::TComponent;
  void Tell() { NotifyChange("Bsost", true); }
};

TEST(ChangeFanOut, WindowTellsItsSubscribersInTheirOrder) {
  TForm form(nullptr, nullptr);
  auto* probe = new Probe(&form);
  probe->SetName("R");
  std::vector<std::string> heard;
  Recorder a("a", heard), b("b", heard);
  TSubscription tb = form.Changes().Subscribe(b);
  {
    TSubscription ta = form.Changes().Subscribe(a);
    probe->Tell();
    EXPECT_EQ(heard, (std::vector<std::string>{"b:R.Bsost", "a:R.Bsost"}));
  }
  heard.clear();
  probe->Tell();
  EXPECT_EQ(heard, (std::vector<std::string>{"b:R.Bsost"}));
  tb.Reset();
  EXPECT_TRUE(form.Changes().Empty());
}

}  // namespace
