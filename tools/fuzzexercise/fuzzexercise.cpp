// Fuzz run of the exercise files: damaged copies of the shipped exercises
// (bytes flipped, lines cut, doubled, spliced from other exercises, words of
// the language and of the scripts dropped in, line ends and blank lines
// changed), each read against the window's elements. A file read well is
// played against a trainee who waits a minute and names an element. Every
// file must either be accepted or refused with one short printable line;
// reading the same file twice must give the same answer; nothing may take
// longer than a second. Anything else (a crash, an exception, a hang) fails.
//   karvelin_fuzzexercise [--count N] [--seed S] [--exercises FOLDER]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "TExercise.h"
#include "TExercisePlay.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"

namespace fs = std::filesystem;

namespace {

// Words that reach the reader's corners: keys, languages, script commands,
// elements, fault kinds, numbers at and past the limits, and bytes editors
// and attackers write.
const char* const kWords[] = {
    "title:", "title.ru:", "title.:", "title.<b>:", "task:", "task.ru:", "aids: off", "aids: on", "aids: maybe",
    "fault: PPS stuck", "fault: L1 broken", "fault: NPS obstructed", "name: PK", "name: Label1", "name: L2",
    "reach: L_G lit", "reach: NPS up", "reach: im_sk on", "wrong names allowed: 999", "wrong names allowed: 1000",
    "setup:", "  wait 360000000", "  wait 0", "  snapshot x.png", "  paths on", "  set chb_SP on", "  select rg_sk 2",
    "  speed 25", "  repair all", "  fault OK_K1 front-open", "  name OK", "  state", "  explain NPS", "  status",
    "\t", "  ", "\n", "\r", "\r\n", "\n\n\n", "#", ":", ".", "\xEF\xBB\xBF", "\x1B[2J", "<b>bold</b>", "\xFF",
    "\xD0", "\xD0\x9F",
    "",  // stands for a NUL byte
};

struct TFile {
  std::string Name, Text;
};

std::vector<TFile> ReadExercises(const fs::path& folder) {
  std::vector<TFile> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".exercise") {
      std::ifstream in(e.path(), std::ios::binary);
      files.push_back({e.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {})});
    }
  std::sort(files.begin(), files.end(), [](const TFile& a, const TFile& b) { return a.Name < b.Name; });
  return files;
}

std::vector<std::size_t> LineStarts(const std::string& text) {
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') starts.push_back(i + 1);
  return starts;
}

// One damaged copy: a few changes of kinds taken at random.
std::string Damage(const std::vector<TFile>& sources, std::mt19937_64& random) {
  auto pick = [&](std::size_t n) { return std::size_t(random() % std::max<std::size_t>(n, 1)); };
  std::string text = sources[pick(sources.size())].Text;
  const int changes = 1 + int(pick(6));
  for (int k = 0; k < changes; ++k) {
    const std::vector<std::size_t> lines = LineStarts(text);
    const std::size_t at = pick(text.size() + 1);
    switch (pick(8)) {
      case 0:  // a byte flipped
        if (!text.empty()) text[pick(text.size())] ^= char(1 << pick(8));
        break;
      case 1:  // cut short
        text.resize(at);
        break;
      case 2: {  // a line doubled
        const std::size_t l = pick(lines.size());
        const std::size_t end = l + 1 < lines.size() ? lines[l + 1] : text.size();
        text.insert(lines[l], text.substr(lines[l], end - lines[l]));
        break;
      }
      case 3: {  // a line of another exercise
        const std::string& other = sources[pick(sources.size())].Text;
        const std::vector<std::size_t> o = LineStarts(other);
        const std::size_t l = pick(o.size());
        const std::size_t end = l + 1 < o.size() ? o[l + 1] : other.size();
        text.insert(lines[pick(lines.size())], other.substr(o[l], end - o[l]));
        break;
      }
      case 4: {  // a word of the language, or a stray byte
        const std::size_t w = pick(std::size(kWords));
        const std::string word = w + 1 == std::size(kWords) ? std::string(1, '\0') : std::string(kWords[w]);
        text.insert(pick(2) ? at : lines[pick(lines.size())], word + (pick(2) ? "\n" : ""));
        break;
      }
      case 5: {  // every line end changed
        const std::string end = pick(2) ? "\r" : "\r\n";
        std::string out;
        for (char c : text) c == '\n' ? out += end : out += c;
        text = out;
        break;
      }
      case 6:  // blank lines inside a block
        text.insert(lines[pick(lines.size())], std::string(1 + pick(50), '\n'));
        break;
      default:  // a long run of one byte
        text.insert(at, std::string(1 + pick(5000), "x \t:#"[pick(5)]));
        break;
    }
  }
  return text;
}

