#include "platform/line_reader.h"

#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/file_reading.h"

namespace tarvelo {

namespace {

constexpr std::size_t kFileBlockBytes = std::size_t(1) << 20;

}  // namespace

std::size_t FindLineBreak(std::string_view text, std::size_t from) {
  const char* p = text.data();
  const std::size_t n = text.size();
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
    if (mask != 0) return i + std::size_t(__builtin_ctz(unsigned(mask)));
  }
#endif
  for (; i < n; ++i)
    if (IsLineBreak(p[i])) return i;
  return n;
}

std::string_view MemoryTextBlocks::NextBlock() {
  if (given_) return {};
  given_ = true;
  return text_;
}

FileTextBlocks::~FileTextBlocks() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileTextBlocks::Open(const std::string& path, struct stat* info) {
  if (fd_ >= 0) ::close(fd_);
  failed_ = false;
  fd_ = OpenForReading(path, info);
  if (fd_ < 0) return false;
  buffer_.resize(kFileBlockBytes);
  return true;
}

bool FileTextBlocks::Rewind() {
  failed_ = false;
  return fd_ >= 0 && ::lseek(fd_, 0, SEEK_SET) == 0;
}

std::string_view FileTextBlocks::NextBlock() {
  if (fd_ < 0 || failed_) return {};
  const ssize_t n = ReadSome(fd_, buffer_.data(), buffer_.size());
  if (n < 0) {
    failed_ = true;
    return {};
  }
  return {buffer_.data(), std::size_t(n)};
}

void LineReader::Restart() {
  block_ = {};
  at_ = 0;
  skipLineFeed_ = tooLong_ = skipping_ = false;
  carry_.clear();
}

bool LineReader::Fill() {
  block_ = blocks_.NextBlock();
  at_ = 0;
  return !block_.empty();
}

void LineReader::Hold(std::string_view piece) {
  if (carry_.size() + piece.size() > max_) {
    tooLong_ = true;
    carry_.clear();
    carry_.shrink_to_fit();
    return;
  }
  carry_.append(piece);
}

void LineReader::PassBreak(std::size_t end) {
  at_ = end + 1;
  if (block_[end] == '\r') {
    if (at_ < block_.size()) {
      if (block_[at_] == '\n') ++at_;
    } else {
      skipLineFeed_ = true;
    }
  }
}

bool LineReader::SkipRest() {
  for (;;) {
    if (at_ == block_.size() && !Fill()) return false;
    const std::size_t end = FindLineBreak(block_, at_);
    if (end < block_.size()) {
      PassBreak(end);
      return true;
    }
    at_ = end;
  }
}

bool LineReader::Next(std::string_view& line) {
  tooLong_ = false;
  carry_.clear();
  if (skipping_) {
    skipping_ = false;
    if (!SkipRest()) return false;
  }
  bool carrying = false;
  for (;;) {
    if (at_ == block_.size() && !Fill()) {
      if (!carrying) return false;
      line = carry_;
      return true;
    }
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (block_[at_] == '\n') {
        ++at_;
        continue;
      }
    }
    const std::size_t end = FindLineBreak(block_, at_);
    const std::string_view piece = block_.substr(at_, end - at_);
    if (end == block_.size() && (carrying || !blocks_.AtEnd())) {
      Hold(piece);
      at_ = end;
      if (tooLong_) {
        // Given at once; the rest of the line is passed over by the next call.
        skipping_ = true;
        line = {};
        return true;
      }
      carrying = true;
      continue;
    }
    if (end < block_.size())
      PassBreak(end);
    else
      at_ = end;
    if (carrying) {
      Hold(piece);
      line = carry_;
    } else if (piece.size() > max_) {
      tooLong_ = true;
      line = {};
    } else {
      line = piece;
    }
    return true;
  }
}

}  // namespace tarvelo
