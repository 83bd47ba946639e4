// karvelin-sim: runs the circuit without a window and plays a script of
// operator actions against it, writing the event log to standard output.
//
//   karvelin-sim SCRIPT      (or - for standard input)
//
// Exit status: 0 after a full run, 2 for a bad command line or a bad or
// unreadable script (nothing is run then), 1 when the log cannot be written.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "TScenarioRunner.h"
#include "TScenarioScript.h"

namespace {

constexpr int ExitBadInput = 2;
constexpr int ExitOutputFailed = 1;

bool ReadAll(std::FILE* f, std::string& text) {
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  return !std::ferror(f);
}

// The user's decimal separator; a separator of more than one byte cannot be
// shown by the label and falls back to a point.
char DecimalSeparator() {
  std::setlocale(LC_ALL, "");
  const char* point = std::localeconv()->decimal_point;
  return point && point[0] && !point[1] ? point[0] : '.';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: karvelin-sim SCRIPT   (SCRIPT may be - for standard input)\n");
    return ExitBadInput;
  }
  const std::string path = argv[1];
  const std::string shownName = path == "-" ? "<stdin>" : path;
  std::string text;
  if (path == "-") {
    if (!ReadAll(stdin, text)) {
      std::fprintf(stderr, "karvelin-sim: cannot read standard input: %s\n", std::strerror(errno));
      return ExitBadInput;
    }
  } else {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    const bool read = f && ReadAll(f, text);
    const int error = errno;
    if (f) std::fclose(f);
    if (!read) {
      std::fprintf(stderr, "karvelin-sim: cannot read '%s': %s\n", path.c_str(), std::strerror(error));
      return ExitBadInput;
    }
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

  std::ios::sync_with_stdio(false);
  try {
    runner.Run(script, std::cout);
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
  return 0;
}
