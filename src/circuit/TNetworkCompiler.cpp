/*
 * Turns a network text into a flat list of nodes, and such a list into steps that each test one
 * term or condition and name the step to take next for either result. Parse builds a tree by
 * recursive descent and LayOut writes it out parent first; Compile then walks that list by subtree
 * sizes. Malformed text or an unknown name ends in std::logic_error quoting the whole text.
 */
#include "TNetworkCompiler.h"

#include <stdexcept>
#include <string>

namespace karvelin {

namespace {

[[noreturn]] void Bad(const std::string& what) { throw std::logic_error("circuit description: " + what); }

// A network as parsed, before it is laid out flat.
struct TParsed {
  TCircuitNode::TKind Kind = TCircuitNode::Term;
  int Index = 0;
  std::vector<TParsed> Members;
};

// Reads a network text: alternatives (|) of series (&) of terms, [conditions]
// and parenthesised networks.
class TNetworkParser {
 public:
  TNetworkParser(std::string_view text, const std::function<int(std::string_view)>& term,
                 const std::function<int(std::string_view)>& condition)
      : FText(text), FTerm(term), FCondition(condition) {}

  TParsed Parse() {
    TParsed p = Alternatives();
    Skip();
    // Text left over after a complete network is an error, such as a stray ')' or a second term
    // with no operator before it.
    if (FAt != FText.size()) Fail("unexpected '" + std::string(1, FText[FAt]) + "'");
    return p;
  }

 private:
  void Skip() {
    while (FAt < FText.size() && FText[FAt] == ' ') ++FAt;
  }
  bool Take(char c) {
    Skip();
    if (FAt < FText.size() && FText[FAt] == c) {
      ++FAt;
      return true;
    }
    return false;
  }
  std::string_view Word() {
    Skip();
    const std::size_t from = FAt;
    while (FAt < FText.size() && std::string_view(" &|()[]").find(FText[FAt]) == std::string_view::npos) ++FAt;
    return FText.substr(from, FAt - from);
  }
  [[noreturn]] void Fail(const std::string& what) const {
    Bad("'" + std::string(FText) + "': " + what);
  }
  TParsed Group(TCircuitNode::TKind kind, TParsed first, char op, TParsed (TNetworkParser::*next)()) {
    // Without an operator the single member is returned as it is, so a group made here has at
    // least two members. Alternatives reads Series and Series reads Atom, which makes & bind
    // tighter than |.
    if (!Take(op)) return first;
    TParsed g{kind, 0, {}};
    g.Members.push_back(std::move(first));
    do g.Members.push_back((this->*next)());
    while (Take(op));
    return g;
  }
  TParsed Alternatives() { return Group(TCircuitNode::Parallel, Series(), '|', &TNetworkParser::Series); }
  TParsed Series() { return Group(TCircuitNode::Series, Atom(), '&', &TNetworkParser::Atom); }
  TParsed Atom() {
    if (Take('(')) {
      TParsed p = Alternatives();
      if (!Take(')')) Fail("missing ')'");
      return p;
    }
    if (Take('[')) {
      const std::string_view name = Word();
      if (!Take(']')) Fail("missing ']'");
      const int row = FCondition(name);
      if (row < 0) Fail("no condition " + std::string(name));
      return {TCircuitNode::Condition, row, {}};
    }
    const std::string_view name = Word();
    if (name.empty()) Fail("a term is missing");
    std::string key(name);
    // The next word joins the key only if it is one of the listed sides; otherwise the position
    // goes back to the mark. "PK   front" is looked up as "PK front", with one space.
    const std::size_t mark = FAt;
    const std::string_view side = Word();
    if (side == "front" || side == "back" || side == "minus" || side == "plus" || side == "running" ||
        side == "stopped")
      key += " " + std::string(side);
    else
      FAt = mark;
    const int term = FTerm(key);
    if (term < 0) Fail("no term '" + key + "'");
    return {TCircuitNode::Term, term, {}};
  }

  std::string_view FText;
  std::size_t FAt = 0;
  const std::function<int(std::string_view)>& FTerm;
  const std::function<int(std::string_view)>& FCondition;
};

void LayOut(const TParsed& p, std::vector<TCircuitNode>& out) {
  // Keeps an index because the recursive calls may reallocate the vector. Size counts the node and
  // everything below it: "a & (b | c)" gives sizes 5, 1, 3, 1, 1.
  const std::size_t at = out.size();
  out.push_back({p.Kind, std::uint16_t(p.Index), 1});
  for (const TParsed& m : p.Members) LayOut(m, out);
  out[at].Size = std::uint16_t(out.size() - at);
}

}  // namespace

void TNetworkCompiler::Parse(std::string_view text, const TLookup& term, const TLookup& condition,
                             std::vector<TCircuitNode>& nodes) {
  // Appends to nodes, so the new network's root is at the size the list had before. Parsing
  // finishes before laying out, so a text error leaves the list untouched.
  LayOut(TNetworkParser(text, term, condition).Parse(), nodes);
}

// A series goes on to its next member while closed and ends open at the
// first open one; a parallel goes on to its next member while open and ends
// closed at the first closed one: the terms are read in the written order,
// each only when its result still matters.
std::int32_t TNetworkCompiler::Compile(const std::vector<TCircuitNode>& nodes, std::uint32_t node,
                                       std::int32_t onTrue, std::int32_t onFalse, std::vector<TNetworkStep>& steps) {
  const TCircuitNode n = nodes[node];
  if (n.Kind == TCircuitNode::Term || n.Kind == TCircuitNode::Condition) {
    steps.push_back({n.Kind, n.Index, onTrue, onFalse});
    return std::int32_t(steps.size() - 1);
  }
  std::vector<std::uint32_t> members;
  // Adding a member's Size jumps over its whole subtree to the next sibling.
  for (std::uint32_t m = node + 1; m < node + n.Size; m += nodes[m].Size) members.push_back(m);
  std::int32_t next = n.Kind == TCircuitNode::Series ? onTrue : onFalse;
  // Members are compiled last to first because each needs its successor's step index. For "a & (b
  // | c)" with targets T and F, c becomes step 0 {T, F}, b step 1 {T, 0} and a step 2 {1, F}. The
  // returned 2 is where evaluation starts.
  for (std::size_t i = members.size(); i-- > 0;)
    next = n.Kind == TCircuitNode::Series ? Compile(nodes, members[i], next, onFalse, steps)
                                          : Compile(nodes, members[i], onTrue, next, steps);
  return next;
}

}  // namespace karvelin
