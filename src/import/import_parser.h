#pragma once

// The parallel import's block parser: each job converts the lines that start in one block of
// the text, read at its offset, into the frames of the file's layout.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "import/text_import.h"

namespace tarvelo {

// The grid of blocks a text is read in: the first holds first bytes, each later one size.
struct BlockGrid {
  std::int64_t first, size;
  std::int64_t Start(std::int64_t k) const { return k == 0 ? 0 : first + (k - 1) * size; }
  // The end of the block that holds offset.
  std::int64_t EndOf(std::int64_t offset) const {
    return offset < first ? first : first + ((offset - first) / size + 1) * size;
  }
  std::int64_t StartOf(std::int64_t offset) const { return EndOf(offset) - (offset < first ? first : size); }
};

// Bytes of the text whose growth leaves the new bytes unwritten: they are read into at once.
class TextBytes {
 public:
  char* data() { return data_.get(); }
  const char* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  void clear() { size_ = 0; }
  void reserve(std::size_t n) {
    if (n > capacity_) Grow(n);
  }
  void resize(std::size_t n) {
    if (n > capacity_) Grow(std::max(n, 2 * capacity_));
    size_ = n;
  }
  char operator[](std::size_t i) const { return data_[i]; }

 private:
  void Grow(std::size_t capacity) {
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
    data_ = std::move(grown);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0, capacity_ = 0;
};

// One block of the text and what became of the lines that start in it.
struct ImportJob {
  enum class Ending {
    Block,      // the lines starting in the block are all converted
    TextEnd,    // the text ends in the block (a read failure when failed)
    Malformed,  // the line after the converted ones is malformed
    EmptyLine,  // the line after the converted ones is empty
  };
  std::int64_t start = 0, end = 0;  // the block's offsets in the text
  std::int64_t base = 0;            // the text offset of text[0]
  TextBytes text;
  std::int64_t textEnd = INT64_MAX;  // where the text ends, when that was reached
  bool failed = false;               // the text ends at textEnd because a read failed there
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t capacity = 0;
  std::int64_t lines = 0;  // converted lines, whose frames are in bytes
  Ending ending = Ending::Block;
  bool breaksToEnd = false;  // EmptyLine: nothing but line breaks follows to the block's end
  bool allBreaks = false;    // the block holds nothing but line breaks
};

// Converts the lines that start in job's block, up to the first that is malformed or empty.
using ImportJobFunction = void (*)(ImportTextSource&, const BlockGrid&, ImportJob&);

ImportJobFunction ImportJobFor(std::int32_t bytesPerSample, std::int32_t channels);

}  // namespace tarvelo
