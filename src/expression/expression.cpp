// The parse with default parameters and the token list as text.
#include "expression/expression.h"

#include <cstdio>

namespace tarvelo {

int ParseExpression(CompiledExpression& out, std::string_view text) { return ParseExpression(out, text, ParameterTable{}); }

std::string_view TokenText(const CompiledExpression& expr, int k) {
  if (k < 0 || k >= kExpressionEntries) return {};
  return expr.text[std::size_t(k)].data();
}

std::string TokenListText(const CompiledExpression& expr) {
  std::string s;
  for (int k = 0; k < expr.count; ++k) {
    if (k > 0) s += ' ';
    const std::string_view t = TokenText(expr, k);
    if (t.empty()) {
      char number[40];
      std::snprintf(number, sizeof number, "%.17g", expr.value[std::size_t(k)]);
      s += number;
    } else {
      s += t;
    }
  }
  return s;
}

}  // namespace tarvelo
