#include "platform/file_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tarvelo {

int OpenForReading(const std::string& path, struct stat* info) {
  // Without waiting: opening a pipe for reading blocks until someone writes to it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat own {};
  struct stat& status = info != nullptr ? *info : own;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

ssize_t ReadSome(int fd, void* out, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, out, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

std::int64_t ReadFileAt(int fd, std::int64_t offset, void* out, std::size_t count) {
  auto* bytes = static_cast<char*>(out);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::pread(fd, bytes + done, count - done, off_t(offset + std::int64_t(done)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += std::size_t(n);
  }
  return std::int64_t(done);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat x {}, y {};
  return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

}  // namespace tarvelo
