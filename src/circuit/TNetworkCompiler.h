// The networks of the circuit's description, from text to what a pass
// runs: a network's text ("SP_K1 front & (Z1_K1 front | chb_VK)") is read
// into nodes laid out flat (TCircuitNode), and the nodes into steps that read
// each term only while its result still matters.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "TCircuitNode.h"

namespace karvelin {

// A term or condition of a compiled network: read it, then go on to the step
// at OnTrue or OnFalse (kClosed / kOpen end the network).
struct TNetworkStep {
  TCircuitNode::TKind Kind;  // Term or Condition
  std::uint16_t Index;       // the term, or the condition's row
  std::int32_t OnTrue, OnFalse;
};

class TNetworkCompiler {
 public:
  static constexpr std::int32_t kClosed = -1, kOpen = -2;
  // A term's index by its key, a condition's row by its name; -1 when none.
  using TLookup = std::function<int(std::string_view)>;

  // Reads a network's text and appends its nodes to `nodes`. Throws
  // std::logic_error, naming the text, when it does not parse or names an
  // unknown term or condition.
  static void Parse(std::string_view text, const TLookup& term, const TLookup& condition,
                    std::vector<TCircuitNode>& nodes);
  // Appends the steps of the network at `nodes[node]` to `steps`, ending at
  // onTrue when it conducts and onFalse when not; returns its first step.
  static std::int32_t Compile(const std::vector<TCircuitNode>& nodes, std::uint32_t node, std::int32_t onTrue,
                              std::int32_t onFalse, std::vector<TNetworkStep>& steps);
};

}  // namespace karvelin