// One short printable line: what a terminal or a message box can show as it is.
bool Printable(const std::string& message) {
  if (message.empty() || message.size() > 600) return false;
  return std::none_of(message.begin(), message.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
}

}  // namespace

int main(int argc, char** argv) {
  int count = 300;
  std::uint64_t seed = 1;
  fs::path folder = KARVELIN_EXERCISES;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--count")
      count = std::atoi(argv[i + 1]);
    else if (arg == "--seed")
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (arg == "--exercises")
      folder = argv[i + 1];
    else {
      std::fputs("usage: karvelin_fuzzexercise [--count N] [--seed S] [--exercises FOLDER]\n", stderr);
      return 2;
    }
  }
  const std::vector<TFile> sources = ReadExercises(folder);
  if (sources.empty()) {
    std::fprintf(stderr, "no exercises in %s\n", folder.string().c_str());
    return 2;
  }
  std::mt19937_64 random(seed);
  karvelin::TScenarioRunner reader;
  int accepted = 0, refused = 0, slow = 0, failed = 0;
  double slowest = 0;
  const auto began = std::chrono::steady_clock::now();
  for (int n = 0; n < count; ++n) {
    const std::string text = Damage(sources, random);
    const auto start = std::chrono::steady_clock::now();
    std::string problem;
    try {
      karvelin::TExercise first, again;
      const bool good = first.Parse(text, reader.Catalog());
      const bool goodAgain = again.Parse(text, reader.Catalog());
      if (good != goodAgain || (!good && (first.Error()->Line != again.Error()->Line ||
                                          first.Error()->Message != again.Error()->Message)))
        problem = "read twice, answered differently";
      else if (!good && !Printable(first.Error()->Message))
        problem = "message not one short printable line: " + first.Error()->Message.substr(0, 200);
      else if (good) {
        ++accepted;
        // Played through on a window of its own: the exercise's steps refer
        // to the elements of the window it was read against.
        karvelin::TScenarioRunner runner;
        karvelin::TExercise exercise;
        karvelin::TScenarioScript script;
        script.Parse("wait 60000\nname PK\nwait 1000\n", runner.Catalog());
        if (!exercise.Parse(text, runner.Catalog())) problem = "read well once, not on another window";
        karvelin::TScenarioBounds bounds;
        bounds.UntilMs = std::int64_t(101) * 3'600'000;
        bounds.TimeReached = "bound";
        if (problem.empty()) karvelin::TExercisePlay::Play(runner, exercise, script, {}, bounds);
      } else {
        ++refused;
      }
    } catch (const std::exception& e) {
      problem = std::string("exception: ") + e.what();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    slowest = std::max(slowest, seconds);
    if (seconds > 1.0) {
      ++slow;
      problem += (problem.empty() ? "" : "; ") + std::string("took ") + std::to_string(seconds) + " s";
    }
    if (!problem.empty()) {
      ++failed;
      const fs::path kept = fs::temp_directory_path() / ("fuzzexercise-" + std::to_string(seed) + "-" +
                                                         std::to_string(n) + ".exercise");
      std::ofstream(kept, std::ios::binary) << text;
      std::fprintf(stderr, "file %d (kept as %s): %s\n", n, kept.string().c_str(), problem.c_str());
    }
  }
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("%d files (seed %llu): %d read well and played, %d refused, %d over 1 s, %d failed; slowest %.3f s, "
              "all %.1f s\n",
              count, static_cast<unsigned long long>(seed), accepted, refused, slow, failed, slowest, total);
  return failed == 0 ? 0 : 1;
}
