// Many frames a step at a time against one frame at a time: for every frame the same status
// and, where it succeeds, the same double bit for bit; failures that differ between frames
// of one batch, steps that fail for all frames at once, batches cut short by many registers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "expression/expression.h"

namespace tarvelo {
namespace {

void ExpectFramesAsOneByOne(const CompiledExpression& e, const std::vector<double>& x, const std::string& what) {
  std::vector<double> values(x.size(), -1);
  std::vector<std::uint8_t> statuses(x.size(), 99);
  EvaluateExpressionFrames(e, x.data(), int(x.size()), values.data(), statuses.data());
  for (std::size_t j = 0; j < x.size(); ++j) {
    double one = 0;
    const int status = EvaluateExpression(e, x[j], one);
    ASSERT_EQ(int(statuses[j]), status) << what << " at x=" << x[j] << " (frame " << j << ")";
    if (status == 0)
      ASSERT_EQ(std::memcmp(&values[j], &one, sizeof one), 0) << what << " at x=" << x[j] << ": " << values[j]
                                                              << " != " << one;
  }
}

// A sum of many terms of X, so that many registers differ from frame to frame.
std::string ManyRegisters() {
  std::string text = "X";
  for (int k = 2; text.size() < 180; ++k) text += (k % 3 == 0 ? "-X/" : k % 3 == 1 ? "+X*" : "+X^") + std::to_string(k % 7 + 1);
  return text;
}

TEST(ExpressionFrames, EqualOneFrameAtATime) {
  const std::string texts[] = {
      "100*SIN(2*PI*440*X/44100)", "1000*SIN(X/7)", "200*COS(X/3)", "X", "5", "PI*2", "-X^2", "X/3*3",
      "1/(X-300)",       // one frame fails inside a batch
      "1/(X-254)", "1/(X-255)", "(X-255)*10^18", "X/(X-X)",  // at the last frames of a batch
      "X*10^19", "X/10^(-20)", "10^19-X",  // an operand shared by every frame fails
      "LN(300-X)",       // every frame from 300 on fails
      "1/0+X",           // a step of constants fails for every frame at once
      "X+1/0", "(1/0)*LN(X)",
      "LN(X-5)*(1/0)",   // the first frames fail in the logarithm, the others in the quotient
      "2^X", "X^2^0.5", "(-8)^(X/3)", "ASG(X/500)", "ACO(X/300-1)", "TAN(X)", "TAG(X)", "EXP(X/5)",
      "10^18*X", "X*10^18", "10^19/X", "ALO(X/20)", "ABS(X-400)*ATA(X)-ATG(X)", "LOG(X)+SIG(X)+COG(X)",
      "SIN(X)*0+1", "(X-(X-(X-(X-1))))", ManyRegisters(),
  };
  std::vector<double> frames(700);
  for (std::size_t j = 0; j < frames.size(); ++j) frames[j] = double(j);
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> odd{0,     -1,   0.5,  -2.5, 1e6,  1e19, -1e19, 9.3e18, 1048575, -0.0,
                                1e-20, -1e-5, inf, -inf, std::nan(""), 4095, 4096, 299, 300, 301,
                                std::nextafter(1e19, inf), -std::nextafter(1e19, inf)};
  for (const auto& text : texts) {
    CompiledExpression e;
    ASSERT_EQ(ParseExpression(e, text), 0) << text;
    ASSERT_TRUE(e.program.usable) << text;
    for (int count : {1, 2, 255, 256, 257, 700}) {
      ExpectFramesAsOneByOne(e, {frames.begin(), frames.begin() + count}, text + " " + std::to_string(count));
      ExpectFramesAsOneByOne(e, {frames.end() - count, frames.end()}, text + " last " + std::to_string(count));
    }
    ExpectFramesAsOneByOne(e, odd, text + " odd values");
  }
}

TEST(ExpressionFrames, AnExpressionThatDidNotParseFailsEveryFrame) {
  CompiledExpression e;
  ASSERT_EQ(ParseExpression(e, "2*(3"), 4);
  const double x[3] = {0, 1, 2};
  double values[3];
  std::uint8_t statuses[3] = {0, 0, 0};
  EvaluateExpressionFrames(e, x, 3, values, statuses);
  for (std::uint8_t s : statuses) EXPECT_EQ(s, 4);
}

}  // namespace
}  // namespace tarvelo
