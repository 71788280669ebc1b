/*
 * Reads and writes chunked RIFF data at one current position, over a file descriptor or a block of
 * memory. A reader lets Descend find a header and stand at its contents, reads, and calls Ascend
 * to step past the chunk. A writer calls CreateChunk, which puts down a provisional size, then
 * Write, then Ascend, which goes back and fills in the real size. ChunkInfo carries the state
 * between those calls: dataOffset is the byte after the size field, so the size lies at dataOffset
 * - 4. Chunks nest, so inner ones must be ascended before the outer one.
 */
#include "platform/riff_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_reading.h"
#include "platform/own_files.h"

namespace tarvelo {

namespace {

constexpr std::uint32_t kRiff = FourCC("RIFF");
constexpr std::uint32_t kList = FourCC("LIST");

// Put together byte by byte, so neither the host's byte order nor the alignment of p matters. Each
// byte is widened first, as shifting a promoted int by 24 could reach the sign bit.
std::uint32_t LittleEndian32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

void PutLittleEndian32(std::uint8_t* p, std::uint32_t v) {
  p[0] = std::uint8_t(v);
  p[1] = std::uint8_t(v >> 8);
  p[2] = std::uint8_t(v >> 16);
  p[3] = std::uint8_t(v >> 24);
}

// The pad byte that follows a chunk of odd size; the one place it is computed.
constexpr std::int64_t PaddedSize(std::uint32_t size) { return std::int64_t(size) + (size & 1u); }

// The most HeaderBytes can give from a file at once; a larger count would come back short even in
// the middle of the file.
constexpr std::size_t kWindowBytes = 65536;

}  // namespace

RiffFile::~RiffFile() { Close(); }

bool RiffFile::OpenRead(const std::string& path) { return OpenRead(FolderEntry{AT_FDCWD, path}); }

bool RiffFile::OpenRead(const FolderEntry& entry) {
  Close();
  // Without O_NONBLOCK the opening of a FIFO waits for a writer. A link is followed only in
  // a name of the user's: none is ever made in the working folder.
  const int noFollow = entry.folderFd == AT_FDCWD ? 0 : O_NOFOLLOW;
  const int fd = ::openat(entry.folderFd, entry.name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow);
  if (fd < 0) return false;
  struct stat info {};
  // Asked of the open descriptor and not of the name, so the answer holds for the very file that
  // will be read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  // O_NONBLOCK served the opening only. It is a flag of the open file itself, so clearing it here
  // also covers descriptors duplicated later.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  writing_ = false;
  position_ = 0;
  return true;
}

// The bytes are not copied: they must outlive their use here, until Close or the next opening.
bool RiffFile::OpenMemory(std::span<const std::uint8_t> bytes) {
  Close();
  // An empty span may have a null pointer, and a null memory_ means that no memory is open. The
  // address of this byte keeps the two apart; with size 0 it is never read.
  static const std::uint8_t kEmpty = 0;
  memory_ = bytes.empty() ? &kEmpty : bytes.data();
  memorySize_ = bytes.size();
  position_ = 0;
  return true;
}

bool RiffFile::Create(const std::string& path) { return Create(FolderEntry{AT_FDCWD, path}); }

bool RiffFile::Create(const FolderEntry& entry) {
  Close();
  // A working file starts empty: were it written over, a kill halfway would leave the old
  // sound's bytes after the new ones, and the next start would offer them as one sound.
  // Elsewhere the file is written over and Close cuts it where the writing ends.
  fd_ = entry.folderFd != AT_FDCWD ? OpenOwnFileForWriting(entry) : OpenOwnFileForRewriting(entry);
  // Set even when the opening failed, which is harmless because Write, CreateChunk and Close also
  // look at fd_.
  writing_ = true;
  position_ = 0;
  written_ = 0;
  return fd_ >= 0;
}

void RiffFile::Close() {
  // A write that failed part of the way (a full disk, a size limit) may have left bytes past
  // the last complete one, and a file written over may hold old ones there: the file ends
  // where its written chunks end.
  if (fd_ >= 0 && writing_) {
    struct stat info {};
    // This only ever shortens: with 1200 bytes written over an old file of 5000, the file ends at
    // 1200.
    if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > written_)
      static_cast<void>(::ftruncate(fd_, off_t(written_)));
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  memory_ = nullptr;
  memorySize_ = 0;
  writing_ = false;
  position_ = 0;
  windowStart_ = windowLength_ = 0;
}

std::int64_t RiffFile::Read(void* buffer, std::size_t count) {
  if (memory_ != nullptr) {
    // Seek accepts an offset past the end of the memory; without this test the subtraction below
    // would wrap round.
    if (position_ >= std::int64_t(memorySize_)) return 0;
    std::size_t available = memorySize_ - std::size_t(position_);
    std::size_t n = count < available ? count : available;
    std::memcpy(buffer, memory_ + position_, n);
    position_ += std::int64_t(n);
    return std::int64_t(n);
  }
  if (fd_ < 0) return -1;
  auto* out = static_cast<std::uint8_t*>(buffer);
  std::size_t done = 0;
  // A read may bring less than asked for, so it is repeated until count is reached or the file
  // ends. A result below count therefore means the end of the file.
  while (done < count) {
    ssize_t n = ::read(fd_, out + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += std::size_t(n);
  }
  position_ += std::int64_t(done);
  return std::int64_t(done);
}

bool RiffFile::Write(const void* buffer, std::size_t count) {
  if (fd_ < 0 || !writing_) return false;
  auto* in = static_cast<const std::uint8_t*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = ::write(fd_, in + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += std::size_t(n);
  }
  // Reached only when all of count was written. After a failure position_ and written_ keep their
  // old values, and so Close can cut off a partial piece.
  position_ += std::int64_t(done);
  // The furthest end, not the latest: Ascend goes back to write a size, and that must not make
  // Close cut off the data behind it.
  written_ = std::max(written_, position_);
  return true;
}

std::int64_t RiffFile::ReadAt(std::int64_t offset, void* buffer, std::size_t count) const {
  if (offset < 0) return -1;
  if (memory_ != nullptr) {
    if (offset >= std::int64_t(memorySize_)) return 0;
    const std::size_t n = std::min(count, memorySize_ - std::size_t(offset));
    std::memcpy(buffer, memory_ + offset, n);
    return std::int64_t(n);
  }
  if (fd_ < 0) return -1;
  return ReadFileAt(fd_, offset, buffer, count);
}

std::int64_t RiffFile::Size() const {
  if (memory_ != nullptr) return std::int64_t(memorySize_);
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return -1;
  return std::int64_t(info.st_size);
}

// The caller owns the duplicate and closes it. Both descriptors share one file offset, so a plain
// read or seek on the duplicate would also move this object's place in the file. Memory has no
// descriptor and gives -1.
int RiffFile::DuplicateDescriptor() const { return fd_ >= 0 ? ::fcntl(fd_, F_DUPFD_CLOEXEC, 0) : -1; }

std::int64_t RiffFile::Seek(std::int64_t offset) {
  if (offset < 0) return -1;
  if (memory_ != nullptr) {
    position_ = offset;
    return position_;
  }
  if (fd_ < 0) return -1;
  off_t at = ::lseek(fd_, off_t(offset), SEEK_SET);
  if (at < 0) return -1;
  position_ = at;
  return position_;
}

// Points bytes at up to count bytes from offset and returns how many there are, fewer near the
// end, 0 past it. For a file the pointer leads into window_ and holds only until the next call,
// which may refill it.
std::int64_t RiffFile::HeaderBytes(std::int64_t offset, std::size_t count, const std::uint8_t*& bytes) {
  if (memory_ != nullptr) {
    if (offset >= std::int64_t(memorySize_)) return 0;
    bytes = memory_ + offset;
    return std::int64_t(std::min(count, memorySize_ - std::size_t(offset)));
  }
  const std::int64_t windowEnd = windowStart_ + windowLength_;
  // A request that is not wholly inside the window reloads it from offset. With a window of 0 to
  // 65536, a 12 byte header at 65530 would end at 65542, so the new window starts at 65530.
  if (offset < windowStart_ || offset + std::int64_t(count) > windowEnd) {
    window_.resize(kWindowBytes);
    const std::int64_t got = ReadAt(offset, window_.data(), window_.size());
    if (got < 0) return -1;
    windowStart_ = offset;
    windowLength_ = got;
  }
  bytes = window_.data() + (offset - windowStart_);
  return std::min<std::int64_t>(std::int64_t(count), windowStart_ + windowLength_ - offset);
}

// Returns where the zeros starting at offset stop, or offset itself if nothing can be read. It may
// stop early, at the end of one window, and the caller then simply asks again.
std::int64_t RiffFile::ZeroRunEnd(std::int64_t offset) {
  const std::uint8_t* p = nullptr;
  const std::int64_t available = HeaderBytes(offset, kWindowBytes, p);
  if (available <= 0) return offset;
  std::int64_t n = 0;
  while (n < available && p[n] == 0) ++n;
  if (n < available || memory_ != nullptr) return offset + n;
  // The whole window is zero: a hole of a sparse file reads as zeros up to the next data.
  const off_t data = ::lseek(fd_, off_t(offset + n), SEEK_DATA);
  // The lseek moved the descriptor but not position_; finish in Descend brings the two together
  // again.
  if (data >= 0) return std::max<std::int64_t>(offset + n, data);
  if (errno == ENXIO) return std::max<std::int64_t>(offset + n, Size());  // only a hole to the end
  return offset + n;
}

RiffStatus RiffFile::Descend(ChunkInfo& chunk, const ChunkInfo* parent, DescendMode mode) {
  if (!IsOpen()) return RiffStatus::NotOpen;
  // chunk is both the question and the answer: the wanted id and type are taken out first, and it
  // is overwritten only on a match.
  const std::uint32_t wantedId = chunk.id;
  const std::uint32_t wantedType = chunk.type;
  const std::int64_t parentEnd =
      parent != nullptr ? parent->dataOffset + std::int64_t(parent->size) : INT64_MAX;
  // Eight zero bytes are an empty chunk of id 0, which a search by id or type skips.
  const bool zeroChunksSkipped = (mode == DescendMode::FindChunk && wantedId != 0) ||
                                 mode == DescendMode::FindRiff || mode == DescendMode::FindList;
  // Each search reads afresh, so bytes changed in the file since the last one are not answered
  // from an old window.
  windowStart_ = windowLength_ = 0;
  std::int64_t at = position_;
  // Leaves position_ and the descriptor at the same place. A failed seek turns only Ok into
  // SeekError; an earlier reason for stopping is kept.
  auto finish = [&](std::int64_t position, RiffStatus status) {
    if (memory_ == nullptr && Seek(position) < 0 && status == RiffStatus::Ok) return RiffStatus::SeekError;
    position_ = position;
    return status;
  };
  for (;;) {
    if (at >= parentEnd) return finish(at, RiffStatus::EndOfParent);
    const std::uint8_t* header = nullptr;
    // Twelve bytes cover id, size and the type of a RIFF or LIST. Eight are enough for a plain
    // chunk, so a short one at the very end is still found.
    const std::int64_t got = HeaderBytes(at, 12, header);
    if (got < 0) return RiffStatus::ReadError;
    if (got == 0) return finish(at, RiffStatus::EndOfParent);
    if (got < 8 || at + 8 > parentEnd) return finish(at + std::min<std::int64_t>(got, 8), RiffStatus::TruncatedHeader);
    ChunkInfo found;
    found.id = LittleEndian32(header);
    found.size = LittleEndian32(header + 4);
    found.dataOffset = at + 8;
    if (zeroChunksSkipped && found.id == 0 && found.size == 0) {
      // Every whole group of eight zero bytes inside the parent is such a chunk.
      const std::int64_t zeroEnd = std::min(ZeroRunEnd(at), parentEnd);
      // Only whole groups of eight are skipped: with at = 100 and zeros up to 131, 31 / 8 * 8 = 24
      // leads to 124, and the last 7 zeros are read as part of the next header. The minimum of 8
      // keeps the loop moving.
      at += std::max<std::int64_t>(8, (zeroEnd - at) / 8 * 8);
      continue;
    }
    const bool isForm = found.id == kRiff || found.id == kList;
    if (isForm) {
      if (got < 12) return finish(at + got, RiffStatus::TruncatedHeader);
      found.type = LittleEndian32(header + 8);
    }
    bool match = false;
    switch (mode) {
      case DescendMode::Next: match = true; break;
      case DescendMode::FindChunk: match = found.id == wantedId; break;
      case DescendMode::FindRiff: match = found.id == kRiff && found.type == wantedType; break;
      case DescendMode::FindList: match = found.id == kList && found.type == wantedType; break;
    }
    if (match) {
      chunk = found;
      // In a RIFF or LIST the position goes behind the type, where its first inner chunk begins:
      // for one at 0, dataOffset is 8 and the position 12.
      return finish(found.dataOffset + (isForm ? 4 : 0), RiffStatus::Ok);
    }
    // The search stays on one level, and a RIFF or LIST that does not match is passed over with
    // its contents. A chunk of 5 bytes at 20 leads to 26, past its pad byte.
    at = found.dataOffset + PaddedSize(found.size);
  }
}

RiffStatus RiffFile::Ascend(ChunkInfo& chunk) {
  if (!IsOpen()) return RiffStatus::NotOpen;
  if (chunk.dirty && writing_) {
    // The size is taken from the current position, so a writer must stand at the end of the
    // chunk's contents when calling.
    std::int64_t end = position_;
    std::int64_t size = end - chunk.dataOffset;
    if (size < 0) size = 0;
    chunk.size = std::uint32_t(size);
    // The pad byte is written but not counted: data from 44 to 49 has size 5, and the next chunk
    // starts at 50.
    if (chunk.size & 1u) {
      const std::uint8_t pad = 0;
      if (!Write(&pad, 1)) return RiffStatus::WriteError;
      ++end;
    }
    std::uint8_t sizeBytes[4];
    PutLittleEndian32(sizeBytes, chunk.size);
    if (Seek(chunk.dataOffset - 4) < 0) return RiffStatus::SeekError;
    if (!Write(sizeBytes, sizeof sizeBytes)) return RiffStatus::WriteError;
    if (Seek(end) < 0) return RiffStatus::SeekError;
    // From here on another Ascend of this chunk only seeks past it.
    chunk.dirty = false;
    return RiffStatus::Ok;
  }
  if (Seek(chunk.dataOffset + PaddedSize(chunk.size)) < 0) return RiffStatus::SeekError;
  return RiffStatus::Ok;
}

// Makes a file still being written readable up to now, with both chunks left open. If riff's data
// starts at 8, data's at 44 and the position is 1044, the sizes become 1036 and 1000. Ascend still
// writes the final ones.
bool RiffFile::WriteSizesSoFar(const ChunkInfo& riff, const ChunkInfo& data) {
  if (fd_ < 0 || !writing_ || position_ < data.dataOffset) return false;
  for (const ChunkInfo* chunk : {&data, &riff}) {
    std::uint8_t sizeBytes[4];
    PutLittleEndian32(sizeBytes, std::uint32_t(position_ - chunk->dataOffset));
    // pwrite leaves the file offset alone, so the next Write goes on at the end of the sound.
    if (::pwrite(fd_, sizeBytes, sizeof sizeBytes, off_t(chunk->dataOffset - 4)) != sizeof sizeBytes) return false;
  }
  return ::fdatasync(fd_) == 0;
}

RiffStatus RiffFile::CreateChunk(ChunkInfo& chunk, CreateMode mode) {
  if (fd_ < 0 || !writing_) return RiffStatus::NotOpen;
  if (mode == CreateMode::Riff) chunk.id = kRiff;
  if (mode == CreateMode::List) chunk.id = kList;
  std::uint8_t header[12];
  PutLittleEndian32(header, chunk.id);
  // A RIFF or LIST counts its four type bytes in its size, so it starts at 4 and not at 0.
  PutLittleEndian32(header + 4, mode == CreateMode::Plain ? 0 : 4);
  PutLittleEndian32(header + 8, chunk.type);
  const std::size_t length = mode == CreateMode::Plain ? 8 : 12;
  if (!Write(header, length)) return RiffStatus::WriteError;
  // Write has moved position_ past the header; the type, if there is one, belongs to the data. A
  // RIFF at 0 ends its header at 12, and 12 - (12 - 8) gives 8.
  chunk.dataOffset = position_ - std::int64_t(length - 8);
  chunk.size = mode == CreateMode::Plain ? 0 : 4;
  chunk.dirty = true;
  return RiffStatus::Ok;
}

}  // namespace tarvelo
