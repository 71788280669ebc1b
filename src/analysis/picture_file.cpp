/*
 * Streams the pieces into a ReplacingFile and commits after the last byte; an empty path, a
 * refused start, a failed write and a failed commit all return the same message.
 */
#include "analysis/picture_file.h"

#include <unistd.h>

#include <cerrno>

#include "platform/replacing_file.h"
#include "program/message_table.h"

namespace tarvelo {

int WritePictureFile(const std::string& path, const std::vector<std::string>& pieces) {
  ReplacingFile file;
  if (path.empty() || file.Begin(path) != ReplaceRefusal::None) return kMessagePictureNotWritten;
  bool ok = true;
  for (const std::string& bytes : pieces) {
    for (std::size_t at = 0; ok && at < bytes.size();) {
      const ssize_t n = ::write(file.fd(), bytes.data() + at, bytes.size() - at);
      if (n < 0 && errno == EINTR) continue;
      // A short write just advances at; zero counts as failure, or the loop could repeat forever.
      ok = n > 0;
      if (ok) at += std::size_t(n);
    }
  }
  // Abandoned by its destructor when a write failed: whatever path held stays.
  return ok && file.Commit() ? 0 : kMessagePictureNotWritten;
}

}  // namespace tarvelo
