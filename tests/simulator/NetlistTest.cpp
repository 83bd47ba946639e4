// The sheet's netlist as the program has it built in: it reads, it is sound,
// every element the window draws has its branches, and malformed texts are
// refused with the line that is wrong.
#include <gtest/gtest.h>

#include <string>

#include "CircuitFixture.h"
#include "KarvelinAssets.h"
#include "TCircuitTable.h"
#include "TNetlist.h"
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

TEST(NetlistTest, ProblemsOfAParsedNetlist) {
  TNetlist n;
  std::string error;
  ASSERT_TRUE(n.Parse("node A 0,0\nnode B 1,0\nnode C 5,5\nwire A B 0,0 1,0\nwire B A 1,0 1,1 0,1 0,0\n", error))
      << error;
  EXPECT_EQ(n.Problems(), (std::vector<std::string>{"two wires B-A", "the node C is on no wire"}));
}

}  // namespace
}  // namespace karvelin::test
