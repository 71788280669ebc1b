#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvelo {

// The UTF-8 byte-order mark a text file may start with; it is not part of the text.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Opens path for reading; -1 when it cannot be opened or is no regular file (a directory
// holds no text, a pipe or a device may block or never end). info, when given, receives the
// file's status.
int OpenForReading(const std::string& path, struct stat* info = nullptr);

// One read(2) of up to size bytes, repeated when a signal interrupts it: the count (0 at the
// end of the file) or -1 after a read error.
ssize_t ReadSome(int fd, void* out, std::size_t size);

// Up to count bytes from offset, in as many reads as it takes: short only at the end of the
// file; -1 after a read error.
std::int64_t ReadFileAt(int fd, std::int64_t offset, void* out, std::size_t count);

// Whether the two names reach the same file (device and inode); false when either is missing.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace tarvelo
