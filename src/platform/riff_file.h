#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/own_files.h"

namespace tarvelo {

// A four-character chunk code, first character in the low byte (as it lies in the file).
constexpr std::uint32_t FourCC(const char (&code)[5]) {
  return std::uint32_t(std::uint8_t(code[0])) | std::uint32_t(std::uint8_t(code[1])) << 8 |
         std::uint32_t(std::uint8_t(code[2])) << 16 | std::uint32_t(std::uint8_t(code[3])) << 24;
}

// One chunk: its id, the size of its data, its form or list type (RIFF and LIST only) and
// the absolute offset of its data, the first byte that size counts (for RIFF and LIST,
// the type).
struct ChunkInfo {
  std::uint32_t id = 0;
  std::uint32_t size = 0;
  std::uint32_t type = 0;
  std::int64_t dataOffset = 0;
  bool dirty = false;  // created while writing: its size is written on ascending
};

enum class RiffStatus {
  Ok,
  EndOfParent,      // descending found no (further) chunk: a clean end
  TruncatedHeader,  // fewer bytes than a chunk header before the end
  ReadError,
  WriteError,
  SeekError,
  NotOpen,
};

enum class DescendMode {
  Next,       // the chunk at the current position
  FindChunk,  // search by id from the current position, inside the parent
  FindRiff,   // search for a RIFF chunk of the given type
  FindList,   // search for a LIST chunk of the given type
};

enum class CreateMode { Plain, Riff, List };

// RIFF chunk services over a file or a memory buffer: open, read, write, seek,
// descend, ascend, create chunk, close. Reading a memory buffer needs no file at all,
// which is what the tests of crafted files and the fuzzers use.
class RiffFile {
 public:
  RiffFile() = default;
  ~RiffFile();
  RiffFile(const RiffFile&) = delete;
  RiffFile& operator=(const RiffFile&) = delete;

  // Only a regular file opens: a FIFO, a device or a directory is refused at once (a FIFO
  // would block the opening until some writer came).
  bool OpenRead(const std::string& path);
  bool OpenRead(const FolderEntry& entry);
  bool OpenMemory(std::span<const std::uint8_t> bytes);  // the bytes must outlive the reading
  // Opens or newly creates a file for writing from its start; a symbolic link in its place is
  // refused. The file ends where the writing ends once closed: what an old file held past
  // that is cut off then (it is written over until then, see OpenOwnFileForRewriting).
  bool Create(const std::string& path);
  bool Create(const FolderEntry& entry);
  void Close();
  bool IsOpen() const { return fd_ >= 0 || memory_ != nullptr; }
  // The open file's descriptor, -1 for none or a memory buffer; the file keeps it.
  int Descriptor() const { return fd_; }

  // Bytes read (fewer at the end), or -1 on a read error.
  std::int64_t Read(void* buffer, std::size_t count);
  bool Write(const void* buffer, std::size_t count);
  // Absolute position; -1 on failure.
  std::int64_t Seek(std::int64_t offset);
  std::int64_t Position() const { return position_; }
  // Reads at an absolute offset without moving the position; several threads may call it at
  // once. Bytes read (fewer at the end), or -1 on a read error.
  std::int64_t ReadAt(std::int64_t offset, void* buffer, std::size_t count) const;
  // Bytes the file or the buffer holds; -1 when unknown.
  std::int64_t Size() const;
  // A descriptor of its own on the open file, which the caller closes, or -1: readers on
  // other threads keep reading it after this opening is closed.
  int DuplicateDescriptor() const;
  // The buffer of a memory opening; empty for a file.
  std::span<const std::uint8_t> MemoryBytes() const {
    return memory_ != nullptr ? std::span<const std::uint8_t>(memory_, memorySize_) : std::span<const std::uint8_t>();
  }

  // Reads a chunk header (and the type of a RIFF or LIST chunk) into chunk. With a parent,
  // the search stays within the parent's data; FindChunk, FindRiff and FindList skip other
  // chunks (and their pad bytes) until chunk.id (chunk.type for the forms) is found. On Ok
  // the position is the chunk's data.
  RiffStatus Descend(ChunkInfo& chunk, const ChunkInfo* parent, DescendMode mode);
  // Reading: moves to the end of the chunk, past its pad byte. Writing a chunk created here:
  // adds the pad byte of an odd size, writes the final size into the header and moves to
  // the chunk's end.
  RiffStatus Ascend(ChunkInfo& chunk);
  // Writes a header for chunk.id (RIFF or LIST with chunk.type) at the current position.
  RiffStatus CreateChunk(ChunkInfo& chunk, CreateMode mode);
  // While writing the last chunk of the file (data, inside the RIFF chunk): puts into both
  // headers the sizes they would have if the file ended here, without moving, and flushes
  // the file to the disk, so that a file cut short by a kill or a power cut reads as a whole
  // sound of what was written. Ascend writes the final sizes over them.
  bool WriteSizesSoFar(const ChunkInfo& riff, const ChunkInfo& data);

 private:
  int fd_ = -1;
  bool writing_ = false;
  const std::uint8_t* memory_ = nullptr;
  std::size_t memorySize_ = 0;
  std::int64_t position_ = 0;
  std::int64_t written_ = 0;  // end of the bytes written in full; Close cuts the file there

  // The look-ahead window of Descend over a file.
  std::vector<std::uint8_t> window_;
  std::int64_t windowStart_ = 0;
  std::int64_t windowLength_ = 0;
  // Up to count bytes at offset through the window (or the memory buffer): their number
  // with bytes pointing at them, or -1 on a read error.
  std::int64_t HeaderBytes(std::int64_t offset, std::size_t count, const std::uint8_t*& bytes);
  // The end of the run of zero bytes that begins at offset, as far as the window and the
  // file's holes tell; at least offset.
  std::int64_t ZeroRunEnd(std::int64_t offset);
};

}  // namespace tarvelo
