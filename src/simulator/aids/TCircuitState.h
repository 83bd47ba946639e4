#pragma once
#include <string_view>

namespace karvelin {

// What the circuit says now, by the names of its description: whether a term
// (a contact's side, an operator input, the hold) is closed, and whether a
// feed (a coil, a motor, a lamp) is fed. Names are looked up once.
class TCircuitState {
 public:
  virtual ~TCircuitState() = default;
  // -1 for a name the circuit does not know.
  virtual int TermIndex(std::string_view key) const = 0;
  virtual bool TermClosed(int index) const = 0;
  virtual int FeedIndex(std::string_view element) const = 0;
  virtual bool Fed(int index) const = 0;
};

}  // namespace karvelin
