// Ownership, names, design and loading states, controls and their invalidation.
#include <gtest/gtest.h>

#include <vector>

#include "TForm.h"
#include "TGraphicControl.h"
#include "TScheduler.h"

using namespace karvelin;

namespace {

// Builds small trees of components under a form on the stack and checks how ownership, lookup,
// states and invalidation pass through them. Components are made with new and left to their owner,
// except where a test deletes one to see the others told. Tracked writes its name to a list in its
// destructor, so that list must be declared before the form and outlive it. The control tests
// watch the form instead, through the rectangles its Invalidated event reports and through hit
// testing.
struct Tracked : TComponent {
  Tracked(TComponent* owner, std::vector<std::string>* freed, std::string n)
      : TComponent(owner), log(freed) {
    SetName(n);
  }
  ~Tracked() override { log->push_back(Name()); }
  void Notification(TComponent* c, TOperation op) override {
    // Dropping the pointer here keeps it from dangling once the watched component is freed.
    if (op == TOperation::opRemove && c == watched) watched = nullptr;
    TComponent::Notification(c, op);
  }
  std::vector<std::string>* log;
  TComponent* watched = nullptr;
};

TEST(Components, OwnerFreesWhatItOwnsLastFirst) {
  std::vector<std::string> freed;
  {
    // Declared before the form, so it is still alive while the form and its components are
    // destroyed.
    TScheduler s;
    TForm root(nullptr, &s);
    new Tracked(&root, &freed, "a");
    auto* b = new Tracked(&root, &freed, "b");
    // Owned by b and not by root, so it goes when b does: root frees c, then b with b1, then a.
    new Tracked(b, &freed, "b1");
    new Tracked(&root, &freed, "c");
  }
  // A component finishes its own destructor before its owned ones go.
  EXPECT_EQ(freed, (std::vector<std::string>{"c", "b", "b1", "a"}));
}

TEST(Components, LookupByNameIgnoresCaseAndEnumerationKeepsCreationOrder) {
  std::vector<std::string> freed;
  TScheduler s;
  TForm root(nullptr, &s);
  auto* a = new Tracked(&root, &freed, "PU1");
  auto* b = new Tracked(&root, &freed, "MU2");
  EXPECT_EQ(root.FindComponent("PU1"), a);
  EXPECT_EQ(root.FindComponent("mu2"), b);
  // The start of a name is not a match, and neither is an empty name.
  EXPECT_EQ(root.FindComponent("MU"), nullptr);
  EXPECT_EQ(root.FindComponent(""), nullptr);
  ASSERT_EQ(root.ComponentCount(), 2);
  EXPECT_EQ(root.Components(0), a);
  EXPECT_EQ(root.FindComponentAs<TControl>("PU1"), nullptr);  // wrong type
  // No scheduler was given to the component itself; it is reached through the owner.
  EXPECT_EQ(a->Scheduler(), &s);
}

TEST(Components, SiblingsAreToldOfARemoval) {
  std::vector<std::string> freed;
  TScheduler s;
  TForm root(nullptr, &s);
  auto* watcher = new Tracked(&root, &freed, "w");
  auto* gone = new Tracked(&root, &freed, "g");
  watcher->watched = gone;
  // The owner has to let go of a component deleted by hand, or it would free it a second time at
  // the end of the test.
  delete gone;
  EXPECT_EQ(watcher->watched, nullptr);
}

TEST(Components, DesignAndLoadingStates) {
  struct Probe : TComponent {
    using TComponent::TComponent;
    int loaded = 0;
    void Loaded() override { ++loaded; }
  };
  TForm root(nullptr, nullptr);
  root.SetDesigning(true);
  auto* p = new Probe(&root);
  EXPECT_TRUE(p->Designing());  // a new component takes its owner's state
  // The probe already exists at this point, so the loading state must reach components made
  // earlier, and EndLoading must call Loaded exactly once.
  root.BeginLoading();
  EXPECT_TRUE(p->Loading());
  root.EndLoading();
  EXPECT_FALSE(p->Loading());
  EXPECT_EQ(p->loaded, 1);
  root.SetDesigning(false);
  EXPECT_FALSE(p->Designing());
}

TEST(Controls, InvalidateReportsTheAreaToTheTopLevelHost) {
  TForm form(nullptr, nullptr);
  std::vector<TRect> dirty;
  const TSubscription told = form.Invalidated().Subscribe([&](const TRect& r) { dirty.push_back(r); });
  auto* c = new TGraphicControl(&form);
  // Bounds are set before there is a parent, so nothing is reported until SetParent, which reports
  // the whole area once.
  c->SetBounds(10, 20, 30, 40);
  EXPECT_TRUE(dirty.empty());  // no parent yet
  c->SetParent(&form);
  ASSERT_EQ(dirty.size(), 1u);
  EXPECT_EQ(dirty.back(), TRect::FromBounds(10, 20, 30, 40));
  dirty.clear();
  // The old area is needed to uncover what lay beneath, the new one to paint the control at its
  // new size.
  c->SetWidth(50);  // the old and the new area
  EXPECT_EQ(dirty, (std::vector<TRect>{TRect::FromBounds(10, 20, 30, 40),
                                       TRect::FromBounds(10, 20, 50, 40)}));
  dirty.clear();
  c->SetVisible(false);
  c->Invalidate();  // a hidden control asks for nothing
  // The one rectangle comes from hiding, which must still clear the place; the Invalidate after it
  // adds none.
  EXPECT_EQ(dirty.size(), 1u);
}

TEST(Controls, ControlAtPosFindsTheTopmostVisible) {
  TForm form(nullptr, nullptr);
  auto* below = new TGraphicControl(&form);
  below->SetBounds(0, 0, 100, 100);
  below->SetParent(&form);
  auto* above = new TGraphicControl(&form);
  above->SetBounds(50, 50, 100, 100);
  above->SetParent(&form);
  EXPECT_EQ(form.ControlAtPos({60, 60}), above);
  EXPECT_EQ(form.ControlAtPos({10, 10}), below);
  // The upper control spans 50 up to but not including 50 + 100 = 150, so 149 is its last pixel.
  EXPECT_EQ(form.ControlAtPos({149, 149}), above);
  EXPECT_EQ(form.ControlAtPos({150, 150}), nullptr);  // right and bottom edges excluded
  above->SetVisible(false);
  EXPECT_EQ(form.ControlAtPos({60, 60}), below);
  // Deleting a control also takes it out of its parent's list, which leaves only the hidden one to
  // be counted.
  delete below;
  EXPECT_EQ(form.ControlCount(), 1);
}

}  // namespace
