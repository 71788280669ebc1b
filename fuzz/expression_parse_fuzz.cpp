// The parse on arbitrary text: no crash, a listed status, nothing stored past the table,
// and a successful parse leaves a well-formed table with its compiled steps.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "expression/expression.h"

namespace {

bool IsParseStatus(int s) { return (s >= 0 && s <= 5) || (s >= 7 && s <= 10); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvelo;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto expr = std::make_unique<CompiledExpression>();  // on the heap so overruns are seen
  const int status = ParseExpression(*expr, text);
  if (!IsParseStatus(status) || status == 6) std::abort();
  if (expr->count < 0 || expr->count > kExpressionEntries) std::abort();
  for (int k = expr->count; k < kExpressionEntries; ++k)
    if (!TokenText(*expr, k).empty() || expr->value[std::size_t(k)] != 0) std::abort();
  if (expr->compiled != (status == 0)) std::abort();
  if (status == 0) {
    if (TokenText(*expr, 0) != "(" || TokenText(*expr, expr->count - 1) != ")") std::abort();
    if (!expr->program.usable) std::abort();
    auto again = std::make_unique<CompiledExpression>();
    if (ParseExpression(*again, text) != 0 || TokenListText(*again) != TokenListText(*expr)) std::abort();
  }
  return 0;
}
