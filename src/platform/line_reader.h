#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

// The longest line a text may have; a longer one is read past without being held. No line
// of a score, a table or a text of samples needs more than a few dozen characters.
inline constexpr std::size_t kMaxLineBytes = std::size_t(1) << 20;

// CR and LF end a line; CR LF is one break.
inline bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// The first line break at or after from, or the text's end.
std::size_t FindLineBreak(std::string_view text, std::size_t from);

// A text handed over one block at a time, so that a large file is never held whole.
class TextBlocks {
 public:
  virtual ~TextBlocks() = default;
  // The next block; empty at the end or after a read error. The view stays valid until the
  // next call.
  virtual std::string_view NextBlock() = 0;
  virtual bool Failed() const { return false; }
  // Known to hold no block after the one given last (so a line ending it is given where it
  // lies, like the others, and stays valid as long as the text).
  virtual bool AtEnd() const { return false; }
};

// A text already in memory, as one block.
class MemoryTextBlocks final : public TextBlocks {
 public:
  explicit MemoryTextBlocks(std::string_view text) : text_(text) {}
  std::string_view NextBlock() override;
  bool AtEnd() const override { return given_; }
  void Rewind() { given_ = false; }

 private:
  std::string_view text_;
  bool given_ = false;
};

// An open file read in blocks of 1 MiB from where its offset stands.
class FileTextBlocks final : public TextBlocks {
 public:
  FileTextBlocks() = default;
  ~FileTextBlocks() override;
  FileTextBlocks(const FileTextBlocks&) = delete;
  FileTextBlocks& operator=(const FileTextBlocks&) = delete;
  // False for a missing file or a directory; info, when given, receives the file's status.
  bool Open(const std::string& path, struct stat* info = nullptr);
  bool Rewind();  // back to the file's start
  int Descriptor() const { return fd_; }
  std::string_view NextBlock() override;
  bool Failed() const override { return failed_; }

 private:
  int fd_ = -1;
  bool failed_ = false;
  std::vector<char> buffer_;
};

// The lines of a text, split as a text box splits them: at CR LF, CR or LF, a break at the
// very end starting no other line. A line that lies in one block is given where it lies;
// one that runs across blocks is gathered, up to maxLineBytes: a longer line is given empty,
// with TooLong() set, as soon as it is known to be too long, so that memory stays bounded
// and a reader that stops there reads no further whatever the text holds.
class LineReader {
 public:
  explicit LineReader(TextBlocks& blocks, std::size_t maxLineBytes = kMaxLineBytes)
      : blocks_(blocks), max_(maxLineBytes) {}
  // The next line without its break, valid until the next call; false when none is left.
  bool Next(std::string_view& line);
  // The line Next gave last was longer than the limit.
  bool TooLong() const { return tooLong_; }
  // From the first line again, once the blocks have been rewound.
  void Restart();

 private:
  bool Fill();
  void Hold(std::string_view piece);
  void PassBreak(std::size_t end);  // past the break at block_[end]
  bool SkipRest();                  // past the rest of a line; false when the text ends

  TextBlocks& blocks_;
  std::size_t max_;
  std::string_view block_;
  std::size_t at_ = 0;
  bool skipLineFeed_ = false;  // the last line ended with a CR at the end of a block
  bool tooLong_ = false;
  bool skipping_ = false;  // the line given last as too long has not been read to its end
  std::string carry_;      // a line that runs across blocks
};

}  // namespace tarvelo
