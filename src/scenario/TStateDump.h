#pragma once
#include <cstdint>
#include <ostream>
#include <string>

namespace karvelin {

class TElementCatalog;
struct TElement;

// The state of every element at one moment, one line each:
// `state,TIME,NAME,key=value;key=value...`. The circuit picture and the track
// bar are left out (the label shows the speed).
class TStateDump {
 public:
  static void Write(std::ostream& out, std::int64_t time, const TElementCatalog& catalog);
  // The key=value list of one element; empty for the elements left out.
  static std::string Describe(const TElement& element);
};

}  // namespace karvelin
