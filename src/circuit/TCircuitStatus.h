// The status table's rows (TStatusTable.h) compiled against a circuit: which
// row of each part holds now, and which of its texts it picks. Built once
// with the circuit; reading it allocates nothing.
//
//   const TStatusRow* r = circuit.StatusRules().First(TStatusPart::Throw);
//   r && circuit.StatusRules().Minus(*r)  // the minus text
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "TCircuitNode.h"
#include "TStatusTable.h"

namespace karvelin {

class TCircuit;

class TCircuitStatus {
 public:
  // Throws std::logic_error, naming the text, when a row's network does
  // not parse or names what the circuit does not have.
  TCircuitStatus(const TCircuit& circuit, std::span<const TStatusRow> rows);

  // The first row of `part` that holds now; null when none does.
  const TStatusRow* First(TStatusPart part) const;
  // Whether `row` (one of this status's rows, as First gives them) picks its
  // minus text now.
  bool Minus(const TStatusRow& row) const;

 private:
  enum class TRead : std::uint8_t { Closed, Fed, Closes, Moving, Cut, Sound, Condition };
  struct TWord {
    TRead Read;
    bool Opposite;
    int Index;  // a term, a feed or a condition's row
  };
  static constexpr std::uint32_t kAlways = UINT32_MAX;
  struct TCompiled {
    const TStatusRow* Row;
    std::uint32_t When, Minus;  // their networks in FNodes, or kAlways
  };

  std::uint32_t Parse(const char* text);
  int Word(std::string_view key, bool condition);
  bool Holds(std::uint32_t node) const;
  bool Reads(const TWord& word) const;

  const TCircuit& FCircuit;
  std::vector<TWord> FWords;
  std::vector<TCircuitNode> FNodes;
  std::vector<TCompiled> FRows;
};

}  // namespace karvelin
