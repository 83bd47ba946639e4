// The sheet's netlist as the program has it built in: it reads, it is sound,
// every element the window draws has its branches, and malformed texts are
// refused with the line that is wrong.
#include <gtest/gtest.h>

#include <string>

#include "CircuitFixture.h"
#include "KarvelinAssets.h"
#include "TCircuitTable.h"
#include "TNetlist.h"
#include "TNetlistCompanions.h"
#include "TNetlistCuts.h"

namespace karvelin::test {
namespace {

TNetlist BuiltIn() {
  TNetlist n;
  std::string error;
  EXPECT_TRUE(n.Parse(assets::CircuitNetlist(), error)) << error;
  return n;
}

bool HasBranch(const TNetlist& n, const std::string& element) {
  for (const TNetBranch& b : n.Branches())
    if (b.Element == element || b.Attribute("drawn") == element) return true;
  return false;
}

TEST(NetlistTest, TheBuiltInNetlistIsSound) {
  const TNetlist n = BuiltIn();
  EXPECT_EQ(n.Problems(), std::vector<std::string>{});
  EXPECT_GT(n.Wires().size(), 100u);
  ASSERT_EQ(n.Supplies().size(), 4u);
  EXPECT_EQ(n.Nodes()[std::size_t(n.Supplies()[0].Plus)].Name, "П");
  EXPECT_EQ(n.Supplies()[0].Volts, 24.0);
  // the drawn values of the resistors
  for (const auto& [element, ohms] : {std::pair{"R_hold", 100.0}, {"R_suppr", 1000.0}, {"R_line", 18000.0}}) {
    const std::vector<int> b = n.BranchesOf(element);
    ASSERT_EQ(b.size(), 1u) << element;
    EXPECT_EQ(n.Branches()[std::size_t(b[0])].Ohms(), ohms) << element;
  }
  // a segment by its end nodes, either way round
  const int w = n.WireIndex("М-SP_K1.12");
  ASSERT_GE(w, 0);
  EXPECT_EQ(n.WireIndex("SP_K1.12-М"), w);
  EXPECT_EQ(n.WireName(w), "М-SP_K1.12");
  EXPECT_EQ(n.WireIndex("М-NPS.1"), -1);
}

class NetlistOfTheWindow : public CircuitTest {};

TEST_F(NetlistOfTheWindow, EveryDrawnElementHasItsBranches) {
  const TNetlist n = BuiltIn();
  for (TKont* k : Form.Contacts()) {
    if (k->Visible()) {
      EXPECT_TRUE(HasBranch(n, k->Name())) << k->Name();
    }
  }
  for (TRel* r : Form.Relays())
    EXPECT_TRUE(HasBranch(n, r->Name()) || !r->Visible()) << r->Name();
  for (TImage* i : Form.Indicators()) EXPECT_TRUE(HasBranch(n, i->Name())) << i->Name();
  for (const char* e : {"Dvigatel", "Dvig2", "L_G", "L_Y", "L_R", "sk_p", "sk_m", "chb_VK", "chb_bdr"})
    EXPECT_TRUE(HasBranch(n, e)) << e;
}

// A person is shown the sheet's names: every relay, motor and lamp the
// circuit has carries one, words and all ("СП 8-22СП").
TEST(NetlistTest, EveryRelayMotorAndLampHasItsDesignation) {
  const TNetlist n = BuiltIn();
  for (const TCircuitRow& row : TCircuitTable::Rows()) {
    if (row.Kind != TCircuitKind::Relay && row.Kind != TCircuitKind::PolarRelay && row.Kind != TCircuitKind::Motor &&
        row.Kind != TCircuitKind::Lamp)
      continue;
    EXPECT_FALSE(n.Designation(row.Element).empty()) << row.Element;
  }
  EXPECT_EQ(n.Designation("SP"), "СП 8-22СП");
  EXPECT_EQ(n.Designation("chb_SP"), "");
}

TEST(NetlistTest, MalformedTextsAreRefused) {
  const std::string nodes = "node A 0,0\nnode B 1,0\n";
  const struct {
    const char* Text;
    const char* Error;
  } cases[] = {
      {"node A 0,0\nnode A 1,1\n", "line 2: the node A twice"},
      {"node A-B 0,0\n", "line 1: a node needs a name"},
      {"node A x,0\n", "line 1: 'x' is not a number"},
      {"node A 0;0\n", "line 1: '0;0' is not X,Y"},
      {"wire A B 0,0 1,0\n", "line 1: no node A"},
      {"branch spring K A B\n", "line 3: no branch kind 'spring'"},
      {"branch coil K A B ohms=many\n", "line 3: 'many' is not a number"},
      {"branch coil K A B ohms\n", "line 3: 'ohms' is not KEY=VALUE"},
      {"supply S A B 24 volts\n", "line 3: supply NAME PLUS MINUS VOLTS dc|ac"},
      {"alias C D\n", "line 3: no node D"},
      {"wire A B 0,0\n", "line 3: wire A B X,Y X,Y..."},
      {"resistor R A B\n", "line 3: unknown line 'resistor'"},
      {"designation NPS\n", "line 1: designation ELEMENT TEXT"},
      {"designation NPS НПС\ndesignation NPS ППС\n", "line 2: two designations of NPS"},
  };
  for (const auto& c : cases) {
    const bool needsNodes = std::string(c.Error).starts_with("line 3");
    TNetlist n;
    std::string error;
    EXPECT_FALSE(n.Parse((needsNodes ? nodes : std::string()) + c.Text, error)) << c.Text;
    EXPECT_TRUE(error.starts_with(c.Error)) << c.Text << " -> " << error;
    EXPECT_TRUE(n.Nodes().empty()) << c.Text;
  }
}

// A supply feeding coil X through K1 and K2 in parallel, and a lamp L on a
// stub that leads nowhere:
//
//   P --w1-- a =K1= b --w2-- c =X= d --w3-- M
//            |      |        |
//            w4     w5       w6
//            |      |        |
//            e =K2= f        g =L= h
TEST(NetlistCuts, ABreakCutsOffWhatNoLongerLiesOnASupplysPath) {
  TNetlist n;
  std::string error;
  ASSERT_TRUE(n.Parse("supply s P M 24 dc\n"
                      "node P 0,0\nnode a 1,0\nnode b 2,0\nnode c 3,0\nnode d 4,0\nnode M 5,0\n"
                      "node e 1,1\nnode f 2,1\nnode g 3,1\nnode h 4,1\n"
                      "wire P a 0,0 1,0\nwire b c 2,0 3,0\nwire d M 4,0 5,0\n"
                      "wire a e 1,0 1,1\nwire b f 2,0 2,1\nwire c g 3,0 3,1\n"
                      "branch front K1 a b contact=neutral\nbranch front K2 e f contact=neutral\n"
                      "branch coil X c d ohms=100\nbranch lamp L g h ohms=100\n",
                      error))
      << error;
  const TNetlistCuts cuts(n);
  const auto names = [&](const std::vector<int>& wires) {
    std::string out;
    for (int b : cuts.Cut(wires)) out += n.Branches()[std::size_t(b)].Element + ' ';
    return out;
  };
  const auto wire = [&](const char* name) { return n.WireIndex(name); };
  struct Case {
    const char* What;
    std::vector<int> Wires;
    const char* Cut;
  };
  const Case cases[] = {
      {"the series way", {wire("b-c")}, "K1 K2 X "},
      {"one of two parallel ways", {wire("a-e")}, "K2 "},
      {"both parallel ways' wires", {wire("a-e"), wire("b-f")}, "K2 "},
      {"the stub to a lamp on no path", {wire("c-g")}, ""},
      {"a loose terminal", cuts.WiresAt(n.NodeIndex("P")), "K1 K2 X "},
      {"nothing", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(names(c.Wires), c.Cut) << c.What;
}

// Sides that carry current only together: A_K1 in series with B's pole
// changer (B_PK1, B_PK2 crosswise on x and y, the coil X between them, a
// resistor giving x another way to M), C_K1 after it; D's pole changer on
// the poles of a second supply; E_K1 wired off the sheet; F_K1 the whole
// way of the coil Y between P and M.
TEST(NetlistCompanions, ASideHeldOpenTakesItsCompanionsWithIt) {
  TNetlist n;
  std::string error;
  ASSERT_TRUE(n.Parse("supply s P M 24 dc\nsupply t Q N 160 dc\n"
                      "node P 0,0\nnode M 9,0\nnode Q 0,5\nnode N 9,5\n"
                      "node a2 1,0\nnode b1 2,0\nnode x 3,0\nnode y 3,1\nnode b2 4,0\nnode c2 5,0\n"
                      "node u 1,5\nnode v 2,5\nnode w 3,5\nnode e2 1,2\nnode e3 1,3\nnode f2 1,4\n"
                      "wire a2 b1 1,0 2,0\nwire b2 c2 4,0 5,0\nwire e2 e3 1,2 1,3\n"
                      "branch front A_K1 P a2 contact=neutral\n"
                      "branch front B_PK1 b1 x contact=polar\nbranch back B_PK1 b1 y contact=polar\n"
                      "branch front B_PK2 b2 y contact=polar\nbranch back B_PK2 b2 x contact=polar\n"
                      "branch front C_K1 b2 M contact=neutral\n"
                      "branch coil X x y ohms=100\nbranch resistor R x M ohms=100\n"
                      "branch front D_PK1 Q u contact=polar\nbranch back D_PK1 Q v contact=polar\n"
                      "branch front D_PK2 N v contact=polar\nbranch back D_PK2 N w contact=polar\n"
                      "branch lamp L u w ohms=100\nbranch lamp L2 v w ohms=100\n"
                      "branch front E_K1 P e2 contact=neutral\n"
                      "branch front F_K1 P f2 contact=neutral\nbranch coil Y f2 M ohms=100\n",
                      error))
      << error;
  const TNetlistCompanions companions(n, [](std::string_view contact) {
    return contact.empty() ? -1 : int(contact.front());  // a relay per letter
  });
  const auto side = [&](const char* element, bool front) {
    for (const int b : n.BranchesOf(element))
      if ((n.Branches()[std::size_t(b)].Kind == TNetBranchKind::Front) == front) return b;
    return -1;
  };
  const auto dead = [&](const char* element, bool front) {
    std::string out;
    for (const int b : companions.Dead({side(element, front)}))
      out += n.Branches()[std::size_t(b)].Element +
             (n.Branches()[std::size_t(b)].Kind == TNetBranchKind::Front ? " front " : " back ");
    return out;
  };
  EXPECT_EQ(dead("A_K1", true), "B_PK1 front B_PK1 back B_PK2 front B_PK2 back C_K1 front ")
      << "the series contact takes the pole changer, and what follows it, with it";
  EXPECT_EQ(dead("B_PK2", true), "B_PK1 front ") << "the current out through one side returns through the other";
  EXPECT_EQ(dead("B_PK1", false), "B_PK2 back ");
  EXPECT_EQ(dead("D_PK1", false), "D_PK2 back ") << "commons on a supply's poles";
  EXPECT_EQ(dead("E_K1", true), "");
  EXPECT_TRUE(companions.SwitchesSupply(side("D_PK1", true)));
  EXPECT_FALSE(companions.SwitchesSupply(side("B_PK1", true)));
  EXPECT_TRUE(companions.LeadsNowhere(side("E_K1", true)));
  EXPECT_FALSE(companions.LeadsNowhere(side("A_K1", true)));
  const int y = n.BranchesOf("Y")[0];
  EXPECT_EQ(companions.Bridged(side("F_K1", true)), y) << "the side and the coil are the whole way from П to М";
  EXPECT_EQ(companions.Bridged(side("A_K1", true)), -1);
  EXPECT_EQ(companions.Bridged(side("E_K1", true)), -1);
}

TEST(NetlistTest, ProblemsOfAParsedNetlist) {
  TNetlist n;
  std::string error;
  ASSERT_TRUE(n.Parse("node A 0,0\nnode B 1,0\nnode C 5,5\nwire A B 0,0 1,0\nwire B A 1,0 1,1 0,1 0,0\n", error))
      << error;
  EXPECT_EQ(n.Problems(), (std::vector<std::string>{"two wires B-A", "the node C is on no wire"}));
}

}  // namespace
}  // namespace karvelin::test
