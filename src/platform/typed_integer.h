#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarvelo {

// A typed integer as the program's integer fields read it: leading blanks, an optional sign,
// decimal digits or hexadecimal after "$", "x" or "0x", nothing after them, within 32 bits.
std::optional<std::int32_t> ParseTypedInteger(const std::string& text);

}  // namespace tarvelo
