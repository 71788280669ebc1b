/*
 * Turns numbers into text by printing them with a fixed format and then trimming the result.
 */
#include "document/number_text.h"

#include <cmath>
#include <cstdio>

namespace tarvelo {

double RoundHalfEven(double x) { return std::nearbyint(x); }

std::int64_t RoundToInt64(double x) { return static_cast<std::int64_t>(std::nearbyint(x)); }

std::string NumberText(double x) {
  if (x > 100000.0) x = std::trunc(x);
  // Room for the largest double, which takes 309 digits in %.0f.
  char text[400];
  if (x == std::nearbyint(x)) {
    std::snprintf(text, sizeof text, "%.0f", x);
    std::string digits = text;
    if (digits == "-0") digits = "0";
    return digits;
  }
  std::snprintf(text, sizeof text, "%.6f", x);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // 0.0000001 prints as 0.000000, loses its zeros down to "0." and ends here as 0.
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (auto dot = s.find('.'); dot != std::string::npos) s[dot] = ',';
  return s;
}

std::string ShownNumberText(Language language, double x) { return ShownNumber(language, NumberText(x)); }

}  // namespace tarvelo
