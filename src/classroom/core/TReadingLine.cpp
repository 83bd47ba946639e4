/*
 * Writes a meter reading as one line of text and reads it back, refusing a line that is not in
 * exactly that form. Words are parted by single blanks, so a point name or value with a blank in
 * it would not read back.
 */
#include "TReadingLine.h"

#include <charconv>
#include <vector>

namespace karvelin {

namespace {

constexpr std::string_view kWord = "reading ";

}  // namespace

std::string TReadingLine::Write(const TExerciseResult::TMeasurement& r) {
  return std::string(kWord) + std::to_string(r.TimeMs) + ' ' + r.Black + ' ' + r.Red + ' ' + r.Value + ' ' +
         (r.Narrowed ? "narrowed" : "repeated");
}

bool TReadingLine::IsReading(std::string_view line) { return line.substr(0, kWord.size()) == kWord; }

std::optional<TExerciseResult::TMeasurement> TReadingLine::Read(std::string_view line) {
  if (!IsReading(line)) return std::nullopt;
  std::vector<std::string_view> words;
  // Runs on to at == line.size(), so a trailing blank yields an empty last word and the line is
  // refused, like one with a double blank.
  for (std::size_t at = kWord.size(); at <= line.size();) {
    std::size_t end = line.find(' ', at);
    if (end == std::string_view::npos) end = line.size();
    words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  if (words.size() != 5) return std::nullopt;
  for (std::string_view w : words)
    if (w.empty()) return std::nullopt;
  TExerciseResult::TMeasurement r{};
  const auto [end, error] = std::from_chars(words[0].data(), words[0].data() + words[0].size(), r.TimeMs);
  if (error != std::errc() || end != words[0].data() + words[0].size() || r.TimeMs < 0) return std::nullopt;
  if (words[4] != "narrowed" && words[4] != "repeated") return std::nullopt;
  r.Black = words[1];
  r.Red = words[2];
  r.Value = words[3];
  r.Narrowed = words[4] == "narrowed";
  return r;
}

}  // namespace karvelin
