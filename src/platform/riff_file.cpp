#include "platform/riff_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/own_files.h"

namespace tarvelo {

namespace {

constexpr std::uint32_t kRiff = FourCC("RIFF");
constexpr std::uint32_t kList = FourCC("LIST");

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

}  // namespace

RiffFile::~RiffFile() { Close(); }

bool RiffFile::OpenRead(const std::string& path) {
  Close();
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  writing_ = false;
  position_ = 0;
  return fd_ >= 0;
}

bool RiffFile::OpenMemory(std::span<const std::uint8_t> bytes) {
  Close();
  static const std::uint8_t kEmpty = 0;
  memory_ = bytes.empty() ? &kEmpty : bytes.data();
  memorySize_ = bytes.size();
  position_ = 0;
  return true;
}

bool RiffFile::Create(const std::string& path) {
  Close();
  fd_ = OpenOwnFileForWriting(path);
  writing_ = true;
  position_ = 0;
  written_ = 0;
  return fd_ >= 0;
}

void RiffFile::Close() {
  // A write that failed part of the way (a full disk, a size limit) may have left bytes past
  // the last complete one: the file ends where its written chunks end.
  if (fd_ >= 0 && writing_) {
    struct stat info {};
    if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > written_)
      static_cast<void>(::ftruncate(fd_, off_t(written_)));
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  memory_ = nullptr;
  memorySize_ = 0;
  writing_ = false;
  position_ = 0;
}

std::int64_t RiffFile::Read(void* buffer, std::size_t count) {
  if (memory_ != nullptr) {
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
  position_ += std::int64_t(done);
  written_ = std::max(written_, position_);
  return true;
}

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

RiffStatus RiffFile::Descend(ChunkInfo& chunk, const ChunkInfo* parent, DescendMode mode) {
  if (!IsOpen()) return RiffStatus::NotOpen;
  const std::uint32_t wantedId = chunk.id;
  const std::uint32_t wantedType = chunk.type;
  const std::int64_t parentEnd =
      parent != nullptr ? parent->dataOffset + std::int64_t(parent->size) : INT64_MAX;
  for (;;) {
    if (position_ >= parentEnd) return RiffStatus::EndOfParent;
    std::uint8_t header[8];
    std::int64_t got = Read(header, sizeof header);
    if (got < 0) return RiffStatus::ReadError;
    if (got == 0) return RiffStatus::EndOfParent;
    if (got < std::int64_t(sizeof header) || position_ > parentEnd) return RiffStatus::TruncatedHeader;
    ChunkInfo found;
    found.id = LittleEndian32(header);
    found.size = LittleEndian32(header + 4);
    found.dataOffset = position_;
    const bool isForm = found.id == kRiff || found.id == kList;
    if (isForm) {
      std::uint8_t type[4];
      got = Read(type, sizeof type);
      if (got < 0) return RiffStatus::ReadError;
      if (got < std::int64_t(sizeof type)) return RiffStatus::TruncatedHeader;
      found.type = LittleEndian32(type);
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
      return RiffStatus::Ok;
    }
    if (Seek(found.dataOffset + PaddedSize(found.size)) < 0) return RiffStatus::SeekError;
  }
}

RiffStatus RiffFile::Ascend(ChunkInfo& chunk) {
  if (!IsOpen()) return RiffStatus::NotOpen;
  if (chunk.dirty && writing_) {
    std::int64_t end = position_;
    std::int64_t size = end - chunk.dataOffset;
    if (size < 0) size = 0;
    chunk.size = std::uint32_t(size);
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
    chunk.dirty = false;
    return RiffStatus::Ok;
  }
  if (Seek(chunk.dataOffset + PaddedSize(chunk.size)) < 0) return RiffStatus::SeekError;
  return RiffStatus::Ok;
}

RiffStatus RiffFile::CreateChunk(ChunkInfo& chunk, CreateMode mode) {
  if (fd_ < 0 || !writing_) return RiffStatus::NotOpen;
  if (mode == CreateMode::Riff) chunk.id = kRiff;
  if (mode == CreateMode::List) chunk.id = kList;
  std::uint8_t header[12];
  PutLittleEndian32(header, chunk.id);
  PutLittleEndian32(header + 4, mode == CreateMode::Plain ? 0 : 4);
  PutLittleEndian32(header + 8, chunk.type);
  const std::size_t length = mode == CreateMode::Plain ? 8 : 12;
  if (!Write(header, length)) return RiffStatus::WriteError;
  chunk.dataOffset = position_ - std::int64_t(length - 8);
  chunk.size = mode == CreateMode::Plain ? 0 : 4;
  chunk.dirty = true;
  return RiffStatus::Ok;
}

}  // namespace tarvelo
