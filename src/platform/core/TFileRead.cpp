#include "TFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace karvelin {

namespace {

bool SystemError(TFileError& error, const std::string& path, int code) {
  error = {TFileError::TKind::System, code, "cannot read " + path + ": " + std::strerror(code)};
  return false;
}

}  // namespace

bool TFileRead::Read(const std::string& path, std::size_t maxSize, std::string& text, TFileError& error) {
  text.clear();
  error = {};
  // Opened without waiting: a named pipe with no writer would otherwise hold
  // the open itself.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return SystemError(error, path, errno);
  struct TClose {
    int Fd;
    ~TClose() { ::close(Fd); }
  } close{fd};
  struct stat st;
  if (::fstat(fd, &st) != 0) return SystemError(error, path, errno);
  if (!S_ISREG(st.st_mode)) {
    error = {TFileError::TKind::NotRegular, 0, path + " is not a regular file; nothing is read from it"};
    return false;
  }
  auto tooLong = [&] {
    text.clear();
    error = {TFileError::TKind::TooLong, 0,
             path + " is longer than " + std::to_string(maxSize) + " bytes, the most that is read"};
    return false;
  };
  if (std::uint64_t(st.st_size) > maxSize) return tooLong();
  text.reserve(std::size_t(st.st_size));
  // The file may grow while it is read: no more than one byte past the most
  // is taken.
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      text.clear();
      return SystemError(error, path, errno);
    }
    if (n == 0) break;
    text.append(buffer, std::size_t(n));
    if (text.size() > maxSize) return tooLong();
  }
  return true;
}

}  // namespace karvelin
