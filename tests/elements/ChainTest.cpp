// The chains that tie a relay to its contacts: creation, naming, placing,
// linking and removal in design mode, scale and pen width passed down, and
// the order in which a relay tells its contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kont.h"
#include "ReleSE.h"
#include "TForm.h"
#include "TScheduler.h"

using namespace karvelin;

namespace {

// The names of the contacts whose state changed, in order.
class ChangeOrder : public TChangeObserver {
 public:
  std::vector<std::string> names;
  void Changed(const TComponent& c, std::string_view property, const TPropValue&) override {
    if (property == "FSost") names.push_back(c.Name());
  }
};

class ChainTest : public ::testing::Test {
 protected:
  // A relay R1 at (100, 50) on a form in design mode or at run time.
  TRel* MakeRelay(bool designing) {
    form.SetDesigning(designing);
    auto* r = new TRel(&form);
    r->SetName("R1");
    r->SetParent(&form);
    r->SetBounds(100, 50, 120, 80);
    return r;
  }
  TKont* Find(const std::string& name) const { return form.FindComponentAs<TKont>(name); }
  int Contacts() const {
    int n = 0;
    for (int i = 0; i < form.ComponentCount(); ++i) n += dynamic_cast<TKont*>(form.Components(i)) != nullptr;
    return n;
  }
  // Contacts as a saved layout leaves them: linked by Next (or Next2) in the
  // given order, each naming the relay, the count stored.
  std::vector<TKont*> Layout(TRel* r, TTypeElement type, int count) {
    std::vector<TKont*> ks;
    for (int i = 1; i <= count; ++i) {
      auto* k = new TKont(&form);
      k->SetName(r->Name() + (type == teNeutral ? "_K" : "_PK") + std::to_string(i));
      k->SetParent(&form);
      k->SetBounds(300 + 150 * i, type == teNeutral ? 0 : 100, 140, 90);
      k->SetTypeEl(type);
      k->SetDegrees(type == teNeutral ? std::int8_t(NeutralTravel) : -std::int8_t(PolarTravel));
      k->SetFirst(r);
      if (!ks.empty()) (type == teNeutral ? ks.back()->SetNext(k) : ks.back()->SetNext2(k));
      ks.push_back(k);
    }
    if (type == teNeutral) {
      r->SetNext(ks.front());
      r->SetK_NeutralCount(std::uint8_t(count));
    } else {
      r->SetNext2(ks.front());
      r->SetK_PolarCount(std::uint8_t(count));
    }
    return ks;
  }

