#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace karvelin {

// A program run as its users run it, under LC_ALL=C: its exit status (-1
// when a signal ended it), standard output and standard error.
struct TProgramRun {
  int Status = -1;
  int Signal = 0;
  std::string Out, Err;
};

struct TProgramInput {
  // Standard input; /dev/null when not given.
  std::optional<std::string> Stdin;
  // A file size limit for the program (ulimit -f), in bytes.
  std::optional<long> FileSizeLimit;
};

TProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const TProgramInput& input = {});

std::string ReadWholeFile(const std::filesystem::path& p);

}  // namespace karvelin
