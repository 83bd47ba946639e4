// Which contact sides of the drawing carry current only together with
// others, read from the drawing's shape rather than from the states of its
// contacts:
//  - a side that meets, at one of its ends, nothing but sides of contacts
//    now dead has no way on there (a contact's own two sides never pass
//    current from one to the other: the blade closes one at a time);
//  - two contacts of one relay that change the poles of one loop (a pole
//    changer: their commons on the two poles of a supply, or their sides
//    crosswise on the same two nodes) carry one current, out through the
//    one's side and back through the other's side of the same state.
// So a side held open leaves its companions without current, whatever other
// ways the drawing has between the far ends: ППС's two pole-changing
// contacts stand or fall together, НПС's contact in series with one of them
// takes both its sides with it, Р's contacts on the motors' poles carry the
// working current only as a pair.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace karvelin {

class TNetlist;

class TNetlistCompanions {
 public:
  // The relay whose armature moves a contact (any number that tells relays
  // apart; -1 for none).
  using TRelayOf = std::function<int(std::string_view contact)>;

  TNetlistCompanions(const TNetlist& netlist, const TRelayOf& relayOf);

  // The contact sides (branches) left without current while these sides
  // are held open, the open ones excluded, in the netlist's order.
  std::vector<int> Dead(const std::vector<int>& open) const;
  // Whether a side is one of a pole changer's on a supply's poles: the
  // load it feeds loses its current the moment it opens.
  bool SwitchesSupply(int branch) const;
  // Whether a side leads nowhere on the sheet (one of its springs is wired
  // off the sheet, to circuits not drawn): held open or welded shut, it
  // changes nothing here.
  bool LeadsNowhere(int branch) const;
  // The load (a coil, a lamp) a side welded shut joins straight across a
  // supply's poles, the side and the load being that loop's whole way (МК's
  // 21-22 and the coil of its repeater between П and М): fed for good. -1
  // when the side's closing leaves every load to its other contacts.
  int Bridged(int branch) const;

 private:
  std::vector<std::uint8_t> Spread(std::vector<std::uint8_t> dead) const;

  const TNetlist& FNetlist;
  std::vector<int> FGroup;             // per node: its group of nodes joined by wires
  std::vector<std::vector<int>> FAt;   // per group: the contact sides that end there
  std::vector<int> FPartner;           // per branch: its pole-changing partner, -1 for none
  std::vector<std::uint8_t> FOnPoles;  // per branch: a pole changer's side on a supply's poles
  std::vector<std::uint8_t> FPole;     // per group: a supply's pole is there
  std::vector<std::uint8_t> FNowhere;  // per branch: dead with every side closed
};

}  // namespace karvelin
