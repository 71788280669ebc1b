#include "import/text_file_preview.h"

#include <unistd.h>

#include <algorithm>

#include "platform/file_reading.h"
#include "platform/memo_lines.h"

namespace tarvelo {

namespace {

constexpr std::size_t kBlockBytes = 1 << 20;
constexpr std::size_t kPreviewBytes = 64 << 10;

}  // namespace

void ImportLineCounter::Add(std::string_view block) {
  const std::size_t n = block.size();
  if (n == 0) return;
  const char* b = block.data();
  // Counted without branches so that the loops vectorise: every LF and CR is a break, less
  // every LF that completes a CR LF.
  std::int64_t lf = 0, cr = 0, pairs = 0;
  for (std::size_t i = 0; i < n; ++i) {
    lf += b[i] == '\n';
    cr += b[i] == '\r';
  }
  for (std::size_t i = 0; i + 1 < n; ++i) pairs += (b[i] == '\r') & (b[i + 1] == '\n');
  if (lastWasCr_ && b[0] == '\n') ++pairs;  // a CR LF across two blocks
  const std::int64_t blockBreaks = lf + cr - pairs;
  breaks_ += blockBreaks;

  // The breaks after the block's last other character, or all of them when it has none.
  std::size_t last = n;
  while (last > 0 && (b[last - 1] == '\n' || b[last - 1] == '\r')) --last;
  if (last == 0) {
    trailingBreaks_ += blockBreaks;
  } else {
    content_ = true;
    std::int64_t tail = 0;
    for (std::size_t i = last; i < n; ++i)
      if (b[i] == '\r' || (b[i] == '\n' && !(i > last && b[i - 1] == '\r'))) ++tail;
    trailingBreaks_ = tail;
  }
  lastWasCr_ = b[n - 1] == '\r';
}

std::optional<TextFilePreview> PreviewTextFile(const std::string& path, std::size_t maxLines) {
  const int fd = OpenForReading(path);
  if (fd < 0) return std::nullopt;
  TextFilePreview preview;
  ImportLineCounter counter;
  std::string head;
  std::vector<char> buffer(kBlockBytes);
  bool failed = false;
  for (;;) {
    const ssize_t got = ReadSome(fd, buffer.data(), buffer.size());
    if (got < 0) {
      failed = true;
      break;
    }
    if (got == 0) break;
    const std::string_view block(buffer.data(), std::size_t(got));
    if (head.size() < kPreviewBytes) head.append(block.substr(0, kPreviewBytes - head.size()));
    counter.Add(block);
    preview.bytes += got;
  }
  ::close(fd);
  if (failed) return std::nullopt;
  preview.lineCount = counter.Lines();

  std::vector<std::string_view> lines = SplitMemoLines(head);
  // The last line of a cut head may be incomplete; it is shown only when it is the file's end.
  if (std::int64_t(head.size()) < preview.bytes && lines.size() > 1) lines.pop_back();
  lines.resize(std::min(lines.size(), maxLines));
  for (std::string_view line : lines) preview.firstLines.emplace_back(line);
  return preview;
}

}  // namespace tarvelo
