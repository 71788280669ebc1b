#pragma once

// Placeholder records of the expression language; the language itself fills them in.
namespace tarvelo {

struct CompiledExpression {};
struct ParameterTable {};

}  // namespace tarvelo
