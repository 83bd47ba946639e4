// What the status sentence says and when, as rows written in the networks'
// language of the circuit's table (TCircuitTable.h), so that the sentence
// reads the same description the pass runs on rather than a logic of its own.
//
// A row's networks use the table's terms and [Condition]s, and also read:
//   "fed:X"       X (a relay, motor or lamp) fed now: its coil commanded up,
//                 the motor running, the lamp lit
//   "closes:X"    X's feed conducts now (X follows at the next pass)
//   "moving:KEY"  the contact side KEY ("NPS_K1 front") is between its sides
//   "cut:KEY"     a fault takes the side KEY off every way current could take
//   "sound:X"     X carries no fault and nothing on the sheet cuts its feed
// and a word or condition with "!" before its name reads the opposite
// ("!fed:R", "!PPS_PK2 front", "[!PlusCommand]").
//
// The sentence is made of parts: what the two commands together mean (a
// prefix), the first Throw row that holds; when none does, the first
// Refusal row that holds and the first Rest row that holds. Each row has a
// minus and a plus text, picked by its Minus network.
#pragma once
#include <cstdint>
#include <span>

#include "CircuitText.h"

namespace karvelin {

enum class TStatusPart : std::uint8_t {
  Together,  // said before the rest: both commands given at once
  Throw,     // a throw under way, about to start, or stuck on its way
  Refusal,   // a command not carried out, and why: before what Rest says
  Rest,      // no throw under way: the point's state and its control
};

enum class TStatusForm : std::uint8_t {
  Says,          // the text, after what Together says
  Alone,         // the text and nothing else
  UnderWay,      // "Throw to minus (plus) under way: TEXT.", after Together
  SaysThenRest,  // after Together, the text, then what Rest says
  Refused,       // the text with %1 the reasons the row's condition is open
};

struct TStatusRow {
  TStatusPart Part = TStatusPart::Rest;
  const char* When = nullptr;       // the row holds while this conducts; null: always
  const char* Minus = nullptr;      // conducting: the minus text; null: the minus text always
  const char* MinusText = nullptr;  // "Circuit" source texts
  const char* PlusText = nullptr;   // null: MinusText on either side
  TStatusForm Form = TStatusForm::Says;
  const char* Reasons = nullptr;    // Refused: the condition whose open terms are cited
};

class TStatusTable {
 public:
  static std::span<const TStatusRow> Rows();
};

}  // namespace karvelin
