#include "platform/replacing_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tarvelo {

namespace {

constexpr std::size_t kRandomCharacters = 6;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsOurTemporaryName(const char* name) {
  const std::size_t prefix = std::strlen(kReplacingFilePrefix);
  return std::strncmp(name, kReplacingFilePrefix, prefix) == 0 && std::strlen(name) == prefix + kRandomCharacters;
}

}  // namespace

ReplaceRefusal CheckReplaceable(const std::string& destination) {
  struct stat info {};
  if (::lstat(destination.c_str(), &info) != 0) {
    if (errno != ENOENT) return ReplaceRefusal::NoFolder;
    struct stat folder {};
    return ::stat(FolderOf(destination).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) ? ReplaceRefusal::None
                                                                                              : ReplaceRefusal::NoFolder;
  }
  if (S_ISLNK(info.st_mode)) return ReplaceRefusal::Link;
  if (!S_ISREG(info.st_mode)) return ReplaceRefusal::NotRegular;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(destination.c_str(), W_OK) != 0)
    return ReplaceRefusal::ReadOnly;
  return ReplaceRefusal::None;
}

int RemoveLeftOverTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  const int dirFd = ::dirfd(dir);
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsOurTemporaryName(entry->d_name)) continue;
    const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {}, named {};
    // A running save holds its temporary locked; only an abandoned one of this user goes,
    // and only while the name still leads to the file that was looked at.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino && ::unlinkat(dirFd, entry->d_name, 0) == 0)
      ++removed;
    ::close(fd);
  }
  ::closedir(dir);
  return removed;
}

ReplacingFile::~ReplacingFile() { Abandon(); }

ReplaceRefusal ReplacingFile::Begin(const std::string& destination) {
  Abandon();
  if (const ReplaceRefusal refusal = CheckReplaceable(destination); refusal != ReplaceRefusal::None) return refusal;
  const std::string folder = FolderOf(destination);
  RemoveLeftOverTemporaries(folder);
  // A short name of its own, so that it fits wherever the destination's name fits.
  std::string name = (folder == "/" ? "" : folder) + "/" + kReplacingFilePrefix + std::string(kRandomCharacters, 'X');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReplaceRefusal::NoFolder : ReplaceRefusal::NoTemporary;
  ::flock(fd, LOCK_EX);  // held until the end: the file is in use
  destination_ = destination;
  temporary_ = name;
  fd_ = fd;
  return ReplaceRefusal::None;
}

bool ReplacingFile::Commit() {
  if (fd_ < 0) return false;
  struct stat existing {};
  mode_t mode = 0;
  if (::lstat(destination_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    mode = existing.st_mode & 07777;
    if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())
      static_cast<void>(::fchown(fd_, existing.st_uid, existing.st_gid));  // root saving over a user's file
  } else {
    // A new file is the user's alone (a recording of a class is nobody else's to read),
    // narrowed further by a stricter umask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0600 & ~mask;
  }
  bool ok = ::fchmod(fd_, mode) == 0 && ::fsync(fd_) == 0;
  // The name is checked again: a link put there since the question is replaced itself by the
  // rename, never followed; but the refusal stays the same for everyone.
  ok = ok && CheckReplaceable(destination_) != ReplaceRefusal::Link;
  ok = ok && ::rename(temporary_.c_str(), destination_.c_str()) == 0;
  if (!ok) {
    Abandon();
    return false;
  }
  temporary_.clear();
  // The rename itself reaches the disk, so a crash right after keeps the new file.
  const int folder = ::open(FolderOf(destination_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    static_cast<void>(::fsync(folder));
    ::close(folder);
  }
  ::close(fd_);
  fd_ = -1;
  return true;
}

void ReplacingFile::Abandon() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace tarvelo
