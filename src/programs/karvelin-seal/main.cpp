// karvelin-seal: seals exercises for a training centre, so that the files
// its trainees open hold no fault, no element to name and no setup in plain
// text; the centre's trainee and instructor programs open them with its key.
//
//   karvelin-seal --new-key FILE                    makes the centre's key (mode 600; never overwrites)
//   karvelin-seal --key FILE --out DIR EXERCISE...  seals each exercise into DIR under its own name
//
// Every exercise is read as the window reads it before it is sealed: one
// that does not read is named with its line and nothing is written for it.
// Exit status: 0 all sealed, 1 some refused, 2 usage or key errors.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TExercise.h"
#include "TExerciseSeal.h"
#include "TScenarioRunner.h"

namespace {

namespace fs = std::filesystem;
using karvelin::TExerciseSeal;

int Usage() {
  std::fputs("usage: karvelin-seal --new-key FILE\n"
             "       karvelin-seal --key FILE --out DIR EXERCISE...\n",
             stderr);
  return 2;
}

// A regular file of at most `max` bytes, read whole.
bool ReadFile(const fs::path& path, std::size_t max, std::string& text, std::string& why) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return why = "not a regular file", false;
  if (fs::file_size(path, ec) > max) return why = "larger than " + std::to_string(max) + " bytes", false;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  if (!in && !in.eof()) return why = "cannot be read", false;
  text = s.str();
  return true;
}

int NewKey(const char* path) {
  const std::optional<TExerciseSeal::TKey> key = TExerciseSeal::NewKey();
  if (!key) {
    std::fputs("karvelin-seal: the system gave no random bytes\n", stderr);
    return 2;
  }
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) {
    std::fprintf(stderr, "karvelin-seal: cannot make %s: %s (a key is never overwritten)\n", path,
                 std::strerror(errno));
    return 2;
  }
  const std::string text = TExerciseSeal::KeyText(*key);
  const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
  if (::close(fd) != 0 || !written) {
    std::fprintf(stderr, "karvelin-seal: cannot write %s\n", path);
    ::unlink(path);
    return 2;
  }
  std::printf("karvelin-seal: key %s in %s\n", TExerciseSeal::KeyId(*key).c_str(), path);
  return 0;
}

bool SealOne(const fs::path& in, const fs::path& outDir, const TExerciseSeal::TKey& key) {
  std::string text, why;
  const std::string name = in.string();
  if (!ReadFile(in, karvelin::TExercise::MaxSize, text, why)) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), why.c_str());
    return false;
  }
  if (TExerciseSeal::IsSealed(text)) {
    std::fprintf(stderr, "%s: sealed already\n", name.c_str());
    return false;
  }
  karvelin::TScenarioRunner runner;
  karvelin::TExercise exercise;
  if (!exercise.Parse(text, runner.Catalog())) {
    std::fprintf(stderr, "%s:%d: %s\n", name.c_str(), exercise.Error()->Line, exercise.Error()->Message.c_str());
    return false;
  }
  const fs::path out = outDir / in.filename();
  std::error_code ec;
  if (fs::exists(out, ec) && fs::equivalent(in, out, ec)) {
    std::fprintf(stderr, "%s: would be sealed over itself; choose another --out\n", name.c_str());
    return false;
  }
  const std::string sealed = TExerciseSeal::Seal(text, key);
  // Written beside its place and renamed into it: whole or not at all.
  const fs::path part = out.string() + ".part";
  {
    std::ofstream o(part, std::ios::binary | std::ios::trunc);
    o << sealed;
    o.close();
    if (sealed.empty() || !o) {
      fs::remove(part, ec);
      std::fprintf(stderr, "%s: cannot write %s\n", name.c_str(), out.string().c_str());
      return false;
    }
  }
  fs::rename(part, out, ec);
  if (ec) {
    fs::remove(part, ec);
    std::fprintf(stderr, "%s: cannot write %s\n", name.c_str(), out.string().c_str());
    return false;
  }
  std::printf("%s -> %s\n", name.c_str(), out.string().c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--new-key") return NewKey(args[1].c_str());
  if (args.size() < 5 || args[0] != "--key" || args[2] != "--out") return Usage();
  std::string text, why;
  if (!ReadFile(args[1], 1024, text, why)) {
    std::fprintf(stderr, "karvelin-seal: %s: %s\n", args[1].c_str(), why.c_str());
    return 2;
  }
  const std::optional<TExerciseSeal::TKey> key = TExerciseSeal::ReadKey(text, why);
  if (!key) {
    std::fprintf(stderr, "karvelin-seal: %s: %s\n", args[1].c_str(), why.c_str());
    return 2;
  }
  std::error_code ec;
  if (!fs::is_directory(args[3], ec)) {
    std::fprintf(stderr, "karvelin-seal: %s is not a folder\n", args[3].c_str());
    return 2;
  }
  bool all = true;
  for (std::size_t i = 4; i < args.size(); ++i) all = SealOne(args[i], args[3], *key) && all;
  return all ? 0 : 1;
}
