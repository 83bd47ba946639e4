// Files from and for outside the program: a reader that takes only a regular
// file of bounded size and never waits on a pipe; a writer that replaces a
// file whole or not at all, keeps its permissions, refuses what is not a
// regular file and fails cleanly under a file size limit.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "ProgramRun.h"
#include "ScratchFolder.h"
#include "TFileRead.h"
#include "TFileReplace.h"

namespace karvelin {
namespace {

namespace fs = std::filesystem;
using TKind = TFileError::TKind;

fs::path Fresh(const char* name) {
  const fs::path dir = ScratchFolder() / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void Put(const fs::path& p, const std::string& text, fs::perms perms = fs::perms(0644)) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
  fs::permissions(p, perms);
}

// Files left beside the target: none but those the case made.
std::size_t FilesIn(const fs::path& dir) {
  return std::size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(FileRead, TakesOnlyARegularFileOfBoundedSize) {
  const fs::path dir = Fresh("read");
  const fs::path file = dir / "file", pipe = dir / "pipe", link = dir / "link";
  Put(file, "twelve bytes");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  fs::create_symlink(file, link);
  const struct {
    const char* Name;
    fs::path Path;
    std::size_t Max;
    bool Read;
    TKind Kind;
  } cases[] = {
      {"regular", file, 12, true, TKind::None},
      {"through a link", link, 100, true, TKind::None},
      {"one byte too long", file, 11, false, TKind::TooLong},
      // Opening a pipe with no writer would wait for one for good.
      {"named pipe", pipe, 100, false, TKind::NotRegular},
      {"folder", dir, 100, false, TKind::NotRegular},
      {"endless device", "/dev/zero", 100, false, TKind::NotRegular},
      {"missing", dir / "missing", 100, false, TKind::System},
  };
  for (const auto& c : cases) {
    std::string text = "left over";
    TFileError error;
    EXPECT_EQ(TFileRead::Read(c.Path.string(), c.Max, text, error), c.Read) << c.Name;
    EXPECT_EQ(error.Kind, c.Kind) << c.Name;
    EXPECT_EQ(text, c.Read ? "twelve bytes" : "") << c.Name;
    if (!c.Read) {
      EXPECT_NE(error.Message.find(c.Path.string()), std::string::npos) << c.Name << ": " << error.Message;
    }
  }
}

TEST(FileReplace, WholeOrNothingKeepingPermissionsAndRefusingWhatIsNotAFile) {
  // A file size limit fails the write as a full disk does, once the signal
  // it sends is ignored (as the programs do).
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string bytes(100'000, 'n');
  const struct {
    const char* Name;
    std::function<void(const fs::path& target)> Make;
    std::optional<long> FileSizeLimit;
    bool Written;
    TKind Kind;
    fs::perms Perms;  // of the target afterwards
  } cases[] = {
      {"new file", [](const fs::path&) {}, {}, true, TKind::None, fs::perms(0644)},
      {"private file keeps its permissions",
       [](const fs::path& t) { Put(t, "old", fs::perms(0600)); }, {}, true, TKind::None, fs::perms(0600)},
      {"file size limit leaves the old file",
       [](const fs::path& t) { Put(t, "old", fs::perms(0640)); }, 4096, false, TKind::System, fs::perms(0640)},
      {"named pipe", [](const fs::path& t) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); }, {}, false,
       TKind::NotRegular, fs::perms(0600)},
      {"folder", [](const fs::path& t) { fs::create_directory(t); }, {}, false, TKind::NotRegular,
       fs::perms(0755)},
  };
  const mode_t mask = ::umask(022);
  for (const auto& c : cases) {
    const fs::path dir = Fresh("replace");
    const fs::path target = dir / "target";
    c.Make(target);
    if (fs::is_directory(target)) fs::permissions(target, fs::perms(0755));
    const bool wasFile = fs::is_regular_file(target);
    const std::string before = wasFile ? ReadWholeFile(target) : "";
    const std::size_t files = FilesIn(dir);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    if (c.FileSizeLimit) {
      rlimit limited = old;
      limited.rlim_cur = rlim_t(*c.FileSizeLimit);
      ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    TFileError error;
    const bool written = TFileReplace::Write(
        target.string(), std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(written, c.Written) << c.Name << ": " << error.Message;
    EXPECT_EQ(error.Kind, c.Kind) << c.Name;
    EXPECT_EQ(fs::status(target).permissions(), c.Perms) << c.Name;
    EXPECT_EQ(FilesIn(dir), c.Written && !wasFile ? files + 1 : files) << c.Name << ": no temporary file left";
    if (c.Written || wasFile) {
      EXPECT_EQ(ReadWholeFile(target), c.Written ? bytes : before) << c.Name;
    }
  }
  ::umask(mask);
}

}  // namespace
}  // namespace karvelin
