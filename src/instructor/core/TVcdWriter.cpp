/*
 * Turns a recording into dump text: declarations of the wires, their opening levels, then the
 * changes of all the rows merged by time. A wire's identifier comes from its place in the chosen
 * list, not from its row in the recorder, so the three parts must go through that list alike.
 * WriteFile builds the text in memory first and hands it over in one piece.
 */
#include "TVcdWriter.h"

#include <cstdint>
#include <numeric>
#include <queue>
#include <span>
#include <sstream>

#include "TFileReplace.h"
#include "TTimingRecorder.h"

namespace karvelin {

namespace {

char LevelChar(TLevel level) {
  switch (level) {
    case TLevel::Low: return '0';
    case TLevel::High: return '1';
    case TLevel::Moving: return 'x';
  }
  return 'x';
}

}  // namespace

// Counts in base 94 with the lowest digit first: 0 gives !, 93 gives ~, and 94 takes two
// characters, ! followed by the double quote. Different numbers never share an identifier.
std::string TVcdWriter::Identifier(std::size_t n) {
  constexpr std::size_t kFirst = 33, kCount = 94;
  std::string id;
  do {
    id += char(kFirst + n % kCount);
    n /= kCount;
  } while (n > 0);
  return id;
}

void TVcdWriter::Write(std::ostream& out, const TTimingRecorder& recorder, const std::vector<std::size_t>& rows) {
  std::vector<std::size_t> chosen = rows;
  if (chosen.empty()) {
    chosen.resize(recorder.Signals().size());
    std::iota(chosen.begin(), chosen.end(), std::size_t(0));
  }
  out << "$comment Karvelin timing chart: relays, contacts, point motors and lamps $end\n"
      << "$version Karvelin $end\n"
      << "$timescale 1ms $end\n"
      << "$scope module karvelin $end\n";
  std::string scope;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const TTimingSignal& s = recorder.Signals()[chosen[i]];
    // A scope stays open while neighbouring rows share it, so a relay gets a single block only if
    // its chosen rows stand together. Lamps have an empty scope and land directly in the outer
    // module.
    if (s.Scope != scope) {
      if (!scope.empty()) out << "$upscope $end\n";
      scope = s.Scope;
      if (!scope.empty()) out << "$scope module " << scope << " $end\n";
    }
    out << "$var wire 1 " << Identifier(i) << ' ' << s.Name << " $end\n";
  }
  if (!scope.empty()) out << "$upscope $end\n";
  out << "$upscope $end\n$enddefinitions $end\n";

  out << '#' << recorder.StartTime() << "\n$dumpvars\n";
  for (std::size_t i = 0; i < chosen.size(); ++i)
    out << LevelChar(recorder.Initial(chosen[i])) << Identifier(i) << '\n';
  out << "$end\n";

  // Every row's changes merged in time order; rows changing together are
  // written in row order under one time mark.
  using TNext = std::pair<std::int64_t, std::size_t>;  // time, wire
  // Holds at most one entry for each wire, its next unwritten change. std::greater puts the
  // earliest time on top and, at equal times, the lowest wire.
  std::priority_queue<TNext, std::vector<TNext>, std::greater<>> queue;
  std::vector<std::size_t> cursor(chosen.size(), 0);
  for (std::size_t i = 0; i < chosen.size(); ++i)
    if (recorder.ChangeCount(chosen[i]) > 0) queue.push({recorder.Change(chosen[i], 0).Time, i});
  // The mark for the start time is already out, so it is not written again.
  std::int64_t written = recorder.StartTime();
  while (!queue.empty()) {
    // Copied, not bound by reference, because pop() destroys the top entry.
    const auto [time, wire] = queue.top();
    queue.pop();
    if (time != written) {
      out << '#' << time << '\n';
      written = time;
    }
    const std::size_t row = chosen[wire];
    out << LevelChar(recorder.Change(row, cursor[wire]).Level) << Identifier(wire) << '\n';
    // The wire goes back in with its following change, or drops out when its row is used up.
    if (++cursor[wire] < recorder.ChangeCount(row)) queue.push({recorder.Change(row, cursor[wire]).Time, wire});
  }
  // The end of the run, so a viewer shows the last levels up to now.
  if (recorder.Now() > written) out << '#' << recorder.Now() << '\n';
}

bool TVcdWriter::WriteFile(const std::string& path, const TTimingRecorder& recorder, std::string& error,
                           const std::vector<std::size_t>& rows) {
  std::ostringstream out;
  Write(out, recorder, rows);
  const std::string text = out.str();
  return TFileReplace::Write(
      path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

}  // namespace karvelin
