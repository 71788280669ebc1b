#include "platform/own_files.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/file_reading.h"

namespace tarvelo {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {

int OpenForWriting(const FolderEntry& entry, int truncate) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::openat(entry.folderFd, entry.name.c_str(), O_WRONLY | truncate | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) return fd;
    const int created = CreateOwnFile(entry);
    if (created >= 0 || errno != EEXIST) return created;
    // Made by someone else between the two calls: look again, a link is still refused.
  }
  return -1;
}

}  // namespace

FolderEntry InFolder(int folderFd, const std::string& folderPath, const std::string& path) {
  if (folderFd >= 0 && !folderPath.empty() && path.size() > folderPath.size() &&
      path.compare(0, folderPath.size(), folderPath) == 0 &&
      path.find('/', folderPath.size()) == std::string::npos)
    return {folderFd, path.substr(folderPath.size())};
  return {AT_FDCWD, path};
}

int CreateOwnFile(const FolderEntry& entry) {
  return ::openat(entry.folderFd, entry.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

int OpenOwnFileForWriting(const std::string& path) { return OpenForWriting({AT_FDCWD, path}, O_TRUNC); }
int OpenOwnFileForWriting(const FolderEntry& entry) { return OpenForWriting(entry, O_TRUNC); }

int OpenOwnFileForRewriting(const std::string& path) { return OpenOwnFileForRewriting(FolderEntry{AT_FDCWD, path}); }

int OpenOwnFileForRewriting(const FolderEntry& entry) {
  const int fd = OpenForWriting(entry, 0);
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

bool ReadOwnFile(const std::string& path, std::string& text) { return ReadOwnFile({AT_FDCWD, path}, text); }

bool ReadOwnFile(const FolderEntry& entry, std::string& text) {
  const int fd = ::openat(entry.folderFd, entry.name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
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

FolderCheck CheckedInfo(const struct stat& info) {
  if (!S_ISDIR(info.st_mode)) return FolderCheck::NotCreated;
  if (info.st_uid != ::geteuid() || (info.st_mode & S_IWOTH) != 0) return FolderCheck::ForeignOrShared;
  if ((info.st_mode & S_IWGRP) != 0 && !IsPrivateGroup(info.st_gid)) return FolderCheck::ForeignOrShared;
  return FolderCheck::Own;
}

}  // namespace

FolderCheck CheckOwnFolder(const std::string& dir) {
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0) return FolderCheck::NotCreated;
  return CheckedInfo(info);
}

FolderCheck CheckOwnFolder(int folderFd) {
  struct stat info {};
  if (::fstat(folderFd, &info) != 0) return FolderCheck::NotCreated;
  return CheckedInfo(info);
}

bool IsPrivateFolder(int folderFd) {
  struct stat info {};
  if (::fstat(folderFd, &info) != 0) return false;
  if ((info.st_mode & 07) != 0) return false;
  return (info.st_mode & 070) == 0 || IsPrivateGroup(info.st_gid);
}

bool ParentsProtected(const std::string& dir) {
  char* real = ::realpath(dir.c_str(), nullptr);
  if (real == nullptr) return false;
  std::string path = real;
  std::free(real);
  while (path.size() > 1) {
    path.erase(path.rfind('/') == 0 ? 1 : path.rfind('/'));
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    if (info.st_uid != 0 && info.st_uid != ::geteuid()) return false;
    const bool othersWrite = (info.st_mode & S_IWOTH) != 0 || ((info.st_mode & S_IWGRP) != 0 && !IsPrivateGroup(info.st_gid));
    if (othersWrite && (info.st_mode & S_ISVTX) == 0) return false;
  }
  return true;
}

FolderCheck MakeOwnFolder(const std::string& dir) {
  ::mkdir(dir.c_str(), 0700);
  return CheckOwnFolder(dir);
}

}  // namespace tarvelo
