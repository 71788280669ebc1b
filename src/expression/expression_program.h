#pragma once

#include "expression/expression.h"

namespace tarvelo::expression {

// Lays out expr's evaluation as register steps in the order the reduction applies them;
// leaves expr.program unusable when the token table is not well formed.
void BuildProgram(CompiledExpression& expr);
// Runs the steps; same values and statuses as the token-table reduction.
int RunProgram(const ExpressionProgram& program, double x, double& value);
// RunProgram for x[0..count-1]: value[j] and status[j] as RunProgram(program, x[j], ...)
// gives them (value[j] meaningful only where status[j] is 0).
void RunProgramFrames(const ExpressionProgram& program, const double* x, int count, double* value,
                      std::uint8_t* status);

}  // namespace tarvelo::expression
