// The circuit's description is the whole of what a pass reads, and reads as
// the circuit's logic says: every network the pass evaluates is checked
// against the logic written out by hand, at the moment the pass evaluates
// it, over every scenario script and a long random walk of operator actions;
// and the questions the aids ask of the description answer as the elements
// show.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "CircuitFixture.h"
#include "TCircuitProbe.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"

using namespace karvelin;
using namespace karvelin::test;

namespace {

namespace fs = std::filesystem;

// The circuit's logic written out by hand, for one row of the pass, read from
// the window as it stands. The conditions are those formed at the start of
// the pass.
struct TReference {
  // These four results outlive the call that forms them: the command rows store them, and
  // StartCondition, NPS and PPS read them later. The reference therefore agrees only if the pass
  // evaluates the command rows first; otherwise those rows would be judged on values left from the
  // pass before.
  bool Minus = false, Plus = false, Allowed = false, Needed = false, Start = false;

  bool Row(const TForm1& f, std::string_view row) {
    if (row == "MinusCommand") return Minus = f.MU_K1->zf() || f.MU2_K1->zf() || f.sk_m->Checked();
    if (row == "PlusCommand") return Plus = f.PU1_K1->zf() || f.PU2_K1->zf() || f.sk_p->Checked();
    if (row == "ThrowAllowed")
      return Allowed = ((f.SP_K1->zf() && f.SP2_K1->zf()) || f.chb_VK->Checked()) && f.Z1_K1->zf() &&
                       f.z2_K1->zf();
    // Each command counts only with its own side of PPS_PK1: minus with zt(), plus with zf(). With
    // Minus alone true and zt() false, Needed is false, and so StartCondition is false too.
    if (row == "ThrowNeeded") return Needed = (Minus && f.PPS_PK1->zt()) || (Plus && f.PPS_PK1->zf());
    if (row == "StartCondition") return Start = Allowed && (Plus || Minus) && Needed;
    // Start only picks the relay up. Once the motor runs or conder is enabled, either of them
    // keeps this row closed even after the command or the permission has gone.
    if (row == "NPS") return Start || f.Dvigatel->Bsost() || f.conder->Enabled();
    if (row == "PPS") return Allowed && (Plus || Minus) && f.NPS_K1->zf() && f.NPS_K2->zf();
    // The subtraction turns a polarity into the contact state that matches it: Polar() of 1 asks
    // for Sost() 1, and 0 asks for 2. A state of 0 matches neither.
    if (row == "R") return f.NPS_K2->zf() && f.PPS_PK2->Sost() == 2 - f.PPS->Polar();
    // The motor is fed only while its polarity differs from Р's. With R at 1, R_PK1 at 1 and
    // Dvigatel at 0 the row is closed; when Dvigatel becomes 1 it opens, which ends the throw.
    if (row == "Dvigatel")
      return f.NPS_K2->zf() && f.PPS_PK2->Sost() != 0 && f.R_PK1->Sost() != 0 &&
             f.Dvigatel->Polar() != f.R->Polar() && f.R_PK1->Sost() == 2 - f.R->Polar();
    // Both machines' contacts must agree with each other and with the first motor's polarity, so
    // one machine left behind keeps the row open.
    if (row == "OK")
      return f.NPS_K4->zt() && !f.Dvigatel->Bsost() && f.R_PK1->Sost() != 0 &&
             f.Dvigatel_PK1->Sost() == 2 - f.Dvigatel->Polar() && f.Dvig2_PK1->Sost() == f.Dvigatel_PK1->Sost() &&
             f.chb_bdr->Checked();
    // PK and MK want opposite sides of the same two polar contacts. If PPS_PK4 and OK_PK1
    // disagree, neither row closes and there is no control.
    if (row == "PK") return f.PPS_PK4->zt() && f.OK_PK1->zt() && f.OK_K1->zf();
    if (row == "MK") return f.PPS_PK4->zf() && f.OK_PK1->zf() && f.OK_K1->zf();
    if (row == "VZ") return f.PK_K2->zf() || f.MK_K1->zf();
    if (row == "PK2") return f.PK_K1->zf();
    if (row == "MK2") return f.MK_K1->zf();
    if (row == "VZ2") return f.PK2_K1->zf() || f.MK2_K2->zf();
    if (row == "L_G") return f.PK2_K2->zf();
    // PK2_K2 decides first: yellow and red both need its zt(), while green needs its zf() alone,
    // so MK2_K1 matters only when green is off.
    if (row == "L_Y") return f.MK2_K1->zf() && f.PK2_K2->zt();
    if (row == "L_R") return f.MK2_K1->zt() && f.PK2_K2->zt();
    if (row == "Timer_DV") return f.Dvigatel->Bsost();
    // A row unknown to the reference fails the test by itself, so a row newly added to the pass
    // cannot go unchecked.
    ADD_FAILURE() << "the pass evaluates " << row << ", which the logic does not govern";
    return false;
  }
};

// Sees every pass of one window: checks each row against the reference and
// keeps every term read.
class TWatch : public TCircuitProbe {
 public:
  // The form is kept by reference and must outlive the watch.
  explicit TWatch(const TForm1& form) : FForm(form) {}
  void TermRead(int term) override { Read.insert(term); }
  void RowEvaluated(int row, bool closed) override {
    const std::string name = FForm.Circuit().Rows()[std::size_t(row)].Element;
    Rows.insert(name);
    // The reference stands on the left of the && so that it runs for every row, since the command
    // rows must store their results even when they agree. Mismatches counts them all, but only the
    // first five are reported.
    if (FRef.Row(FForm, name) != closed && ++Mismatches <= 5)
      ADD_FAILURE() << Where << ": " << name << " evaluated " << (closed ? "closed" : "open")
                    << ", the logic says otherwise";
  }
  std::set<int> Read;
  std::set<std::string> Rows;
  int Mismatches = 0;
  std::string Where;

