/*
 * Runs a program as a child process whose three standard streams are tied to files in the scratch
 * folder, waits for it to end and then reads the two output files back. Files take any amount of
 * output, so the child cannot stall on a full pipe while the parent only waits. The file names are
 * fixed, so runs within one test program must follow one another.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string_view>

#include "ScratchFolder.h"

extern char** environ;

namespace karvelin {

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadWholeFile(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const TProgramInput& input) {
  const std::filesystem::path out = ScratchFolder() / "run.out", err = ScratchFolder() / "run.err",
                              in = ScratchFolder() / "run.in";
  // The temporary stream closes at the end of this statement, so the input is on disk before the
  // child opens it.
  if (input.Stdin) std::ofstream(in, std::ios::binary) << *input.Stdin;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.Stdin ? in.c_str() : "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

  std::vector<std::string> argStrings = {program.string()};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into argStrings, which must not grow or change until the spawn is done.
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The inherited LC_ALL is left out below, so the child sees just this one.
  std::vector<std::string> envStrings = {"LC_ALL=C"};
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 7) != "LC_ALL=") envStrings.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);

  // The limit is inherited by the child: set for the moment of the spawn.
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  if (input.FileSizeLimit) {
    rlimit limited = before;
    // Only the soft limit is lowered: an unprivileged process may raise it again up to the hard
    // limit, which the restore after the spawn relies on.
    limited.rlim_cur = rlim_t(*input.FileSizeLimit);
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  TProgramRun r;
  pid_t pid;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  if (input.FileSizeLimit) setrlimit(RLIMIT_FSIZE, &before);
  // If the spawn failed there is no child to wait for, and the result keeps Status -1 with Signal
  // 0.
  if (spawned == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
  posix_spawn_file_actions_destroy(&actions);
  r.Out = ReadWholeFile(out);
  r.Err = ReadWholeFile(err);
  return r;
}

}  // namespace karvelin
