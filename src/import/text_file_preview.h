#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line_reader.h"

namespace tarvelo {

// A text file too long to be held in a text box: its size, how many lines the import will
// read from it, and its first lines to show.
struct TextFilePreview {
  std::int64_t bytes = 0;
  std::int64_t lineCount = 0;
  std::vector<std::string> firstLines;
};

// The lines of a text as the import reads them (ImportLineReader's), counted in constant
// memory whatever its length.
std::int64_t CountImportLines(TextBlocks& text);

// Reads the file once: its line count and up to maxLines of its first lines (from its first
// 64 KiB). Nothing when it cannot be read.
std::optional<TextFilePreview> PreviewTextFile(const std::string& path, std::size_t maxLines);

}  // namespace tarvelo
