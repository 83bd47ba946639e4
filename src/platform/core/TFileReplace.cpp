#include "TFileReplace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace karvelin {

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return "not a regular file";
}

// The file a write to `path` replaces: symbolic links are followed to the
// file they name, which need not exist yet. Anything but a regular file (a
// device, a pipe, a socket, a folder) is refused: renaming a file over it
// would destroy it, and writing into it would not give the file.
bool WritableTarget(const std::string& path, std::string& target, mode_t& mode, TFileError& error) {
  std::string p = path;
  auto system = [&](const std::string& what, int code) {
    error = {TFileError::TKind::System, code, what + ": " + std::strerror(code)};
    return false;
  };
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0) {
      if (errno == ENOENT) {
        target = p;
        mode = 0;
        return true;
      }
      return system("cannot examine " + p, errno);
    }
    if (S_ISREG(st.st_mode)) {
      target = p;
      mode = st.st_mode & 07777;
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      error = {TFileError::TKind::NotRegular, 0,
               p + " is " + KindOf(st.st_mode) + ", not a regular file; it is left as it is"};
      return false;
    }
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
    if (n < 0 || std::size_t(n) >= link.size()) return system("cannot follow the link " + p, n < 0 ? errno : ENAMETOOLONG);
    link.resize(std::size_t(n));
    p = link.front() == '/' ? link : FolderOf(p) + "/" + link;
  }
  return system("cannot follow the link " + path, ELOOP);
}

// The permissions a new file gets: 0666 less the process's umask, read from
// /proc (setting the umask to learn it would race with other threads).
mode_t NewFileMode() {
  mode_t mask = 022;
  if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned value;
    while (std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "Umask: %o", &value) == 1) {
        mask = mode_t(value);
        break;
      }
    std::fclose(f);
  }
  return 0666 & ~mask;
}

}  // namespace

bool TFileReplace::Write(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
  TFileError e;
  if (Write(path, bytes, e)) return true;
  error = std::move(e.Message);
  return false;
}

bool TFileReplace::Write(const std::string& path, std::span<const std::uint8_t> bytes, TFileError& error) {
  error = {};
  std::string target;
  mode_t mode = 0;
  if (!WritableTarget(path, target, mode, error)) return false;

  std::string temp = FolderOf(target) + "/." + NameOf(target) + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    const int code = errno;
    error = {TFileError::TKind::System, code,
             "cannot create a temporary file beside " + target + ": " + std::strerror(code)};
    return false;
  }
  // Every failure from here on removes the temporary file: a full disk or an
  // I/O error leaves nothing behind, and the target as it was.
  auto fail = [&](const char* what, int code, bool open) {
    if (open) ::close(fd);
    ::unlink(temp.c_str());
    error = {TFileError::TKind::System, code, std::string(what) + " " + target + ": " + std::strerror(code)};
    return false;
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("cannot write", errno, true);
    }
    done += std::size_t(n);
  }
  // mkstemp creates the file for its owner only: the file replaced keeps its
  // permissions, a new one gets the user's usual ones.
  if (::fchmod(fd, mode ? mode : NewFileMode()) != 0) return fail("cannot set the permissions of", errno, true);
  // Some file systems report a lack of space only when the data goes to disk.
  if (::fsync(fd) != 0) return fail("cannot flush", errno, true);
  if (::close(fd) != 0) return fail("cannot close", errno, false);
  if (std::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot rename the new file onto", errno, false);
  return true;
}

}  // namespace karvelin
