#include "expression/expression.h"

#include "app/program_state.h"

namespace tarvelo {

int ParseExpression(CompiledExpression& out, std::string_view, const ParameterTable&) {
  out = CompiledExpression{};
  return 8;
}
int ParseExpression(CompiledExpression& out, std::string_view text) { return ParseExpression(out, text, ParameterTable{}); }
int ParseExpression(ProgramState& state, std::string_view text) {
  return ParseExpression(state.compiled, text, state.parameters);
}
int EvaluateExpression(const CompiledExpression& expr, double x, double& value) {
  return EvaluateExpressionReference(expr, x, value);
}
int EvaluateExpression(const ProgramState& state, double x, double& value) {
  return EvaluateExpression(state.compiled, x, value);
}
int EvaluateExpressionReference(const CompiledExpression&, double, double& value) {
  value = 0;
  return 4;
}
int Power(double, double, double& result) {
  result = 0;
  return 4;
}
int EvaluateText(CompiledExpression& expr, const ParameterTable& params, std::string_view text, float& value) {
  value = 0;
  return ParseExpression(expr, text, params) != 0 ? 2 : 1;
}
int EvaluateText(ProgramState& state, std::string_view text, float& value) {
  return EvaluateText(state.compiled, state.parameters, text, value);
}
std::string_view TokenText(const CompiledExpression& expr, int k) { return expr.text[std::size_t(k)].data(); }
std::string TokenListText(const CompiledExpression&) { return {}; }

}  // namespace tarvelo
