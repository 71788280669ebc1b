#include "platform/own_files.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/file_reading.h"

namespace tarvelo {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {

int OpenForWriting(const std::string& path, int truncate) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(path.c_str(), O_WRONLY | truncate | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) return fd;
    const int created = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (created >= 0 || errno != EEXIST) return created;
    // Made by someone else between the two calls: look again, a link is still refused.
  }
  return -1;
}

}  // namespace

int OpenOwnFileForWriting(const std::string& path) { return OpenForWriting(path, O_TRUNC); }

int OpenOwnFileForRewriting(const std::string& path) {
  const int fd = OpenForWriting(path, 0);
  if (fd < 0) return fd;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return -1;
  }
  if (S_ISREG(info.st_mode) && info.st_size > kRewrittenInPlaceBytes && ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return -1;
  }
  // Pages of the old file that are no longer cached are read back ahead of the writes.
  if (S_ISREG(info.st_mode) && info.st_size > 0) ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
  return fd;
}

bool ReadOwnFile(const std::string& path, std::string& text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  text.clear();
  char buffer[65536];
  bool ok = true;
  for (;;) {
    const ssize_t n = ReadSome(fd, buffer, sizeof buffer);
    if (n < 0) ok = false;
    if (n <= 0) break;
    text.append(buffer, std::size_t(n));
  }
  ::close(fd);
  return ok;
}

namespace {

// A group of the user's alone: named after the user, the user's primary group, no other
// member listed (what a umask of 002 relies on).
bool IsPrivateGroup(gid_t gid) {
  const passwd* user = ::getpwuid(::geteuid());
  if (user == nullptr || user->pw_gid != gid) return false;
  const std::string name = user->pw_name;
  const group* g = ::getgrgid(gid);
  if (g == nullptr || name != g->gr_name) return false;
  for (char** member = g->gr_mem; member != nullptr && *member != nullptr; ++member)
    if (name != *member) return false;
  return true;
}

}  // namespace

FolderCheck CheckOwnFolder(const std::string& dir) {
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return FolderCheck::NotCreated;
  if (info.st_uid != ::geteuid() || (info.st_mode & S_IWOTH) != 0) return FolderCheck::ForeignOrShared;
  if ((info.st_mode & S_IWGRP) != 0 && !IsPrivateGroup(info.st_gid)) return FolderCheck::ForeignOrShared;
  return FolderCheck::Own;
}

FolderCheck MakeOwnFolder(const std::string& dir) {
  ::mkdir(dir.c_str(), 0700);
  return CheckOwnFolder(dir);
}

}  // namespace tarvelo
