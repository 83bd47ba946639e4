// karvelin-sim: runs the circuit without a window and plays a script of
// operator actions against it, writing the event log to standard output.
//
//   karvelin-sim [--vcd FILE] [--exercise FILE] [--max-hours N] [--max-log-mb N] SCRIPT
//                                                           (SCRIPT may be -)
//   karvelin-sim --help                                     the script language
//
// --vcd also writes the timing chart of the run as a value change dump.
// --exercise plays the script as a trainee's actions against an exercise and
// prints the result as one CSV row instead of the log.
// --max-hours and --max-log-mb raise (or lower) the bounds of a run: 100 hours
// of simulated time and 64 MiB of log.
//
// Exit status: 0 after a full run, 2 for a bad command line or a bad, too
// long or unreadable script or exercise (nothing is run then), a step that
// fails while running or a bound reached (the rows before it are written),
// 1 when the log or the value change dump cannot be written.
#include <csignal>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <charconv>
#include <iostream>
#include <new>
#include <string>

#include "TExercise.h"
#include "TExercisePlay.h"
#include "TScenarioCommand.h"
#include "TScenarioHelp.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"
#include "TTimingRecorder.h"
#include "TVcdWriter.h"

namespace {

constexpr int ExitBadInput = 2;
constexpr int ExitOutputFailed = 1;

constexpr const char* kUsage =
    "usage: karvelin-sim [--vcd FILE] [--exercise FILE] [--max-hours N] [--max-log-mb N] SCRIPT\n"
    "       (SCRIPT may be - for standard input)\n";

// A run's bounds unless the command line says otherwise: a script of many
// long waits would otherwise run for days, and a circuit kept busy fills a
// disk with log.
constexpr std::int64_t kMaxHours = 100;
constexpr std::int64_t kMaxLogMiB = 64;
constexpr std::int64_t kMostHours = 1'000'000;
constexpr std::int64_t kMostLogMiB = 1'048'576;

// The log on its way to standard output, counted.
class TCountingBuffer : public std::streambuf {
 public:
  explicit TCountingBuffer(std::streambuf* to) : FTo(to) { setp(FBuffer, FBuffer + sizeof FBuffer); }
  std::uint64_t Count() const { return FCount + std::uint64_t(pptr() - pbase()); }

 protected:
  int overflow(int c) override {
    if (!Drain()) return traits_type::eof();
    if (c == traits_type::eof()) return 0;
    *pptr() = char(c);
    pbump(1);
    return c;
  }
  int sync() override { return Drain() && FTo->pubsync() == 0 ? 0 : -1; }

 private:
  bool Drain() {
    const std::streamsize n = pptr() - pbase();
    if (n > 0 && FTo->sputn(pbase(), n) != n) return false;
    FCount += std::uint64_t(n);
    setp(FBuffer, FBuffer + sizeof FBuffer);
    return true;
  }

  std::streambuf* FTo;
  std::uint64_t FCount = 0;
  char FBuffer[65536];
};

// Reads no more than one byte beyond the longest script allowed: a longer
// input is refused without being held whole.
bool ReadAll(std::FILE* f, std::string& text) {
  char buffer[65536];
  std::size_t n;
  while (text.size() <= karvelin::TScenarioScript::MaxSize &&
         (n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
    text.append(buffer, n);
  return !std::ferror(f);
}

// Names from the command line as messages show them.
std::string Shown(const std::string& path) {
  return path == "-" ? "<stdin>" : karvelin::TScenarioCommand::Printable(path, std::string::npos);
}

// Reads a file, or standard input for "-"; prints why not and returns false.
bool ReadInput(const std::string& path, std::string& text) {
  bool read;
  if (path == "-") {
    read = ReadAll(stdin, text);
    if (!read) std::fprintf(stderr, "karvelin-sim: cannot read standard input: %s\n", std::strerror(errno));
  } else {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    read = f && ReadAll(f, text);
    const int error = errno;
    if (f) std::fclose(f);
    if (!read)
      std::fprintf(stderr, "karvelin-sim: cannot read '%s': %s\n", Shown(path).c_str(), std::strerror(error));
  }
  if (read && text.size() > karvelin::TScenarioScript::MaxSize) {
    std::fprintf(stderr, "%s: longer than %zu bytes, the most karvelin-sim reads\n", Shown(path).c_str(),
                 karvelin::TScenarioScript::MaxSize);
    return false;
  }
  return read;
}

struct TCommandLine {
  std::string Script, Vcd, Exercise;
  std::int64_t MaxHours = kMaxHours, MaxLogMiB = kMaxLogMiB;
};

bool Bound(const char* text, std::int64_t most, std::int64_t& value) {
  const char* end = text + std::strlen(text);
  const auto [at, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && at == end && value >= 1 && value <= most;
}

bool ParseCommandLine(int argc, char** argv, TCommandLine& line) {
  bool haveScript = false, haveHours = false, haveLog = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--max-hours" || arg == "--max-log-mb") {
      const bool hours = arg == "--max-hours";
      bool& seen = hours ? haveHours : haveLog;
      if (seen || i + 1 >= argc ||
          !Bound(argv[++i], hours ? kMostHours : kMostLogMiB, hours ? line.MaxHours : line.MaxLogMiB))
        return false;
      seen = true;
    } else if (arg == "--vcd" || arg == "--exercise") {
      std::string& value = arg == "--vcd" ? line.Vcd : line.Exercise;
      if (i + 1 >= argc || !value.empty() || argv[i + 1][0] == '\0') return false;
      value = argv[++i];
    } else if (haveScript || (arg.size() > 1 && arg[0] == '-')) {
      return false;
    } else {
      line.Script = arg;
      haveScript = true;
    }
  }
  return haveScript;
}

// The user's decimal separator; a separator of more than one byte cannot be
// shown by the label and falls back to a point.
char DecimalSeparator() {
  std::setlocale(LC_ALL, "");
  const char* point = std::localeconv()->decimal_point;
  return point && point[0] && !point[1] ? point[0] : '.';
}

// Memory that runs out (a long script on a small machine) is an error like
// any other, never an abort, wherever it happens.
[[noreturn]] void OutOfMemory() {
  std::fputs("karvelin-sim: out of memory\n", stderr);
  std::exit(ExitBadInput);
}

}  // namespace

int main(int argc, char** argv) {
  std::set_new_handler(OutOfMemory);
  // A file size limit (ulimit -f) fails a write like a full disk does, with
  // the file named in the message, rather than killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    karvelin::TScenarioHelp::Write(std::cout);
    return std::cout.flush() ? 0 : ExitOutputFailed;
  }
  TCommandLine line;
  if (!ParseCommandLine(argc, argv, line)) {
    std::fputs(kUsage, stderr);
    return ExitBadInput;
  }
  const std::string shownName = Shown(line.Script);
  std::string text, exerciseText;
  if (!ReadInput(line.Script, text)) return ExitBadInput;
  if (!line.Exercise.empty() && (line.Exercise == "-" || !ReadInput(line.Exercise, exerciseText))) {
    if (line.Exercise == "-") std::fputs(kUsage, stderr);
    return ExitBadInput;
  }