 private:
  const TForm1& FForm;
  TReference FRef;
};

// The terms of the networks the pass evaluates.
std::set<int> GovernedTerms(const TCircuit& c) {
  std::set<int> terms;
  for (std::size_t r = 0; r < c.Rows().size(); ++r) {
    // Rows without a command are not evaluated by the pass, so their terms must not count as
    // governed.
    if (c.Rows()[r].Command == TCircuitCommand::None) continue;
    for (const TCircuitNode& n : c.RowNetwork(int(r)))
      if (n.Kind == TCircuitNode::Term) terms.insert(n.Index);
  }
  return terms;
}

// Checks both directions: nothing read outside the networks, and no governed term or row left out.
// The second half needs a run varied enough to reach everything, so it is applied to the random
// walk and not to a single script.
void ExpectReadsAreTheDescription(const TCircuit& c, const TWatch& watch) {
  const std::set<int> governed = GovernedTerms(c);
  for (int t : watch.Read) EXPECT_TRUE(governed.count(t)) << "the pass read " << c.TermKey(t) << " outside its networks";
  for (int t : governed) EXPECT_TRUE(watch.Read.count(t)) << c.TermKey(t) << " was never read";
  for (std::size_t r = 0; r < c.Rows().size(); ++r) {
    if (c.Rows()[r].Command != TCircuitCommand::None) {
      EXPECT_TRUE(watch.Rows.count(c.Rows()[r].Element)) << c.Rows()[r].Element << " was never evaluated";
    }
  }
}

TEST(Description, IsWhatEveryScenarioScriptReads) {
  std::set<int> read;
  std::set<std::string> rows;
  int scripts = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(KARVELIN_SCENARIOS)) {
    if (e.path().extension() != ".txt") continue;
    std::ifstream f(e.path());
    std::stringstream text;
    text << f.rdbuf();
    TScenarioRunner runner(THeadlessResources::Blank(), {});
    TScenarioScript script;
    if (!script.Parse(text.str(), runner.Catalog())) continue;  // the scripts meant to be refused
    // The logic written out here is the circuit's without faults.
    if (text.str().find("fault ") != std::string::npos) continue;
    TWatch watch(runner.Form());
    watch.Where = e.path().filename().string();
    runner.Form().Circuit().SetProbe(&watch);
    std::ostringstream log;
    runner.Run(script, log);
    // The watch is declared after the runner and so destroyed before it; detaching here keeps the
    // circuit from holding a pointer to a dead probe.
    runner.Form().Circuit().SetProbe(nullptr);
    EXPECT_EQ(watch.Mismatches, 0) << watch.Where;
    read.insert(watch.Read.begin(), watch.Read.end());
    rows.insert(watch.Rows.begin(), watch.Rows.end());
    ++scripts;
  }
  // Skipped scripts are not failures, so without this floor of six the test could pass having
  // checked nothing.
  EXPECT_GT(scripts, 5);
  // Every read is a term of a network; the scripts read nothing outside.
  TScenarioRunner any(THeadlessResources::Blank(), {});
  // The indexes in read were gathered from other forms; comparing them here relies on every form
  // numbering its terms alike.
  const std::set<int> governed = GovernedTerms(any.Form().Circuit());
  for (int t : read) EXPECT_TRUE(governed.count(t));
}

