#pragma once

// The expression language: a formula of the frame number X, compiled once into a flat
// table of tokens and evaluated any number of times.
//
// Parse statuses (ParseExpression; 0 = compiled):
//   1 a ")" without its "(", or the outer parenthesis closes before the end
//   2 a name beginning with S, C, T, A or L that is no function; or one of Y, Z, U, V
//   3 a character outside the language
//   4 a "(" never closed
//   5 two symbols that may not stand together, or a misplaced decimal point
//   7 the text is empty (only blanks)
//   8 the text is too long, or it needs more than kExpressionEntries tokens
//   9 a number of 20 characters or more
//  10 a run of digits and points that is not a number
// Evaluation statuses (EvaluateExpression, Power; 0 = evaluated):
//   1 division by zero
//   2 no real result (ASI/ASG/ACO/ACG beyond +-1, 0^0, a negative base without a real power)
//   3 logarithm of zero or of a negative number
//   4 out of range (operand >= 1e19, divisor <= 1e-19, EXP outside (-88, 88), a power
//     out of range, a final result above 1e19 or not a number); also an expression whose
//     last parse failed
// EvaluateText statuses: 0 evaluated, 1 the evaluation failed, 2 the parse failed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "program/synth_records.h"

namespace tarvelo {

inline constexpr int kExpressionEntries = 200;

// One step of the compiled evaluation order; internal to the evaluator.
struct ExpressionStep {
  std::uint8_t op = 0;
  std::uint8_t target = 0;  // register that receives the result (also the left operand)
  std::uint8_t source = 0;  // right operand of a binary step
};

// The same evaluation as the token-table reduction, laid out as registers and steps in
// exactly the order the reduction applies its operators, so values and statuses agree.
struct ExpressionProgram {
  bool usable = false;  // false: EvaluateExpression falls back to the token-table reduction
  int registerCount = 0;
  int stepCount = 0;
  int xCount = 0;
  int resultRegister = 0;
  std::array<double, kExpressionEntries> initial{};        // number registers' values
  std::array<std::uint8_t, kExpressionEntries> xRegisters{};  // registers that receive x
  std::array<ExpressionStep, kExpressionEntries> steps{};
};

// A compiled expression. Entries 0..count-1 are the tokens in order (entry k+1 of the
// table as the language describes it); a token's text is empty for a number held in value.
struct CompiledExpression {
  int count = 0;
  std::array<std::array<char, 4>, kExpressionEntries> text{};  // at most 3 characters, NUL-ended
  std::array<double, kExpressionEntries> value{};
  bool compiled = false;  // the last parse succeeded; only then may it be evaluated
  ExpressionProgram program;
};

// Compiles text (UTF-8; a non-ASCII character counts as one character outside the
// language) into out, which is reset first. Returns the parse status; on failure out holds
// what the parse left and is marked not compiled.
int ParseExpression(CompiledExpression& out, std::string_view text, const ParameterTable& params);
// With the parameters at their starting values.
int ParseExpression(CompiledExpression& out, std::string_view text);

// Evaluates expr with every X standing for x. value is meaningful only for status 0.
// Uses the compiled steps; identical to EvaluateExpressionReference in value and status.
int EvaluateExpression(const CompiledExpression& expr, double x, double& value);
// EvaluateExpression for each of x[0..count-1], many frames a step at a time: value[j] and
// status[j] are what EvaluateExpression(expr, x[j], ...) gives (value[j] is meaningful only
// where status[j] is 0).
void EvaluateExpressionFrames(const CompiledExpression& expr, const double* x, int count, double* value,
                              std::uint8_t* status);
// The innermost-group reduction over a working copy of the token table, step by step.
int EvaluateExpressionReference(const CompiledExpression& expr, double x, double& value);

// base^exponent with the language's limits; 0 or an evaluation status.
int Power(double base, double exponent, double& result);

// Parses text into expr and evaluates it at x = 0; the value is rounded to single
// precision. expr keeps the text's compiled form afterwards. value is 0 unless status 0.
int EvaluateText(CompiledExpression& expr, const ParameterTable& params, std::string_view text, float& value);

// Token k (0-based) as text: "" for a number, otherwise its 1..3 letters or sign.
std::string_view TokenText(const CompiledExpression& expr, int k);
// The tokens separated by blanks, numbers written with %.17g.
std::string TokenListText(const CompiledExpression& expr);

}  // namespace tarvelo
