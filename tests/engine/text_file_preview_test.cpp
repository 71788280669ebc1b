// The line count and first lines shown for a text file too large for the import's text box.
#include <gtest/gtest.h>

#include <fstream>

#include "import/text_file_preview.h"
#include "import/text_import.h"
#include "support/test_state.h"

namespace tarvelo::test {
namespace {

// The lines the import itself reads from a text.
std::int64_t ImportedLines(std::string_view text) {
  MemoryTextSource source(text);
  ImportLineReader reader(source);
  std::optional<std::int32_t> value;
  std::int64_t lines = 0;
  while (reader.Next(value)) ++lines;
  return lines;
}

// A text handed over in the pieces given.
class Pieces final : public TextBlocks {
 public:
  explicit Pieces(std::vector<std::string_view> pieces) : pieces_(std::move(pieces)) {}
  std::string_view NextBlock() override {
    // An empty piece would end the text: the next one is given instead.
    while (next_ < pieces_.size() && pieces_[next_].empty()) ++next_;
    return next_ < pieces_.size() ? pieces_[next_++] : std::string_view();
  }

 private:
  std::vector<std::string_view> pieces_;
  std::size_t next_ = 0;
};

TEST(CountImportLines, CountsAsTheImportReadsWhereverTheBlocksEnd) {
  // clang-format off
  const std::string texts[] = {
      "",        "\n",          "\r\n\r\n",    "1",          "1\n",       "1\r\n2",     "1\r\n2\r\n",
      "1\r2\r",  "1\n\n2",      "1\r\n\r\n2",  "1\n\r2",     "1\r\r\n2",  "\n1",        "\r\n\r\n1\n",
      "1\n2\n\n\n\n", "1\r\n2\r\n\r\n\r", "x\ry\nz\r\nw", "1\r\n\n\r\r\n2\n\r",
  };
  // clang-format on
  for (const std::string& text : texts) {
    const std::int64_t expected = ImportedLines(text);
    // Whole, and cut in two and three pieces at every place.
    for (std::size_t a = 0; a <= text.size(); ++a) {
      for (std::size_t b = a; b <= text.size(); ++b) {
        const std::string_view t(text);
        Pieces pieces({t.substr(0, a), t.substr(a, b - a), t.substr(b)});
        EXPECT_EQ(CountImportLines(pieces), expected) << '"' << text << "\" cut at " << a << " and " << b;
      }
    }
  }
}

TEST(PreviewTextFile, CountAndFirstLinesOfALargeFile) {
  TempDir dir;
  const std::string path = dir.file("big.txt");
  std::string text;
  for (int i = 0; i < 300000; ++i) text += std::to_string(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
  text += "\r\n\r\n";
  std::ofstream(path, std::ios::binary) << text;
  const std::optional<TextFilePreview> preview = PreviewTextFile(path, 5);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->bytes, std::int64_t(text.size()));
  EXPECT_EQ(preview->lineCount, 300000);
  EXPECT_EQ(preview->firstLines, (std::vector<std::string>{"0", "1", "2", "3", "4"}));

  // A short file shows all its lines, the last one too; a missing one gives nothing.
  std::ofstream(dir.file("short.txt"), std::ios::binary) << "7\n8";
  const auto small = PreviewTextFile(dir.file("short.txt"), 1000);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->firstLines, (std::vector<std::string>{"7", "8"}));
  EXPECT_EQ(small->lineCount, 2);
  EXPECT_FALSE(PreviewTextFile(dir.file("missing.txt"), 10));
}

TEST(PreviewTextFile, LinesCutByTheHeadAreLeftOut) {
  TempDir dir;
  const std::string path = dir.file("long-lines.txt");
  // Lines of 1000 characters: the 64 KiB head ends inside the 66th.
  std::string text;
  for (int i = 0; i < 100; ++i) text += std::string(999, char('0' + i % 10)) + "\n";
  std::ofstream(path, std::ios::binary) << text;
  const auto preview = PreviewTextFile(path, 1000);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->lineCount, 100);
  ASSERT_EQ(preview->firstLines.size(), 65u);
  EXPECT_EQ(preview->firstLines.back().size(), 999u);
}

}  // namespace
}  // namespace tarvelo::test
