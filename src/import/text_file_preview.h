#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

// A text file too long to be held in a text box: its size, how many lines the import will
// read from it, and its first lines to show.
struct TextFilePreview {
  std::int64_t bytes = 0;
  std::int64_t lineCount = 0;
  std::vector<std::string> firstLines;
};

// Counts the lines of a text as the import splits them: at CR LF, CR or LF, with every line
// break at the very end of the text ignored. Fed block by block, so any length is counted in
// constant memory.
class ImportLineCounter {
 public:
  void Add(std::string_view block);
  std::int64_t Lines() const { return content_ ? breaks_ - trailingBreaks_ + 1 : 0; }

 private:
  std::int64_t breaks_ = 0;          // CR LF, CR and LF, each one break
  std::int64_t trailingBreaks_ = 0;  // the breaks after the last other character
  bool content_ = false;             // a character other than CR and LF was seen
  bool lastWasCr_ = false;
};

// Reads the file once: its line count and up to maxLines of its first lines (from its first
// 64 KiB). Nothing when it cannot be read.
std::optional<TextFilePreview> PreviewTextFile(const std::string& path, std::size_t maxLines);

}  // namespace tarvelo