class DescriptionWalk : public CircuitTest {};

// Operator actions at random.
TEST_F(DescriptionWalk, EveryPassReadsItsNetworksAsTheLogicSays) {
  TWatch watch(Form);
  watch.Where = "random walk";
  Form.Circuit().SetProbe(&watch);
  RandomWalk(20261216, 3000, [&watch] { return watch.Mismatches == 0; });
  Form.Circuit().SetProbe(nullptr);
  EXPECT_EQ(watch.Mismatches, 0);
  ExpectReadsAreTheDescription(Form.Circuit(), watch);
}

class Queries : public CircuitTest {};

TEST_F(Queries, EveryRelayMotorAndLampIsExplainableAndNothingElse) {
  const TCircuit& c = Form.Circuit();
  std::set<std::string> expected;
  for (TRel* r : Form.Relays()) expected.insert(r->Name());
  for (const char* lamp : {"L_G", "L_Y", "L_R"}) expected.insert(lamp);
  std::set<std::string> feeds;
  for (int f = 0; f < c.FeedCount(); ++f) {
    feeds.insert(c.FeedElement(f));
    // The round trip also rules out two feeds with one name, which the set of names would hide:
    // the name can lead back to only one index.
    EXPECT_EQ(c.FeedIndex(c.FeedElement(f)), f);
    EXPECT_TRUE(c.FeedRole(f) && *c.FeedRole(f)) << c.FeedElement(f);
    EXPECT_FALSE(c.FeedNetwork(f).empty()) << c.FeedElement(f);
  }
  EXPECT_EQ(feeds, expected);
  for (const char* other : {"SP_K1", "chb_SP", "conder", "MinusCommand", "Timer_DV", "", "nps"})
    EXPECT_EQ(c.FeedIndex(other), -1) << other;
}

TEST_F(Queries, EveryContactHasBothSidesWithTheirMeanings) {
  const TCircuit& c = Form.Circuit();
  for (TKont* k : Form.Contacts())
    for (const char* side : {" front", " back"}) {
      const int t = c.TermIndex(k->Name() + side);
      // Fatal, because a term of -1 would be passed on to the lookups below.
      ASSERT_GE(t, 0) << k->Name() << side;
      EXPECT_EQ(c.TermElement(t), k->Name());
      EXPECT_EQ(c.Rows()[std::size_t(c.TermRow(t))].Element, k->First()->Name());
      EXPECT_TRUE(c.TermMeaning(t, true) && c.TermMeaning(t, false)) << c.TermKey(t);
      EXPECT_STRNE(c.TermMeaning(t, true), c.TermMeaning(t, false)) << c.TermKey(t);
    }
  for (const char* key : {"sk_p", "sk_m", "chb_VK", "chb_bdr", "conder", "Dvigatel running", "Dvig2 stopped",
                          "PPS minus", "R plus"})
    EXPECT_GE(c.TermIndex(key), 0) << key;
  // A contact is no term without its side, and an operator's control has no sides.
  for (const char* key : {"SP_K1", "SP_K1 side", "NPS running", "sk_p front", "MinusCommand", ""})
    EXPECT_EQ(c.TermIndex(key), -1) << key;
}

