/*
 * Decides which row of the status table applies to a circuit as it stands at the moment of asking.
 * The constructor turns each row's texts into networks in FNodes, whose leaves index the words in
 * FWords; First and Minus then walk those networks through Holds, and Reads puts each word's
 * question to the circuit. No answers are kept, so a result is good only until the circuit
 * changes. The circuit and the rows are held by reference and by pointer, and both must outlive
 * this object.
 */
#include "TCircuitStatus.h"

#include "TCircuit.h"
#include "TNetworkCompiler.h"

namespace karvelin {

// Word looks names up in the circuit while the rows are compiled, so the circuit's terms, feeds
// and row networks must be ready before this runs.
TCircuitStatus::TCircuitStatus(const TCircuit& circuit, std::span<const TStatusRow> rows) : FCircuit(circuit) {
  FRows.reserve(rows.size());
  // FRows keeps the order and the count of `rows`, which Minus relies on to find a row by its
  // position.
  for (const TStatusRow& row : rows) FRows.push_back({&row, Parse(row.When), Parse(row.Minus)});
}

// A null text compiles to kAlways, which First and Minus take as a network that holds, without
// walking any node.
std::uint32_t TCircuitStatus::Parse(const char* text) {
  if (!text) return kAlways;
  // The root is the first node the parser appends, so its place is noted beforehand. It is kept as
  // an index because FNodes may move as it grows.
  const auto at = std::uint32_t(FNodes.size());
  TNetworkCompiler::Parse(
      text, [this](std::string_view key) { return Word(key, false); },
      [this](std::string_view name) { return Word(name, true); }, FNodes);
  return at;
}

// A word of a row's network: its index in FWords, or -1 when the circuit has
// nothing by that name (the parser then names the text).
int TCircuitStatus::Word(std::string_view key, bool condition) {
  // The '!' comes off before the kind is looked for, so "!fed:NPS" becomes Opposite, Fed and the
  // feed NPS. A key with none of the prefixes stays Closed and is looked up whole as a term.
  TWord w{TRead::Closed, key.starts_with('!'), -1};
  if (w.Opposite) key.remove_prefix(1);
  const struct {
    std::string_view Prefix;
    TRead Read;
  } kinds[] = {{"fed:", TRead::Fed}, {"closes:", TRead::Closes}, {"sound:", TRead::Sound}, {"moving:", TRead::Moving},
                {"cut:", TRead::Cut}};
  if (condition) {
    w.Read = TRead::Condition;
    w.Index = FCircuit.RowIndex(key);
    // A row without a network has nothing that could be closed or open, so it counts as an unknown
    // name.
    if (w.Index >= 0 && FCircuit.RowNetwork(w.Index).empty()) w.Index = -1;
  } else {
    for (const auto& k : kinds)
      if (key.starts_with(k.Prefix)) {
        w.Read = k.Read;
        key.remove_prefix(k.Prefix.size());
        break;
      }
    // Fed, Closes and Sound are asked of a feed; Closed, Moving and Cut are asked of a term. Reads
    // must use the index in the same sense.
    const bool feed = w.Read == TRead::Fed || w.Read == TRead::Closes || w.Read == TRead::Sound;
    w.Index = feed ? FCircuit.FeedIndex(key) : FCircuit.TermIndex(key);
  }
  if (w.Index < 0) return -1;
  FWords.push_back(w);
  return int(FWords.size() - 1);
}

// The order of the table is the priority: a row without a When ends the search for its part, so
// rows of that part after it are never reached.
const TStatusRow* TCircuitStatus::First(TStatusPart part) const {
  for (const TCompiled& r : FRows)
    if (r.Row->Part == part && (r.When == kAlways || Holds(r.When))) return r.Row;
  return nullptr;
}

bool TCircuitStatus::Minus(const TStatusRow& row) const {
  // The position comes from pointer arithmetic, so `row` must be the very object in the span and
  // not a copy of it.
  const TCompiled& r = FRows[std::size_t(&row - FRows.front().Row)];  // the rows lie in one span
  return r.Minus == kAlways || Holds(r.Minus);
}

// A network of words at `node`, read in the written order, each only while
// its result still matters.
bool TCircuitStatus::Holds(std::uint32_t node) const {
  const TCircuitNode n = FNodes[node];
  switch (n.Kind) {
    case TCircuitNode::Term:
    case TCircuitNode::Condition:
      return Reads(FWords[n.Index]);
    case TCircuitNode::Series:
      // Size steps over a whole member: with a term at 1 and a parallel of two terms at 2 (Size
      // 3), a series at 0 has Size 5 and visits 1, then 2, then stops at 5. A series without
      // members holds.
      for (std::uint32_t m = node + 1; m < node + n.Size; m += FNodes[m].Size)
        if (!Holds(m)) return false;
      return true;
    case TCircuitNode::Parallel:
      // The same walk, ending at the first member that holds; a parallel without members does not
      // hold.
      for (std::uint32_t m = node + 1; m < node + n.Size; m += FNodes[m].Size)
        if (Holds(m)) return true;
      return false;
  }
  return false;
}

bool TCircuitStatus::Reads(const TWord& w) const {
  const TCircuit& c = FCircuit;
  bool so = false;
  switch (w.Read) {
    case TRead::Closed: so = c.TermClosed(w.Index); break;
    case TRead::Moving: so = c.TermMoving(w.Index); break;
    // Cut holds when the circuit gives a non-empty answer for what cuts the term.
    case TRead::Cut: so = !c.TermCutBy(w.Index).empty(); break;
    case TRead::Fed: so = c.Fed(w.Index); break;
    case TRead::Closes: so = c.NetworkClosed(c.FeedNetwork(w.Index)); break;
    case TRead::Sound:
      // Both parts are needed: the feed's element has no fault of its own, and nothing cuts the
      // feed.
      so = c.Fault(c.FeedElement(w.Index)) == TFaultKind::None && c.FeedCutBy(w.Index).empty();
      break;
    case TRead::Condition: so = c.NetworkClosed(c.RowNetwork(w.Index)); break;
  }
  // Opposite inverts the answer: a closed term read with '!' gives true != true, which is false.
  return so != w.Opposite;
}

}  // namespace karvelin
