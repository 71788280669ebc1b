// The single-instance entry points and the token list as text.
#include "expression/expression.h"

#include <cstdio>

#include "app/program_state.h"

namespace tarvelo {

int ParseExpression(CompiledExpression& out, std::string_view text) { return ParseExpression(out, text, ParameterTable{}); }

int ParseExpression(ProgramState& state, std::string_view text) {
  return ParseExpression(state.compiled, text, state.parameters);
}

int EvaluateExpression(const ProgramState& state, double x, double& value) {
  return EvaluateExpression(state.compiled, x, value);
}

int EvaluateText(ProgramState& state, std::string_view text, float& value) {
  return EvaluateText(state.compiled, state.parameters, text, value);
}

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
