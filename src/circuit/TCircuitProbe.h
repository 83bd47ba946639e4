#pragma once

namespace karvelin {

// Watches a pass of the evaluation from inside, for the tests that show the
// description is all the pass reads.
class TCircuitProbe {
 public:
  virtual ~TCircuitProbe() = default;
  // The pass read this term (the only way it reads an element).
  virtual void TermRead(int term) = 0;
  // The pass evaluated this row's network and found it closed or open; the
  // row's command follows.
  virtual void RowEvaluated(int row, bool closed) = 0;
};

}  // namespace karvelin