  karvelin::TForm1Options options;
  options.DecimalSeparator = DecimalSeparator();
  karvelin::TScenarioRunner runner(std::move(options));
  karvelin::TScenarioScript script;
  if (!script.Parse(text, runner.Catalog())) {
    const karvelin::TScenarioError& e = *script.Error();
    std::fprintf(stderr, "%s:%d: %s\n", shownName.c_str(), e.Line, e.Message.c_str());
    return ExitBadInput;
  }
  karvelin::TExercise exercise;
  if (!line.Exercise.empty()) {
    if (!exercise.Parse(exerciseText, runner.Catalog())) {
      const karvelin::TScenarioError& e = *exercise.Error();
      std::fprintf(stderr, "%s:%d: %s\n", Shown(line.Exercise).c_str(), e.Line, e.Message.c_str());
      return ExitBadInput;
    }
    if (const auto e = karvelin::TExercisePlay::CheckTrainee(script, &exercise)) {
      std::fprintf(stderr, "%s:%d: %s\n", shownName.c_str(), e->Line, e->Message.c_str());
      return ExitBadInput;
    }
  }

  std::ios::sync_with_stdio(false);
  // Attached from time 0: the chart starts where the window starts.
  karvelin::TTimingRecorder recorder(runner.Form());
  std::vector<karvelin::TChangeObserver*> observers;
  if (!line.Vcd.empty()) observers.push_back(&recorder);
  TCountingBuffer counted(std::cout.rdbuf());
  std::ostream log(&counted);
  karvelin::TScenarioBounds bounds;
  bounds.UntilMs = line.MaxHours * 3'600'000;
  bounds.TimeReached = "the run reached its bound of " + std::to_string(line.MaxHours) +
                       " h of simulated time (--max-hours raises it)";
  const std::uint64_t maxLog = std::uint64_t(line.MaxLogMiB) << 20;
  bounds.Stop = [&]() -> std::string {
    if (counted.Count() <= maxLog) return {};
    return "the log reached its bound of " + std::to_string(line.MaxLogMiB) + " MiB (--max-log-mb raises it)";
  };
  try {
    if (line.Exercise.empty()) {
      karvelin::TScenarioHooks hooks;
      hooks.Observers = observers;
      hooks.Bounds = bounds;
      runner.Run(script, log, hooks);
    } else {
      const karvelin::TExerciseResult result =
          karvelin::TExercisePlay::Play(runner, exercise, script, observers, bounds);
      log << result.CsvLine(shownName) << '\n';
    }
  } catch (const karvelin::TScenarioError& e) {
    log.flush();
    std::cout.flush();
    std::fprintf(stderr, "%s:%d: %s\n", shownName.c_str(), e.Line, e.Message.c_str());
    return ExitBadInput;
  }
  log.flush();
  std::cout.flush();
  if (!log || !std::cout) {
    std::fprintf(stderr, "karvelin-sim: cannot write the log\n");
    return ExitOutputFailed;
  }
  if (!line.Vcd.empty()) {
    std::string error;
    if (!karvelin::TVcdWriter::WriteFile(line.Vcd, recorder, error)) {
      std::fprintf(stderr, "karvelin-sim: %s\n", error.c_str());
      return ExitOutputFailed;
    }
  }
  return 0;
}
