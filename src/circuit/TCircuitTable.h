// The circuit's conditions as data: one table naming every element the
// evaluation reads or commands, what it is in the railway's words, the
// meaning of each of its states, and for every coil, motor and lamp the
// evaluation governs the network of terms that feeds it.
//
// Terms are what a network is made of, and every term is derived from a row:
//   "ELEMENT front", "ELEMENT back"  a contact's side closed (a polar contact:
//                                    front = state 1 = minus, back = state 2 =
//                                    plus), for every contact of a relay row;
//   "RELAY minus", "RELAY plus"      the polarity of a polar relay or motor
//                                    (1 is minus, 0 is plus);
//   "MOTOR running", "MOTOR stopped" a motor's coil fed or not;
//   "NAME"                           an operator input (a check box) checked,
//                                    the hold "conder" running, or a line wire
//                                    ("L1", "L2") unbroken.
// A network is written with & (series), | (parallel), parentheses, the term
// keys and [Condition] for a condition row (a condition is formed once at the
// start of the pass, before any command, and read from there on).
//
// The rows are in the order the pass runs: the conditions, then each command
// in turn. Rows with the command None are not governed by the pass (the
// relays the operator's controls drive, the second motor, which the first
// motor's row starts): their feed only explains them.
#pragma once
#include <cstdint>
#include <span>

#include "CircuitText.h"

namespace karvelin {

enum class TCircuitKind : std::uint8_t {
  Condition,   // a condition of the pass, no element of its own
  Relay,       // a neutral relay: its contacts give front/back terms
  PolarRelay,  // also a polar armature: "X minus"/"X plus", polar contacts
  Motor,       // a point machine's motor: running/stopped, minus/plus
  Lamp,        // a panel lamp
  Input,       // an operator's check box
  Hold,        // the hold of НПС, the timer conder
  ShaftTimer,  // the 3D view's shaft timer
  LineWire,    // a line wire to the point machines: the term "NAME", closed unless broken
};

enum class TCircuitCommand : std::uint8_t {
  None,            // not commanded by the pass
  Condition,       // formed at the start of the pass
  Coil,            // Bsost := fed
  PolarByCommand,  // fed: polarity 1 on [MinusCommand], then 0 on [PlusCommand], then up; else down
  FollowPolarity,  // fed: up, polarity of Source, up again; else down
  StartMotors,     // fed: this motor and Partner up, both to the polarity of Source; else nothing
  CoilAndPolarity, // Bsost := fed, then the polarity of Source whatever fed is
  Lamp,            // frame := fed ? Frame : 0
  Enable,          // the timer runs while fed
};

struct TCircuitRow {
  const char* Element = nullptr;  // the layout's name (a condition's own name)
  TCircuitKind Kind = TCircuitKind::Relay;
  const char* Role = nullptr;     // what the element is: "НПС — start relay"
  const char* On = nullptr;       // meaning of: picked up / checked / running / lit
  const char* Off = nullptr;      // dropped / unchecked / stopped / dark
  const char* Minus = nullptr;    // polar armature at minus (polarity 1)
  const char* Plus = nullptr;     // polar armature at plus (polarity 0)
  const char* Feed = nullptr;     // the network that feeds it, or null
  TCircuitCommand Command = TCircuitCommand::None;
  const char* Source = nullptr;   // whose polarity the command takes
  const char* Partner = nullptr;  // the motor started along with this one
  int Frame = 0;                  // a lamp's lit frame
};

class TCircuitTable {
 public:
  static std::span<const TCircuitRow> Rows();
};

}  // namespace karvelin
