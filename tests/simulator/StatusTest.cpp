// The status sentence tells the truth at every moment, between passes too:
// each thing it claims (a lamp lit or dark, a throw under way or withdrawn,
// the point at rest with control, the reasons a throw is refused) is checked
// against the window, by the logic written out here, at every change the
// window makes and after every step of every scenario script, of a long
// random walk of operator actions and of the cases that used to lie.
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "CircuitFixture.h"
#include "TCircuitExplainer.h"
#include "TCircuitStatus.h"
#include "PlayScript.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"

using namespace karvelin;
using namespace karvelin::test;

namespace {

namespace fs = std::filesystem;

bool Says(const std::string& status, const char* words) { return status.find(words) != std::string::npos; }

// What in `status` is not so in the window; empty when every claim holds.
std::string Untruths(const TForm1& f, const std::string& status) {
  const TCircuit& c = f.Circuit();
  const bool plus = f.PU1_K1->zf() || f.PU2_K1->zf() || f.sk_p->Checked();
  const bool minus = f.MU_K1->zf() || f.MU2_K1->zf() || f.sk_m->Checked();
  const bool sections = f.SP_K1->zf() && f.SP2_K1->zf();
  const bool allowed = (sections || f.chb_VK->Checked()) && f.Z1_K1->zf() && f.z2_K1->zf();
  const bool green = f.L_G->FrameIndex() != 0, yellow = f.L_Y->FrameIndex() != 0, red = f.L_R->FrameIndex() != 0;
  const bool startFed = f.NPS->Bsost();
  // НПС's circuit closed since the last pass: it picks up at the next,
  // unless it is faulty.
  const bool startPending =
      c.NetworkClosed(c.FeedNetwork(c.FeedIndex("NPS"))) && c.Fault("NPS") == TFaultKind::None;
  std::string out;
  const auto check = [&](bool claimed, bool so, const char* what) {
    if (claimed && !so) out += std::string(what) + "; ";
  };
  check(Says(status, "the red lamp is lit"), red, "red claimed lit");
  check(Says(status, "the green lamp is lit"), green, "green claimed lit");
  check(Says(status, "the yellow lamp is lit"), yellow, "yellow claimed lit");
  check(Says(status, "no lamp is lit"), !green && !yellow && !red, "no lamp claimed lit");
  check(Says(status, "At rest in plus with control"), f.PK->Bsost() && green && !startFed && !startPending,
        "rest in plus claimed");
  check(Says(status, "At rest in minus with control"), f.MK->Bsost() && yellow && !startFed && !startPending,
        "rest in minus claimed");
  check(Says(status, "under way"), startFed || startPending || f.Dvigatel->Bsost(), "a throw claimed under way");
  check(Says(status, "was withdrawn"), startFed && !(allowed && (plus || minus)), "a throw claimed withdrawn");
  check(Says(status, "Throw to plus refused"), plus && !allowed, "plus claimed refused");
  check(Says(status, "Throw to minus refused"), minus && !plus && !allowed, "minus claimed refused");
  if (Says(status, "refused: ")) {
    // The reasons: the sections (unless the button stands in for them),
    // then the locking relays, each that is not as a throw needs it.
    std::string reasons;
    const auto reason = [&](bool ok, const char* meaning) {
      if (ok) return;
      if (!reasons.empty()) reasons += ", ";
      reasons += meaning;
    };
    if (!f.chb_VK->Checked()) {
      reason(f.SP_K1->zf(), "section 8-22СП occupied");
      reason(f.SP2_K1->zf(), "section 24СП occupied");
    }
    reason(f.Z1_K1->zf(), "the first З down: the point is locked");
    reason(f.z2_K1->zf(), "the second З down: the point is locked");
    check(!Says(status, ("refused: " + reasons + ". ").c_str()), false, "other reasons given");
  }
  return out.empty() ? out : out + "status \"" + status + "\"";
}

// Checks the sentence at every change the window makes.
class TTruth : public TChangeObserver {
 public:
  explicit TTruth(const TForm1& form) : FForm(form) {}
  void Changed(const TComponent&, std::string_view, const TPropValue&) override { Check(); }
  void Check() {
    ++Checks;
    const TCircuitExplainer words(FForm.Circuit());
    const std::string u = Untruths(FForm, Rules ? words.Status(*Rules) : words.Status());
    if (!u.empty() && ++Lies <= 5 && !LiesExpected) ADD_FAILURE() << Where << " at " << Time() << " ms: " << u;
  }
  std::int64_t Time() const { return FForm.Scheduler() ? FForm.Scheduler()->Now() : -1; }
  std::string Where;
  int Checks = 0, Lies = 0;
  const TCircuitStatus* Rules = nullptr;  // the sentence from other rules than the circuit's own
  bool LiesExpected = false;

