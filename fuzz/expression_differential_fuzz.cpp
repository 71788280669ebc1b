// The compiled steps against the token-table reduction, and many frames a step at a time
// against one at a time: the same status and the same double, bit for bit, for every
// expression and x. The input either is the text itself
// (first byte odd) or steers a small grammar that writes mostly well-formed expressions.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "expression/expression.h"

namespace {

class ByteStream {
 public:
  ByteStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  unsigned Next(unsigned range) { return pos_ < size_ ? data_[pos_++] % range : 0; }
  bool Empty() const { return pos_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

constexpr const char* kNumbers[] = {"0", "1", "2", "3", "0,5", ".25", "10", "19", "20", "88", "99", "100",
                                    "180", "90", "0.001", "1234567890123456789", "7'5", "P", "PI", "NE",
                                    "A", "F"};
constexpr const char* kFunctions[] = {"SIN(", "SEN(", "SIG(", "SEG(", "ASE(", "ASG(", "COS(", "COG(", "ACO(",
                                      "ACG(", "TAN(", "TAG(", "ATA(", "ATG(", "ABS(", "LOG(", "ALO(", "EXP(",
                                      "LN("};
constexpr const char kOperators[] = "+-*/^";

void Expression(ByteStream& in, std::string& out, int depth);

void Term(ByteStream& in, std::string& out, int depth) {
  switch (depth > 6 ? in.Next(2) : in.Next(6)) {
    case 0: out += kNumbers[in.Next(sizeof kNumbers / sizeof *kNumbers)]; break;
    case 1: out += 'X'; break;
    case 2: out += '('; Expression(in, out, depth + 1); out += ')'; break;
    case 3: out += kFunctions[in.Next(sizeof kFunctions / sizeof *kFunctions)]; Expression(in, out, depth + 1); out += ')'; break;
    case 4: out += "(-"; Expression(in, out, depth + 1); out += ')'; break;
    default: out += kNumbers[in.Next(8)]; out += 'X'; break;  // an implied product
  }
}

void Expression(ByteStream& in, std::string& out, int depth) {
  Term(in, out, depth);
  while (!in.Empty() && in.Next(3) != 0 && out.size() < 190) {
    out += kOperators[in.Next(5)];
    Term(in, out, depth);
  }
}

constexpr double kFixedX[] = {0, 1, -1, 0.5, 3, -2.5, 1e6, 1e19, -1e19, 1048575};

void Compare(const tarvelo::CompiledExpression& expr, double x) {
  double fast = 0, reference = 0;
  const int a = tarvelo::EvaluateExpression(expr, x, fast);
  const int b = tarvelo::EvaluateExpressionReference(expr, x, reference);
  if (a != b) std::abort();
  if (a == 0 && std::memcmp(&fast, &reference, sizeof fast) != 0) std::abort();
}

// Many frames at a time, the given x among them, against one at a time.
void CompareFrames(const tarvelo::CompiledExpression& expr, double x) {
  constexpr int kCount = int(sizeof kFixedX / sizeof *kFixedX) + 1;
  double frames[kCount], values[kCount];
  std::uint8_t statuses[kCount];
  std::memcpy(frames, kFixedX, sizeof kFixedX);
  frames[kCount - 1] = x;
  tarvelo::EvaluateExpressionFrames(expr, frames, kCount, values, statuses);
  for (int j = 0; j < kCount; ++j) {
    double one = 0;
    const int status = tarvelo::EvaluateExpression(expr, frames[j], one);
    if (status != statuses[j]) std::abort();
    if (status == 0 && std::memcmp(&one, &values[j], sizeof one) != 0) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvelo;
  if (size < 1 + sizeof(double)) return 0;
  double x = 0;
  std::memcpy(&x, data + 1, sizeof x);
  std::string text;
  if (data[0] & 1) {
    text.assign(reinterpret_cast<const char*>(data) + 1 + sizeof x, size - 1 - sizeof x);
  } else {
    ByteStream in(data + 1 + sizeof x, size - 1 - sizeof x);
    Expression(in, text, 0);
  }
  auto expr = std::make_unique<CompiledExpression>();
  if (ParseExpression(*expr, text) != 0) return 0;
  if (!expr->program.usable) std::abort();  // every successful parse must get its steps
  Compare(*expr, x);
  for (double fixed : kFixedX) Compare(*expr, fixed);
  CompareFrames(*expr, x);
  return 0;
}
