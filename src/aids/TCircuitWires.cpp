/*
 * Turns the text table of wires into FWires, line by line, each rect line going to the wire opened
 * last. Lines and their parts are cut as views into the caller's text, and names are copied into
 * strings as they are stored. One unreadable line empties the table, so a caller gets all the
 * wires or none.
 */
#include "TCircuitWires.h"

#include <charconv>

namespace karvelin {

namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits on a separator, trimming each part.
std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const std::size_t next = s.find(separator, at);
    // On the last part next is npos, and substr cuts the oversized length to what is left. Even
    // empty text therefore gives one part.
    parts.push_back(Trimmed(s.substr(at, next - at)));
    if (next == std::string_view::npos) return parts;
    at = next + 1;
  }
}

bool ParseWays(std::string_view text, std::vector<TWireWay>& ways) {
  for (std::string_view way : Split(text, ';')) {
    const std::size_t colon = way.find(':');
    TWireWay w;
    w.Feed = std::string(Trimmed(way.substr(0, colon)));
    // A stray separator leaves an empty part: "A;" fails here, "A:" below for its empty term.
    if (w.Feed.empty()) return false;
    if (colon != std::string_view::npos)
      for (std::string_view term : Split(way.substr(colon + 1), ',')) {
        if (term.empty()) return false;
        w.Terms.emplace_back(term);
      }
    ways.push_back(std::move(w));
  }
  return !ways.empty();
}

bool ParseRect(std::string_view text, TRect& r) {
  int v[4];
  const char* p = text.data();
  const char* end = text.data() + text.size();
  for (int& n : v) {
    while (p < end && *p == ' ') ++p;
    const auto [next, ec] = std::from_chars(p, end, n);
    // from_chars accepts a minus sign and reports overflow in ec; both are refused, and r stays
    // untouched.
    if (ec != std::errc() || n < 0) return false;
    p = next;
  }
  if (p != end || v[2] <= 0 || v[3] <= 0) return false;
  r = TRect::FromBounds(v[0], v[1], v[2], v[3]);
  return true;
}

}  // namespace

bool TCircuitWires::Parse(std::string_view text, std::string& error) {
  FWires.clear();
  int number = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trimmed(text.substr(at, end - at));
    at = end + 1;
    // Blank and comment lines count too, so the number in an error matches the text.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    bool ok = false;
    if (line.starts_with("wire ")) {
      FWires.emplace_back();
      ok = ParseWays(line.substr(5), FWires.back().Ways);
    } else if (line.starts_with("rect ") && !FWires.empty()) {
      TRect r;
      ok = ParseRect(line.substr(5), r);
      if (ok) FWires.back().Rects.push_back(r);
    }
    if (!ok) {
      error = "line " + std::to_string(number) + ": cannot read '" + std::string(line) + "'";
      FWires.clear();
      return false;
    }
  }
  return true;
}

}  // namespace karvelin
