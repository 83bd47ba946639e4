// A main window on its own virtual clock, with every change it reports kept
// as a row, for the circuit's tests.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "TEventLog.h"
#include "THeadlessResources.h"
#include "TScheduler.h"
#include "Unit1.h"

namespace karvelin::test {

struct TRow {
  std::int64_t Time;
  std::string Element, Property, Value;
};

// An expected row, without its time.
struct TChange {
  std::string Element, Property, Value;
};

inline std::string ToString(const TChange& c) { return c.Element + " " + c.Property + "=" + c.Value; }

class TRecorder : public TChangeObserver {
 public:
  explicit TRecorder(const TScheduler& scheduler) : FScheduler(scheduler) {}
  void Changed(const TComponent& component, std::string_view property,
               const TPropValue& value) override {
    Rows.push_back({FScheduler.Now(), component.Name(), std::string(property),
                    TEventLog::ValueText(value)});
  }
  // Index of the first row from `from` on that matches, or -1.
  int Find(const TChange& c, int from = 0) const {
    for (int i = from; i < int(Rows.size()); ++i)
      if (Rows[std::size_t(i)].Element == c.Element && Rows[std::size_t(i)].Property == c.Property &&
          Rows[std::size_t(i)].Value == c.Value)
        return i;
    return -1;
  }
  // Time of the first matching row, or -1.
  std::int64_t TimeOf(const TChange& c) const {
    const int i = Find(c);
    return i < 0 ? -1 : Rows[std::size_t(i)].Time;
  }
  // The rows of these elements only (all rows when empty), without times.
  std::vector<std::string> Of(const std::vector<std::string>& elements) const {
    std::vector<std::string> out;
    for (const TRow& r : Rows)
      for (const std::string& e : elements)
        if (r.Element == e) out.push_back(ToString({r.Element, r.Property, r.Value}));
    return out;
  }
  std::vector<TRow> Rows;

 private:
  const TScheduler& FScheduler;
};

// Asserts that the changes happened in this order (other rows may come between).
inline ::testing::AssertionResult HappenedInOrder(const TRecorder& log,
                                                  const std::vector<TChange>& changes) {
  int at = 0;
  for (const TChange& c : changes) {
    const int i = log.Find(c, at);
    if (i < 0)
      return ::testing::AssertionFailure()
             << ToString(c) << " does not follow the changes before it in the list";
    at = i + 1;
  }
  return ::testing::AssertionSuccess();
}

class CircuitTest : public ::testing::Test {
 protected:
  explicit CircuitTest(char decimalSeparator = '.')
      : Form(nullptr, Scheduler, THeadlessResources::Blank(), Options(decimalSeparator)) {
    Logged = Form.Changes().Subscribe(Log);
  }

  static TForm1Options Options(char decimalSeparator) {
    TForm1Options o;
    o.DecimalSeparator = decimalSeparator;
    return o;
  }

  // Both track sections free and both locking relays up.
  void Free() {
    for (TCheckBox* b : {Form.chb_SP, Form.chb_sp2, Form.chb_z, Form.chb_z2}) b->SetChecked(true);
  }
  void Wait(std::int64_t ms) { Scheduler.AdvanceBy(ms); }
  // The lamps as frames: green, yellow, red.
  std::vector<int> Lamps() const {
    return {Form.L_G->FrameIndex(), Form.L_Y->FrameIndex(), Form.L_R->FrameIndex()};
  }
  static std::vector<int> Green() { return {1, 0, 0}; }
  static std::vector<int> Yellow() { return {0, 2, 0}; }
  static std::vector<int> Red() { return {0, 0, 3}; }
  static std::vector<int> Dark() { return {0, 0, 0}; }

  // The point at rest in plus, green lamp, and a clean log.
  void RestInPlus() {
    Free();
    Wait(4000);
    ASSERT_EQ(Lamps(), Green());
    Log.Rows.clear();
  }
  // Operator actions at random (both commands, withdrawn throws, БДР, the
  // button, sections and locking relays changing mid-throw), at random
  // times, from rest in plus. After each action, before its wait, `after`
  // is asked whether to go on.
  void RandomWalk(unsigned seed, int steps, const std::function<bool()>& after) {
    std::mt19937 random(seed);
    TCheckBox* boxes[] = {Form.chb_SP, Form.chb_sp2, Form.chb_z, Form.chb_z2, Form.chb_VK, Form.chb_bdr};
    Free();
    Wait(4000);
    for (int step = 0; step < steps; ++step) {
      const unsigned action = random() % 10;
      if (action < 3) {
        TCheckBox* b = boxes[random() % 6];
        // Sections and locking relays mostly free, БДР mostly in service.
        b->SetChecked(b == Form.chb_VK ? random() % 4 == 0 : random() % 5 != 0);
      } else if (action < 6) {
        Form.rg_sk->SetItemIndex(int(random() % 3));
      } else if (action < 8) {
        Form.RG_U->SetItemIndex(int(random() % 5));
      }
      if (!after()) return;
      Wait(std::int64_t(random() % 3000));
    }
  }
  // Indicator pictures of both machines, DV_1 .. DV2_6.
  std::vector<int> Indicators() const {
    std::vector<int> v;
    for (TImage* i : Form.Indicators()) v.push_back(i->ImageIndex());
    return v;
  }

  TScheduler Scheduler;
  TRecorder Log{Scheduler};
  TForm1 Form;
  TSubscription Logged;
};

}  // namespace karvelin::test
