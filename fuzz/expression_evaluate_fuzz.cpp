// Parse then evaluate: the first eight bytes are x, the rest the text. No crash, listed
// statuses, and a successful value within the language's range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "expression/expression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvelo;
  if (size < sizeof(double)) return 0;
  double x = 0;
  std::memcpy(&x, data, sizeof x);
  const std::string_view text(reinterpret_cast<const char*>(data) + sizeof x, size - sizeof x);
  auto expr = std::make_unique<CompiledExpression>();
  if (ParseExpression(*expr, text) != 0) return 0;
  double value = 0;
  const int status = EvaluateExpression(*expr, x, value);
  if (status < 0 || status > 4) std::abort();
  if (status == 0 && !(std::fabs(value) <= 1e19)) std::abort();
  float single = 0;
  const int textStatus = EvaluateText(*expr, ParameterTable{}, text, single);
  if (textStatus < 0 || textStatus > 1) std::abort();  // the text parsed above
  return 0;
}
