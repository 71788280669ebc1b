#include "platform/memo_lines.h"

#include <limits>

#include "platform/line_reader.h"

namespace tarvelo {

std::vector<std::string_view> SplitMemoLines(std::string_view text) {
  // The whole text is one block, so every line is given where it lies and none is too long.
  MemoryTextBlocks blocks(text);
  LineReader reader(blocks, std::numeric_limits<std::size_t>::max());
  std::vector<std::string_view> lines;
  for (std::string_view line; reader.Next(line);) lines.push_back(line);
  return lines;
}

}  // namespace tarvelo