 private:
  const TForm1& FForm;
};

// Runs a script with the sentence checked at every change and after every step.
TTruth& Play(TScenarioRunner& runner, TTruth& truth, const std::string& text) {
  TScenarioHooks hooks;
  hooks.Observers.push_back(&truth);
  hooks.AfterStep = [&truth](const TScenarioStep&) {
    truth.Check();
    return true;
  };
  PlayScript(runner, text, hooks);
  return truth;
}

TEST(Status, TellsTheTruthThroughEveryScenarioScript) {
  int scripts = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(KARVELIN_SCENARIOS)) {
    if (e.path().extension() != ".txt") continue;
    std::ifstream f(e.path());
    std::stringstream text;
    text << f.rdbuf();
    TScenarioRunner runner(THeadlessResources::Blank(), {});
    TScenarioScript script;
    if (!script.Parse(text.str(), runner.Catalog())) continue;  // the scripts meant to be refused
    TTruth truth(runner.Form());
    truth.Where = e.path().filename().string();
    Play(runner, truth, text.str());
    EXPECT_EQ(truth.Lies, 0) << truth.Where;
    ++scripts;
  }
  EXPECT_GT(scripts, 5);
}

// The moments the sentence used to get wrong: a lamp claimed that was not
// lit, a throw claimed withdrawn just as ППС was to pick up, a command that
// НПС cannot carry out passed over in silence, ППС claimed turning for good
// once the side it turned onto was cut off.
TEST(Status, TellsTheTruthWhereItUsedTo) {
  const std::string free = "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\n";
  const struct {
    const char* Name;
    std::string Script;
    const char* Final;  // what the last status says, in part
  } cases[] = {
      {"БДР out before the red lamp lights", "wait 1800\nset chb_bdr off\n", "БДР out of service"},
      {"green still lit as control goes",
       "wait 3607\nset chb_z off\nselect rg_sk 2\nwait 100\nspeed 12\nwait 53\n", ""},
      {"ППС about to pick up", free + "select rg_sk 2\nwait 750\n", "under way"},
      {"НПС with an open coil", free + "fault NPS coil-open\nselect rg_sk 2\nwait 3000\n", "НПС does not pick up"},
      {"НПС stuck", free + "fault NPS stuck\nselect rg_sk 2\nwait 3000\n", "НПС does not pick up"},
      // ППС's contact turned, but the side it closed is cut off with НПС's 21-22.
      {"ППС turned onto a dead side", free + "fault NPS_K3 front-open\nselect rg_sk 2\nwait 2000\n",
       "yet the motors do not start"},
  };
  for (const auto& c : cases) {
    TScenarioRunner runner(THeadlessResources::Blank(), {});
    TTruth truth(runner.Form());
    truth.Where = c.Name;
    Play(runner, truth, c.Script);
    EXPECT_EQ(truth.Lies, 0) << c.Name;
    EXPECT_TRUE(Says(TCircuitExplainer(runner.Form().Circuit()).Status(), c.Final)) << c.Name;
  }
}

// The sentence is made from the status table's rows: a row changed by
// mistake makes it lie, and the truth above sees it.
TEST(Status, ARowChangedByMistakeMakesItLie) {
  const std::string free = "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\n";
  const auto when = [](std::vector<TStatusRow>& rows, std::string_view was, const char* is) {
    for (TStatusRow& r : rows)
      if (r.When && r.When == was) r.When = is;
  };
  const struct {
    const char* Name;
    std::function<void(std::vector<TStatusRow>&)> Change;
    std::string Script;
  } cases[] = {
      {"the stage before ППС picks up left out",
       [&](auto& rows) {
         when(rows, "fed:NPS & !fed:PPS & !fed:R & (closes:PPS | moving:NPS_K1 front | moving:NPS_K2 front)",
              "fed:NPS & fed:PPS & !fed:PPS");
       },
       free + "select rg_sk 2\nwait 750\n"},
      {"the refusal's sides swapped",
       [](auto& rows) {
         for (TStatusRow& r : rows)
           if (r.Part == TStatusPart::Refusal) r.Minus = "[PlusCommand]";
       },
       "select rg_sk 2\nwait 1000\n"},
      {"control in plus without the green lamp", [&](auto& rows) { when(rows, "fed:PK & fed:L_G", "fed:PK"); },
       free + "select rg_sk 2\nwait 10000\nselect rg_sk 0\nwait 10000\n"},
  };
  for (const auto& c : cases) {
    std::vector<TStatusRow> rows(TStatusTable::Rows().begin(), TStatusTable::Rows().end());
    c.Change(rows);
    TScenarioRunner runner(THeadlessResources::Blank(), {});
    const TCircuitStatus changed(runner.Form().Circuit(), rows);
    TTruth truth(runner.Form());
    truth.Where = c.Name;
    truth.Rules = &changed;
    truth.LiesExpected = true;
    Play(runner, truth, c.Script);
    EXPECT_GT(truth.Lies, 0) << c.Name;
  }
}

class StatusWalk : public CircuitTest {};

// Operator actions at random; the sentence is checked at every change and
// after every action.
TEST_F(StatusWalk, TellsTheTruthAtEveryChange) {
  TTruth truth(Form);
  truth.Where = "random walk";
  Logged.Reset();
  TSubscription told = Form.Changes().Subscribe(truth);
  RandomWalk(20261217, 3000, [&truth] {
    truth.Check();
    return truth.Lies == 0;
  });
  told.Reset();
  Logged = Form.Changes().Subscribe(Log);
  EXPECT_EQ(truth.Lies, 0);
  EXPECT_GT(truth.Checks, 10000);
}

}  // namespace
