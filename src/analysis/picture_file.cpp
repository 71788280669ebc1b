#include "analysis/picture_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "program/message_table.h"

namespace tarvelo {

int WritePictureFile(const std::string& path, const std::vector<std::string>& pieces) {
  struct stat info {};
  if (path.empty() || (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)))
    return kMessagePictureNotWritten;
  const std::size_t slash = path.rfind('/');
  std::string temporary = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".tarvelo-picture-XXXXXX";
  const int fd = ::mkstemp(temporary.data());  // mode 0600
  if (fd < 0) return kMessagePictureNotWritten;
  bool ok = true;
  for (const std::string& bytes : pieces) {
    for (std::size_t at = 0; ok && at < bytes.size();) {
      const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;
      if (ok) at += std::size_t(n);
    }
  }
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return kMessagePictureNotWritten;
  }
  return 0;
}

}  // namespace tarvelo