  TScheduler sched;
  TForm form{nullptr, &sched};
};

// ---- design mode ---------------------------------------------------------------

TEST_F(ChainTest, NeutralCountCreatesPlacesNamesAndLinksContactsAndRemovesThem) {
  TRel* r = MakeRelay(true);
  r->SetK_NeutralCount(2);
  TKont* k1 = Find("R1_K1");
  TKont* k2 = Find("R1_K2");
  ASSERT_NE(k1, nullptr);
  ASSERT_NE(k2, nullptr);
  EXPECT_EQ(k1->BoundsRect(), TRect::FromBounds(240, 50, 140, 90));
  EXPECT_EQ(k2->BoundsRect(), TRect::FromBounds(380, 50, 140, 90));
  for (TKont* k : {k1, k2}) {
    EXPECT_EQ(k->Owner(), &form);
    EXPECT_EQ(k->Parent(), &form);
    EXPECT_EQ(k->TypeEl(), teNeutral);
    EXPECT_EQ(k->Degrees(), 26);
    EXPECT_EQ(k->First(), r);
    EXPECT_EQ(k->Sost(), 2);
    EXPECT_TRUE(k->zt());
  }
  EXPECT_EQ(r->Next(), k1);
  EXPECT_EQ(k1->Next(), k2);
  EXPECT_EQ(k2->Next(), nullptr);
  EXPECT_EQ(r->NeutralContact(1), k1);
  EXPECT_EQ(r->NeutralContact(2), k2);

  r->SetK_NeutralCount(1);
  EXPECT_EQ(Find("R1_K2"), nullptr);
  EXPECT_EQ(Contacts(), 1);
  EXPECT_EQ(k1->Next(), nullptr);
  EXPECT_EQ(r->Next(), k1);

  r->SetK_NeutralCount(0);
  EXPECT_EQ(Contacts(), 0);
  EXPECT_EQ(r->Next(), nullptr);
  EXPECT_EQ(r->K_NeutralCount(), 0);
}

TEST_F(ChainTest, PolarCountCreatesContactsOneRowLower) {
  TRel* r = MakeRelay(true);
  r->SetK_PolarCount(1);
  TKont* pk1 = Find("R1_PK1");
  ASSERT_NE(pk1, nullptr);
  EXPECT_EQ(pk1->BoundsRect(), TRect::FromBounds(240, 140, 140, 90));
  EXPECT_EQ(pk1->TypeEl(), tePolar);
  EXPECT_EQ(pk1->Degrees(), -15);
  EXPECT_EQ(pk1->First(), r);
  EXPECT_EQ(r->Next2(), pk1);
  EXPECT_EQ(r->Next(), nullptr);

  r->SetK_PolarCount(3);
  TKont* pk3 = Find("R1_PK3");
  ASSERT_NE(pk3, nullptr);
  EXPECT_EQ(pk3->BoundsRect(), TRect::FromBounds(520, 140, 140, 90));
  EXPECT_EQ(pk1->Next2(), Find("R1_PK2"));
  EXPECT_EQ(Find("R1_PK2")->Next2(), pk3);
  EXPECT_EQ(pk3->Next2(), nullptr);
  EXPECT_EQ(pk1->Next(), nullptr);  // the neutral links stay untouched
}

TEST_F(ChainTest, CountAboveEightIsIgnored) {
  TRel* r = MakeRelay(true);
  r->SetK_NeutralCount(9);
  EXPECT_EQ(r->K_NeutralCount(), 0);
  EXPECT_EQ(Contacts(), 0);
  r->SetK_NeutralCount(8);
  EXPECT_EQ(Contacts(), 8);
  EXPECT_NE(Find("R1_K8"), nullptr);
  r->SetK_NeutralCount(9);
  EXPECT_EQ(r->K_NeutralCount(), 8);
  EXPECT_EQ(Contacts(), 8);
}

// Every write in design mode re-links the contacts the relay created, even
// one that changes no count.
TEST_F(ChainTest, RewritingTheSameCountRelinks) {
  TRel* r = MakeRelay(true);
  r->SetK_NeutralCount(3);
  TKont* k1 = Find("R1_K1");
  TKont* k3 = Find("R1_K3");
  k1->SetNext(nullptr);
  k3->SetNext(k1);
  r->SetK_NeutralCount(3);
  EXPECT_EQ(k1->Next(), Find("R1_K2"));
  EXPECT_EQ(k3->Next(), nullptr);
}

TEST_F(ChainTest, CountsOnlyStoreAtRunTimeAndWhileLoading) {
  TRel* r = MakeRelay(false);
  r->SetK_NeutralCount(3);
  r->SetK_PolarCount(2);
  EXPECT_EQ(r->K_NeutralCount(), 3);
  EXPECT_EQ(r->K_PolarCount(), 2);
  EXPECT_EQ(Contacts(), 0);
  EXPECT_EQ(r->Next(), nullptr);

  form.SetDesigning(true);
  form.BeginLoading();
  r->SetK_NeutralCount(5);
  EXPECT_EQ(r->K_NeutralCount(), 5);
  EXPECT_EQ(Contacts(), 0);
  form.EndLoading();
  EXPECT_EQ(Contacts(), 0);
}

// The designer deletes a contact the relay created; later the relay goes, or
// its count is lowered. Nothing may be freed twice (run under valgrind too).
TEST_F(ChainTest, ContactDeletedOnItsOwnIsNeitherFreedAgainNorReached) {
  TRel* r = MakeRelay(true);
  r->SetK_NeutralCount(3);
  r->SetK_PolarCount(2);
  delete Find("R1_K2");
  EXPECT_EQ(r->NeutralContact(2), nullptr);
  EXPECT_EQ(Find("R1_K1")->Next(), nullptr);  // the chain ends where the contact was
  delete Find("R1_PK1");
  EXPECT_EQ(r->Next2(), nullptr);
  EXPECT_EQ(Contacts(), 3);

  r->SetK_NeutralCount(1);  // frees index 3, skips the empty index 2
  EXPECT_EQ(Find("R1_K3"), nullptr);
  EXPECT_EQ(Contacts(), 2);
  r->SetK_NeutralCount(3);  // index 1 is kept; 2 and 3 are new
  EXPECT_EQ(Contacts(), 4);
  EXPECT_EQ(Find("R1_K1")->Next(), Find("R1_K2"));

  delete Find("R1_K1");
  EXPECT_EQ(r->Next(), nullptr);
  delete r;
  EXPECT_EQ(Contacts(), 0);
  EXPECT_EQ(form.ComponentCount(), 0);
}

TEST_F(ChainTest, FreeingARelayFreesTheContactsItCreatedOnly) {
  TRel* r = MakeRelay(true);
  r->SetK_NeutralCount(2);
  TKont* stranger = new TKont(&form);  // placed by hand, not created by the relay
  stranger->SetFirst(r);
  Find("R1_K2")->SetNext(stranger);
  delete r;
  EXPECT_EQ(Contacts(), 1);
  EXPECT_EQ(stranger->First(), nullptr);  // it does not keep a dangling relay
}

// ---- scale and pen width ---------------------------------------------------------

// A loaded layout: the relay at 40 %, its contacts saved at 37 %.
TEST_F(ChainTest, ScaleReachesEveryContactOnlyWhenItChanges) {
  form.BeginLoading();
  TRel* r = MakeRelay(false);
  r->SetSizeMulti(40);
  std::vector<TKont*> ks = Layout(r, teNeutral, 3);
  std::vector<TKont*> pks = Layout(r, tePolar, 2);
  for (TKont* k : ks) k->SetSizeMulti(37);
  for (TKont* k : pks) k->SetSizeMulti(37);
  form.EndLoading();
  for (TKont* k : ks) EXPECT_EQ(k->SizeMulti(), 37);

  int contactRedraws = 0;
  const TSubscription redrawn = form.Invalidated().Subscribe([&](const TRect& rect) {
    if (rect != r->BoundsRect()) ++contactRedraws;
  });
  r->SetSizeMulti(45);
  for (TKont* k : ks) EXPECT_EQ(k->SizeMulti(), 45);
  for (TKont* k : pks) EXPECT_EQ(k->SizeMulti(), 45);
  EXPECT_EQ(contactRedraws, 5);
  r->SetSizeMulti(45);
  r->SetSizeMulti(251);
  EXPECT_EQ(contactRedraws, 5);
}

TEST_F(ChainTest, PenWidthIsPassedOnEveryWriteEvenAnIgnoredOne) {
  TRel* r = MakeRelay(false);
  std::vector<TKont*> ks = Layout(r, teNeutral, 2);
  std::vector<TKont*> pks = Layout(r, tePolar, 1);
  r->SetPenWidth(3);
  for (TKont* k : {ks[0], ks[1], pks[0]}) EXPECT_EQ(k->PenWidth(), 3);
  ks[1]->SetPenWidth(1);
  int contactRedraws = 0;
  const TSubscription redrawn = form.Invalidated().Subscribe([&](const TRect& rect) {
    if (rect != r->BoundsRect()) ++contactRedraws;
  });
  r->SetPenWidth(9);
  EXPECT_EQ(r->PenWidth(), 3);
  EXPECT_EQ(ks[1]->PenWidth(), 3);
  EXPECT_EQ(contactRedraws, 3);
}

TEST_F(ChainTest, NewContactsKeepTheirOwnScaleUntilTheRelaysNextChange) {
  TRel* r = MakeRelay(true);
  r->SetSizeMulti(50);
  r->SetPenWidth(2);
  r->SetK_NeutralCount(1);
  TKont* k1 = Find("R1_K1");
  EXPECT_EQ(k1->SizeMulti(), 100);
  EXPECT_EQ(k1->PenWidth(), 1);
  r->SetSizeMulti(60);
  EXPECT_EQ(k1->SizeMulti(), 60);
  EXPECT_EQ(k1->PenWidth(), 1);
}

// ---- walking order -----------------------------------------------------------------

// The relay tells the contacts after the first in chain order, the first last.
TEST_F(ChainTest, StepsTellTheFirstContactLast) {
  ChangeOrder order;
  const TSubscription told = form.Changes().Subscribe(order);
  TRel* r = MakeRelay(false);
  Layout(r, teNeutral, 4);
  Layout(r, tePolar, 3);
  r->SetPolar(1);
  r->SetBsost(true);
  sched.AdvanceBy(53);
  EXPECT_EQ(order.names, (std::vector<std::string>{"R1_PK2", "R1_PK3", "R1_PK1"}));
  order.names.clear();
  sched.AdvanceBy(1);
  EXPECT_EQ(order.names, (std::vector<std::string>{"R1_K2", "R1_K3", "R1_K4", "R1_K1"}));
}

// A count of 0 with a chain in place: a step reaches the contacts after the
// first, never the first.
TEST_F(ChainTest, StepsSkipTheFirstContactWhileTheCountIsZero) {
  ChangeOrder order;
  const TSubscription told = form.Changes().Subscribe(order);
  TRel* r = MakeRelay(false);
  std::vector<TKont*> ks = Layout(r, teNeutral, 3);
  r->SetK_NeutralCount(0);
  r->SetBsost(true);
  sched.AdvanceBy(13 * 54);
  EXPECT_EQ(order.names, (std::vector<std::string>{"R1_K2", "R1_K3", "R1_K2", "R1_K3"}));
  EXPECT_EQ(ks[0]->Degrees(), 26);
  EXPECT_TRUE(ks[0]->zt());
}

}  // namespace
