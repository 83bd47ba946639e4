// karvelin-sim: runs the circuit without a window and plays a script of
// operator actions against it, writing the event log to standard output.
//
//   karvelin-sim [--vcd FILE] [--exercise FILE] SCRIPT      (SCRIPT may be -)
//   karvelin-sim --help                                     the script language
//
// --vcd also writes the timing chart of the run as a value change dump.
// --exercise plays the script as a trainee's actions against an exercise and
// prints the result as one CSV row instead of the log.
//
// Exit status: 0 after a full run, 2 for a bad command line or a bad, too
// long or unreadable script or exercise (nothing is run then) or a step that
// fails while running (the rows before it are written), 1 when the log or
// the value change dump cannot be written.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
    "usage: karvelin-sim [--vcd FILE] [--exercise FILE] SCRIPT   (SCRIPT may be - for standard input)\n";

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
};

bool ParseCommandLine(int argc, char** argv, TCommandLine& line) {
  bool haveScript = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--vcd" || arg == "--exercise") {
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
      std::fprintf(stderr, "%s:%d: %s\n", line.Exercise.c_str(), e.Line, e.Message.c_str());
      return ExitBadInput;
    }
    if (const auto e = karvelin::TExercisePlay::CheckTrainee(script)) {
      std::fprintf(stderr, "%s:%d: %s\n", shownName.c_str(), e->Line, e->Message.c_str());
      return ExitBadInput;
    }
  }

  std::ios::sync_with_stdio(false);
  // Attached from time 0: the chart starts where the window starts.
  karvelin::TTimingRecorder recorder(runner.Form(), runner.Scheduler());
  std::vector<karvelin::TChangeObserver*> observers;
  if (!line.Vcd.empty()) observers.push_back(&recorder);
  try {
    if (line.Exercise.empty()) {
      karvelin::TScenarioHooks hooks;
      hooks.Observers = observers;
      runner.Run(script, std::cout, hooks);
    } else {
      const karvelin::TExerciseResult result = karvelin::TExercisePlay::Play(runner, exercise, script, observers);
      std::cout << result.CsvLine(shownName) << '\n';
    }
  } catch (const karvelin::TScenarioError& e) {
    std::cout.flush();
    std::fprintf(stderr, "%s:%d: %s\n", shownName.c_str(), e.Line, e.Message.c_str());
    return ExitBadInput;
  }
  std::cout.flush();
  if (!std::cout) {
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
