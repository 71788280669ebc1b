#pragma once

#include <string_view>
#include <vector>

namespace tarvelo {

// The lines of a text as a text box (memo) holds them: split at CR LF, CR or LF; a line
// break at the very end does not start another line.
std::vector<std::string_view> SplitMemoLines(std::string_view text);

}  // namespace tarvelo
