#pragma once

#include <cstdint>
#include <string>

#include "platform/catalogue.h"

namespace tarvelo {

// Nearest integer, halves to the even neighbour (the processor's default rounding).
double RoundHalfEven(double x);
// RoundHalfEven as an int64; the caller keeps x within range.
std::int64_t RoundToInt64(double x);

// The program's one way of writing a number: integers plainly, others with up to six
// decimals and no trailing zeros, decimal comma; values above 100000 lose their fraction.
std::string NumberText(double x);
// NumberText as the user is shown it: with the language's decimal separator.
std::string ShownNumberText(Language language, double x);

}  // namespace tarvelo
