// The reference evaluation: a working copy of the token table whose innermost group is
// reduced in place, three passes per group, until one number is left.
#include <cstddef>

#include "expression/expression.h"
#include "expression/expression_arithmetic.h"
#include "expression/expression_program.h"

namespace tarvelo {

namespace {

using namespace expression;

struct EvaluationTable {
  int count = 0;
  Kind kind[kExpressionEntries];
  double value[kExpressionEntries];

  // Removes n entries from at on; later entries move down.
  void Remove(int at, int n) {
    if (at >= count) return;
    if (n > count - at) n = count - at;
    for (int j = at; j + n < count; ++j) {
      kind[j] = kind[j + n];
      value[j] = value[j + n];
    }
    count -= n;
  }
};

bool InPass(Kind k, int pass) {
  switch (pass) {
    case 0: return k == kPowerSign;
    case 1: return k == kTimes || k == kDivide;
    default: return k == kPlus || k == kMinus;
  }
}

int ReduceGroup(EvaluationTable& t, int o, int c) {
  for (int pass = 0; pass < 3; ++pass) {
    int i = o + 1;
    while (i < c - 1) {
      if (!InPass(t.kind[i], pass)) {
        ++i;
        continue;
      }
      double r = 0;
      if (int status = ApplyOperator(t.kind[i], t.value[i - 1], t.value[i + 1], r)) return status;
      t.kind[i - 1] = kNumber;
      t.value[i - 1] = r;
      t.Remove(i, 2);
      c -= 2;
    }
  }
  t.kind[o] = kNumber;
  t.value[o] = o + 1 < t.count ? t.value[o + 1] : 0;
  t.Remove(o + 1, 2);
  if (o >= 1 && IsFunction(t.kind[o - 1])) {
    double r = 0;
    if (int status = ApplyFunction(t.kind[o - 1], t.value[o], r)) return status;
    t.kind[o - 1] = kNumber;
    t.value[o - 1] = r;
    t.Remove(o, 1);
  }
  return 0;
}

}  // namespace

int EvaluateExpressionReference(const CompiledExpression& expr, double x, double& value) {
  value = 0;
  if (!expr.compiled) return 4;
  EvaluationTable t;
  t.count = expr.count;
  for (int k = 0; k < expr.count; ++k) {
    const Kind kind = KindOfText(expr.text[std::size_t(k)].data());
    t.kind[k] = kind == kVariable ? kNumber : kind;
    t.value[k] = kind == kVariable ? x : expr.value[std::size_t(k)];
  }
  for (;;) {
    int open = -1, close = -1;
    for (int k = 0; k < t.count && close < 0; ++k) {
      if (t.kind[k] == kOpen) open = k;
      if (t.kind[k] == kClose) close = k;
    }
    if (close < 0 || open < 0) break;
    if (int status = ReduceGroup(t, open, close)) return status;
  }
  value = t.count > 0 ? t.value[0] : 0;
  return FinalStatus(value);
}

int EvaluateExpression(const CompiledExpression& expr, double x, double& value) {
  if (expr.compiled && expr.program.usable) return RunProgram(expr.program, x, value);
  return EvaluateExpressionReference(expr, x, value);
}

void EvaluateExpressionFrames(const CompiledExpression& expr, const double* x, int count, double* value,
                              std::uint8_t* status) {
  if (expr.compiled && expr.program.usable) return RunProgramFrames(expr.program, x, count, value, status);
  for (int j = 0; j < count; ++j) status[j] = std::uint8_t(EvaluateExpressionReference(expr, x[j], value[j]));
}

int Power(double base, double exponent, double& result) { return PowerOf(base, exponent, result); }

int EvaluateText(CompiledExpression& expr, const ParameterTable& params, std::string_view text, float& value) {
  value = 0;
  if (ParseExpression(expr, text, params) != 0) return 2;
  double v = 0;
  if (EvaluateExpression(expr, 0, v) != 0) return 1;
  value = float(v);
  return 0;
}

}  // namespace tarvelo
