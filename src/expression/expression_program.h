#pragma once

#include "expression/expression.h"

namespace tarvelo::expression {

// Lays out expr's evaluation as register steps in the order the reduction applies them;
// leaves expr.program unusable when the token table is not well formed.
void BuildProgram(CompiledExpression& expr);
// Runs the steps; same values and statuses as the token-table reduction.
int RunProgram(const ExpressionProgram& program, double x, double& value);

}  // namespace tarvelo::expression
