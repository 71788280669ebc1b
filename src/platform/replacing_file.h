#pragma once

#include <string>

namespace tarvelo {

// Why a user's file cannot be written under a name.
enum class ReplaceRefusal {
  None,
  Link,         // the name is a symbolic link: never written through, never replaced
  NotRegular,   // a folder, a device, a pipe or a socket stands there
  ReadOnly,     // a file without write permission (checked by its bits, so also for root)
  NoFolder,     // the folder is missing, or the name cannot be looked up at all
  NoTemporary,  // no file can be made in the folder (not writable, full, read-only disk)
};

// What stands at the name now: None for a writable regular file or no file at all.
ReplaceRefusal CheckReplaceable(const std::string& destination);

// A user's file written whole or not at all: the bytes go into a temporary file of a short
// name of our own in the destination's folder, renamed over the destination only once
// complete. Until then the old file stays as it was; a run killed meanwhile leaves only the
// temporary, which the next one into that folder removes.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile();  // removes the temporary unless committed
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Checks the destination, removes temporaries that earlier runs left in its folder, and
  // makes the new one, open for writing.
  ReplaceRefusal Begin(const std::string& destination);
  const std::string& temporary() const { return temporary_; }
  int fd() const { return fd_; }

  // Gives the temporary the old file's permissions (or those of a new file), flushes it to
  // the disk and renames it over the destination. False when any step failed; the
  // temporary is gone then and the old file untouched.
  bool Commit();
  // Removes the temporary; the old file stays as it was.
  void Abandon();

 private:
  std::string destination_;
  std::string temporary_;
  int fd_ = -1;
};

// The temporaries' name: this prefix and six random characters.
inline constexpr const char* kReplacingFilePrefix = ".tarvelo-";

// Removes the temporaries of our name that no running program holds, owned by this user,
// from folder. The number removed.
int RemoveLeftOverTemporaries(const std::string& folder);

}  // namespace tarvelo
