#include "import/text_file_preview.h"

#include <algorithm>

#include "import/text_import.h"
#include "platform/memo_lines.h"

namespace tarvelo {

namespace {

constexpr std::size_t kPreviewBytes = 64 << 10;

}  // namespace

std::int64_t CountImportLines(TextBlocks& text) {
  // Empty lines at the end are not lines of the import; a line too long to hold is one.
  LineReader reader(text, kImportMaxLineBytes);
  std::int64_t lines = 0, trailingEmpty = 0;
  for (std::string_view line; reader.Next(line);) {
    ++lines;
    trailingEmpty = line.empty() && !reader.TooLong() ? trailingEmpty + 1 : 0;
  }
  return lines - trailingEmpty;
}

namespace {

// The blocks of a file, whose size is counted and whose first bytes are kept as they pass.
class PreviewBlocks final : public TextBlocks {
 public:
  explicit PreviewBlocks(FileTextBlocks& file) : file_(file) {}
  std::string_view NextBlock() override {
    const std::string_view block = file_.NextBlock();
    if (head.size() < kPreviewBytes) head.append(block.substr(0, kPreviewBytes - head.size()));
    bytes += std::int64_t(block.size());
    return block;
  }
  bool Failed() const override { return file_.Failed(); }

  std::string head;
  std::int64_t bytes = 0;

 private:
  FileTextBlocks& file_;
};

}  // namespace

std::optional<TextFilePreview> PreviewTextFile(const std::string& path, std::size_t maxLines) {
  FileTextBlocks file;
  if (!file.Open(path)) return std::nullopt;
  PreviewBlocks blocks(file);
  TextFilePreview preview;
  preview.lineCount = CountImportLines(blocks);
  if (blocks.Failed()) return std::nullopt;
  preview.bytes = blocks.bytes;
  const std::string& head = blocks.head;

  std::vector<std::string_view> lines = SplitMemoLines(head);
  // The last line of a cut head may be incomplete; it is shown only when it is the file's end.
  if (std::int64_t(head.size()) < preview.bytes && lines.size() > 1) lines.pop_back();
  lines.resize(std::min(lines.size(), maxLines));
  for (std::string_view line : lines) preview.firstLines.emplace_back(line);
  return preview;
}

}  // namespace tarvelo
