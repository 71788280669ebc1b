// The one line splitting rule of every text reader: CR, LF and CR LF, wherever the blocks end.
#include "platform/line_reader.h"

#include <gtest/gtest.h>

#include "platform/memo_lines.h"

namespace tarvelo {
namespace {

// A text handed over in pieces of a given size; the buffer is reused, as a file's is.
class PieceBlocks final : public TextBlocks {
 public:
  PieceBlocks(std::string_view text, std::size_t piece) : text_(text), piece_(piece) {}
  std::string_view NextBlock() override {
    const std::size_t n = std::min(piece_, text_.size() - at_);
    buffer_.assign(text_.substr(at_, n));
    at_ += n;
    ++given;
    return buffer_;
  }

  int given = 0;  // blocks handed over

 private:
  std::string_view text_;
  std::size_t piece_, at_ = 0;
  std::string buffer_;
};

std::vector<std::string> Read(TextBlocks& blocks, std::size_t max = kMaxLineBytes,
                              std::vector<bool>* tooLong = nullptr) {
  LineReader reader(blocks, max);
  std::vector<std::string> lines;
  for (std::string_view line; reader.Next(line);) {
    lines.emplace_back(line);
    if (tooLong) tooLong->push_back(reader.TooLong());
  }
  return lines;
}

TEST(LineReader, BreaksAndTheLastLineWhereverTheBlocksEnd) {
  using Lines = std::vector<std::string>;
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r", {"a"}},
      {"a\r\n", {"a"}},
      {"a\n\n", {"a", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\n\r\nb\r", {"a", "", "b"}},
      {"\r\nx\ry\nz", {"", "x", "y", "z"}},
      {"long line here\rshort", {"long line here", "short"}},
      {"\xEF\xBB\xBF"
       "a\nb",
       {"\xEF\xBB\xBF"
        "a",
        "b"}},  // the mark is the callers' to drop
  };
  for (const auto& c : cases) {
    for (std::size_t piece = 1; piece <= c.text.size() + 1; ++piece) {
      PieceBlocks blocks(c.text, piece);
      EXPECT_EQ(Read(blocks), c.lines) << '"' << c.text << "\" in pieces of " << piece;
    }
    MemoryTextBlocks memory(c.text);
    EXPECT_EQ(Read(memory), c.lines) << c.text;
    std::vector<std::string> split;
    for (std::string_view line : SplitMemoLines(c.text)) split.emplace_back(line);
    EXPECT_EQ(split, c.lines) << c.text;
  }
}

// A line over the limit is given empty and flagged, and reading goes on after it; one at the
// limit is whole. In one block or across many, the same.
TEST(LineReader, ALineOverTheLimitIsFlaggedNotHeld) {
  const std::string text = std::string(10, 'x') + "\n" + std::string(11, 'y') + "\r\nz";
  for (std::size_t piece : {std::size_t(1), std::size_t(4), text.size()}) {
    PieceBlocks blocks(text, piece);
    std::vector<bool> tooLong;
    EXPECT_EQ(Read(blocks, 10, &tooLong), (std::vector<std::string>{std::string(10, 'x'), "", "z"})) << piece;
    EXPECT_EQ(tooLong, (std::vector<bool>{false, true, false})) << piece;
  }
  MemoryTextBlocks memory(text);
  std::vector<bool> tooLong;
  EXPECT_EQ(Read(memory, 10, &tooLong).size(), 3u);
  EXPECT_EQ(tooLong, (std::vector<bool>{false, true, false}));
}

// A reader that stops at a line too long reads no further than the limit: a huge line is
// refused without being read through.
TEST(LineReader, ALineTooLongIsGivenAsSoonAsItIsKnown) {
  const std::string text = "ok\n" + std::string(1000, 'x') + "\nnext";
  PieceBlocks blocks(text, 10);
  LineReader reader(blocks, 25);
  std::string_view line;
  ASSERT_TRUE(reader.Next(line));
  ASSERT_TRUE(reader.Next(line));
  EXPECT_TRUE(reader.TooLong());
  EXPECT_LE(blocks.given, 4);
  ASSERT_TRUE(reader.Next(line));  // the rest of the long line is passed over
  EXPECT_EQ(line, "next");
  EXPECT_FALSE(reader.Next(line));
}

TEST(LineReader, FindLineBreakPastTheVectorWidth) {
  for (std::size_t at = 0; at < 40; ++at) {
    std::string text(40, 'a');
    text[at] = at % 2 ? '\r' : '\n';
    EXPECT_EQ(FindLineBreak(text, 0), at);
    EXPECT_EQ(FindLineBreak(text, at + 1), text.size());
  }
}

}  // namespace
}  // namespace tarvelo
