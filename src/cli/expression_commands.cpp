// tarvelo-cli eval and eval-text: the expression language as the synthesis and the
// partials table use it.
#include <cstdio>

#include "cli/cli.h"
#include "expression/expression.h"

namespace tarvelo::cli {

namespace {

// snprintf cuts the text at the buffer's end instead of running past it. The longest %.17g result
// has 24 characters, so 64 are enough.
std::string Formatted(const char* format, double v) {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

// Prints the status of each stage before going on, so a script sees whether parsing or evaluation
// failed; the value appears only when both gave 0. Without --x, x is 0.
int RunEval(const Arguments& args) {
  if (args.positionals().size() != 1) throw UsageError{TR_TEXT("Cli", "hace falta un TEXTO")};
  const double x = args.has("x") ? ParseDouble(*args.get("x"), "--x") : 0.0;
  CompiledExpression expr;
  const int parse = ParseExpression(expr, args.positionals()[0]);
  Print("parse", std::to_string(parse));
  if (parse != 0) return 1;
  Print("tokens", TokenListText(expr));
  double value = 0;
  const int eval = EvaluateExpression(expr, x, value);
  Print("eval", std::to_string(eval));
  if (eval != 0) return 1;
  // Seventeen significant digits are enough to read the same double back.
  Print("value", Formatted("%.17g", value));
  return 0;
}

// Unlike eval, it prints a value even when the status is not 0, and that value is a float, for
// which nine digits suffice.
int RunEvalText(const Arguments& args) {
  if (args.positionals().size() != 1) throw UsageError{TR_TEXT("Cli", "hace falta un TEXTO")};
  Session session(args);
  CompiledExpression expr;
  float value = 0;
  const int status = EvaluateText(expr, session.state.parameters, args.positionals()[0], value);
  Print("status", std::to_string(status));
  Print("value", Formatted("%.9g", double(value)));
  return status == 0 ? 0 : 1;
}

const Registration eval{{"eval", TR_TEXT("Cli", "TEXTO [--x X]"), {}, RunEval}};
const Registration evalText{{"eval-text", TR_TEXT("Cli", "TEXTO"), {}, RunEvalText}};

}  // namespace

}  // namespace tarvelo::cli
