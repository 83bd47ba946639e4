#pragma once
#include <cstdint>

namespace karvelin {

// One node of a feed's network, the networks being stored flat in prefix
// order: a group node is followed by its members, each with whatever lies
// under it; Size counts the node itself and everything under it, so the
// next member of a group starts Size nodes further on.
struct TCircuitNode {
  enum TKind : std::uint8_t {
    Term,       // Index: a term
    Condition,  // Index: the row of a condition of the pass
    Series,     // closed when every member is
    Parallel,   // closed when any member is
  };
  TKind Kind = Term;
  std::uint16_t Index = 0;
  std::uint16_t Size = 1;
};

}  // namespace karvelin