// The answers follow the elements through a throw to minus.
TEST_F(Queries, TermsAndFeedsReadAsTheElementsShow) {
  const TCircuit& c = Form.Circuit();
  auto closed = [&](const char* key) { return c.TermClosed(c.TermIndex(key)); };
  // Here fed asks about the element itself, while network asks whether its circuit is closed at
  // this moment.
  auto fed = [&](const char* element) { return c.Fed(c.FeedIndex(element)); };
  auto network = [&](const char* element) { return c.NetworkClosed(c.FeedNetwork(c.FeedIndex(element))); };
  EXPECT_FALSE(closed("SP_K1 front"));
  EXPECT_TRUE(closed("SP_K1 back"));
  RestInPlus();
  EXPECT_TRUE(closed("SP_K1 front"));
  EXPECT_TRUE(closed("PPS_PK1 back")) << "ППС rests at plus";
  EXPECT_TRUE(closed("chb_bdr"));
  EXPECT_TRUE(fed("OK") && fed("PK") && fed("L_G"));
  EXPECT_FALSE(fed("NPS") || fed("Dvigatel") || fed("Dvig2") || fed("L_R"));
  EXPECT_FALSE(network("NPS"));
  // No Wait follows, so the checks below see the contacts as they stand right after the command.
  Form.rg_sk->SetItemIndex(2);
  EXPECT_TRUE(closed("sk_m"));
  EXPECT_TRUE(network("NPS")) << "the minus command closes НПС's circuit at once";
  Wait(3000);
  ASSERT_TRUE(Form.Dvigatel->Bsost());
  EXPECT_TRUE(fed("Dvigatel") && fed("Dvig2") && closed("Dvigatel running") && closed("Dvig2 running"));
  EXPECT_TRUE(closed("R minus"));
  // ОК's circuit requires the first motor stopped, and it was just asserted to be running.
  EXPECT_FALSE(network("OK"));
  // Accepts a contact in mid-swing or one already off its back side; only one still resting at the
  // back fails.
  EXPECT_TRUE(c.TermMoving(c.TermIndex("Dvigatel_PK1 front")) || !closed("Dvigatel_PK1 back"));
  Wait(8000);
  EXPECT_EQ(Lamps(), Yellow());
  EXPECT_TRUE(fed("MK") && fed("L_Y") && !fed("Dvig2")) << "the second motor runs only with the first";
  EXPECT_TRUE(closed("Dvigatel_PK1 front")) << "the first machine's contact at minus";
  EXPECT_TRUE(network("OK"));
}

TEST_F(Queries, AFeedsTermsTakeInItsConditions) {
  const TCircuit& c = Form.Circuit();
  std::vector<std::string> keys;
  // The command and permission rows appear as the contacts behind them. ThrowNeeded uses both
  // commands again, yet sk_p and sk_m are expected once each, and comparing vectors fixes the
  // order as well.
  for (int t : c.FeedTerms(c.FeedIndex("NPS"))) keys.push_back(c.TermKey(t));
  const std::vector<std::string> expected = {
      "SP_K1 front", "SP2_K1 front", "chb_VK",       "Z1_K1 front", "z2_K1 front",      "PU1_K1 front",
      "PU2_K1 front", "sk_p",        "MU_K1 front", "MU2_K1 front", "sk_m",            "PPS_PK1 back",
      "PPS_PK1 front", "Dvigatel running", "conder"};
  EXPECT_EQ(keys, expected);
}

}  // namespace
