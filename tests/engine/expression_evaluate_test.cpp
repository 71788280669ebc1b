#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "program/program_state.h"
#include "expression/expression.h"
#include "support/test_state.h"

namespace tarvelo {
namespace {

constexpr double kStoredPi = 3.141593;  // the language's pi; Power alone uses the full value
constexpr double kNoValue = NAN;        // for rows that expect a failure

struct EvalCase {
  std::string text;
  double x;
  double value;  // expected when status is 0
  int status;
  double tolerance = 0;  // 0: within a few units in the last place
};

void ExpectRow(const EvalCase& c) {
  CompiledExpression e;
  ASSERT_EQ(ParseExpression(e, c.text), 0) << c.text;
  double value = 0, reference = 0;
  const int status = EvaluateExpression(e, c.x, value);
  EXPECT_EQ(status, c.status) << c.text << " at x=" << c.x;
  // The compiled steps and the token-table reduction must agree on every row.
  EXPECT_EQ(EvaluateExpressionReference(e, c.x, reference), status) << c.text;
  if (status != 0 || c.status != 0) return;
  EXPECT_EQ(value, reference) << c.text;
  if (c.tolerance == 0)
    EXPECT_DOUBLE_EQ(value, c.value) << c.text << " at x=" << c.x;
  else
    EXPECT_NEAR(value, c.value, c.tolerance) << c.text;
}

TEST(ExpressionEvaluate, OperatorsAndTheirOrder) {
  const EvalCase cases[] = {
      {"2^3^2", 0, 64, 0},         {"-2^2", 0, -4, 0},           {"8/2/2", 0, 2, 0},
      {"2-3-4", 0, -5, 0},         {"2+3*4^2", 0, 50, 0},        {"-X^2", 3, -9, 0},
      {"(-(-X))", 5, 5, 0},        {"X*X", 3, 9, 0},             {"X*X", 4, 16, 0},
      {"2X+1", 0.5, 2, 0},         {"A+B*C-D/E^F", 0, 1, 0},     {"X/3*3", 1, 1, 0},
      // the first failure in the reduction's order decides the status: groups before
      // their enclosing group, then powers, products, sums
      {"1/0+0^0", 0, kNoValue, 2}, {"1/0*LN(0)", 0, kNoValue, 3}, {"(1/0)*LN(0)", 0, kNoValue, 1},
      {"0^0*(1/0)", 0, kNoValue, 1}, {"10^19*1+1/0", 0, kNoValue, 4}, {"1/0+10^19*1", 0, kNoValue, 1},
      // division
      {"1/0", 0, kNoValue, 1},     {"0/0", 0, kNoValue, 1},      {"1/X", 0, kNoValue, 1},
      {"1/(10^(-20))", 0, kNoValue, 4}, {"1/(1/10^19)", 0, kNoValue, 4}, {"1/10^19", 0, 1e-19, 0},
      // operands of 1e19 and more, and the final result
      {"10^19", 0, 1e19, 0},       {"10^18*10", 0, 1e19, 0},     {"10^19*1", 0, kNoValue, 4},
      {"10^19+0", 0, kNoValue, 4}, {"0-10^19", 0, kNoValue, 4},  {"10^19/1", 0, kNoValue, 4},
      {"X", 1e19, 1e19, 0},        {"X", -1.5e19, kNoValue, 4},  {"X", NAN, kNoValue, 4},
      {"X*1", INFINITY, kNoValue, 4}, {"10^18*11", 0, kNoValue, 4},
  };
  for (const auto& c : cases) ExpectRow(c);
}

TEST(ExpressionEvaluate, Powers) {
  const EvalCase cases[] = {
      {"(-2)^3", 0, -8, 0},          {"(-2)^(-1)", 0, -0.5, 0},        {"2^(-2)", 0, 0.25, 0},
      {"0^2", 0, 0, 0},              {"0^0", 0, kNoValue, 2},          {"0^(-1)", 0, kNoValue, 4},
      {"0^0.5", 0, 0, 0},            {"0^(-0.5)", 0, kNoValue, 2},     {"X^(-1)", 0, kNoValue, 4},
      {"(-8)^(1/3)", 0, -2, 0, 1e-12}, {"(-8)^(2/3)", 0, 4, 0, 1e-12}, {"(-4)^0.5", 0, kNoValue, 2},
      {"(-1)^1.5", 0, kNoValue, 2},  {"(-2)^0.2", 0, -std::pow(2, 0.2), 0, 1e-12},
      {"2^0.5", 0, std::exp(0.5 * std::log(2.0)), 0},
      {"2^100", 0, kNoValue, 4},     {"2^99", 0, kNoValue, 4},         {"2^63", 0, 9223372036854775808.0, 0},
      {"(-10)^19", 0, -1e19, 0},     {"(-10)^20", 0, kNoValue, 4},     {"10^20", 0, kNoValue, 4},
      {"X^2^0.5", 3, 3, 0, 1e-12},   {"2^X", -1074.5, kNoValue, 4},    {"1^X", 1e300, 1, 0},
  };
  for (const auto& c : cases) ExpectRow(c);
}

TEST(ExpressionEvaluate, PowerOnItsOwn) {
  struct Case {
    double base, exponent, value;
    int status;
  } cases[] = {
      {-8, 1.0 / 3, -2, 0},     {-27, 1.0 / 3, -3, 0},  {-8, 2.0 / 3, 4, 0},   {-4, 0.5, 0, 2},
      {-4, 1.5, 0, 2},          {-2, 100.5, 0, 2},      {-2, 1e-7, std::pow(2, 1e-7), 0},      {-2, 0.2, -std::pow(2, 0.2), 0},
      {-1e20, 2, 1e40, 0},      {-1e20, 3, 0, 4},       {1e20, 1, 0, 4},       {3, -2, 1.0 / 9, 0},
      {1e-10, -2, 0, 4},        {5, 0, 1, 0},           {-5, 0, 1, 0},         {0, 0, 0, 2},
      {2, 127.5, 0, 4},         {0.5, 127.5, 0, 4},     {0.5, 126.5, std::exp(126.5 * std::log(0.5)), 0},
  };
  for (const auto& c : cases) {
    double value = 0;
    EXPECT_EQ(Power(c.base, c.exponent, value), c.status) << c.base << " ^ " << c.exponent;
    if (c.status == 0) EXPECT_NEAR(value, c.value, std::fabs(c.value) * 1e-12) << c.base << " ^ " << c.exponent;
  }
}

TEST(ExpressionEvaluate, Functions) {
  const EvalCase cases[] = {
      {"ALO(19)", 0, 1e19, 0},        {"ALO(20)", 0, kNoValue, 4},       {"ALO(-2)", 0, 0.01, 0},
      {"EXP(44)", 0, kNoValue, 4},    {"EXP(43)", 0, std::exp(43.0), 0}, {"EXP(88)", 0, kNoValue, 4},
      {"EXP(-88)", 0, kNoValue, 4},   {"EXP(0)", 0, 1, 0},
      {"LOG(0)", 0, kNoValue, 3},     {"LN(0)", 0, kNoValue, 3},         {"LN(-1)", 0, kNoValue, 3},
      {"LOG(100)", 0, 2, 0},          {"LN(NE)", 0, std::log(2.718282), 0},
      {"ASE(1)", 0, 1.570796, 0},     {"ASE(-1)", 0, -1.570796, 0},      {"ASE(1.5)", 0, kNoValue, 2},
      {"ASG(1)", 0, 90, 0},           {"ASG(-1)", 0, -90, 0},            {"ASG(X)", -1.01, kNoValue, 2},
      {"ACO(0)", 0, 1.570796, 0},     {"ACO(-1)", 0, kStoredPi, 0},      {"ACO(1)", 0, 0, 0},
      {"ACO(X)", 1.5, kNoValue, 2},   {"ACG(-1)", 0, 180, 0},            {"ACG(0)", 0, 90, 0},
      {"ACG(0.5)", 0, std::atan(std::sqrt(0.75) / 0.5) * 180 / kStoredPi, 0},
      {"ASE(0.5)", 0, std::atan(0.5 / std::sqrt(0.75)), 0},
      {"SIG(180)", 0, std::sin(kStoredPi), 0}, {"SIG(30)", 0, std::sin(30.0 / 180 * kStoredPi), 0},
      {"COG(X)", 60, std::cos(60.0 / 180 * kStoredPi), 0},
      {"TAG(90)", 0, std::sin(kStoredPi / 2) / std::cos(kStoredPi / 2), 0},
      {"TAN(X)", 1, std::sin(1.0) / std::cos(1.0), 0},
      {"ATA(2^100)", 0, 1.5707963267948966, 0}, {"ATG(1)", 0, std::atan(1.0) * 180 / kStoredPi, 0},
      {"ABS(X)", -2.5, 2.5, 0},       {"SIN(X)", 9.3e18, 0, 0},          {"COS(X)", -1e19, 0, 0},
      {"SIN(X)", 1e18, std::sin(1e18), 0}, {"SIN(-X)", 0.5, std::sin(-0.5), 0},
      {"100*SIN(2*PI*440*X/11025)", 7, 100 * std::sin(2 * kStoredPi * 440 * 7 / 11025), 0},
  };
  for (const auto& c : cases) ExpectRow(c);
}

TEST(ExpressionEvaluate, AnExpressionThatDidNotParseIsNotEvaluated) {
  CompiledExpression e;
  ASSERT_EQ(ParseExpression(e, "2*(3"), 4);
  double value = 1;
  EXPECT_EQ(EvaluateExpression(e, 0, value), 4);
  EXPECT_EQ(EvaluateExpressionReference(e, 0, value), 4);
  CompiledExpression never;
  EXPECT_EQ(EvaluateExpression(never, 0, value), 4);
}

TEST(ExpressionEvaluate, CallersKeepTheirOwnCompiledExpressions) {
  CompiledExpression left, right, cell;
  ASSERT_EQ(ParseExpression(left, "X*2"), 0);
  ASSERT_EQ(ParseExpression(right, "X-1"), 0);
  float value = 0;
  ASSERT_EQ(EvaluateText(cell, ParameterTable{}, "440", value), 0);  // overwrites only its own
  for (double x : {0.0, 3.0, 10.0}) {
    double a = 0, b = 0, c = 0;
    ASSERT_EQ(EvaluateExpression(left, x, a), 0);
    ASSERT_EQ(EvaluateExpression(right, x, b), 0);
    ASSERT_EQ(EvaluateExpression(cell, x, c), 0);
    EXPECT_EQ(a, x * 2);
    EXPECT_EQ(b, x - 1);
    EXPECT_EQ(c, 440);
  }
}

TEST(ExpressionEvaluate, EvaluateTextGivesASingle) {
  struct Case {
    std::string text;
    int status;
    float value;
  } cases[] = {
      {"440,1", 0, 440.1f}, {"X", 0, 0.0f}, {"2*220", 0, 440.0f}, {"1/3", 0, float(1.0 / 3)},
      {"2*(3", 2, 0.0f},    {"", 2, 0.0f},  {"LOG(0)", 1, 0.0f},  {"ALO(20)", 1, 0.0f},
  };
  CompiledExpression expr;
  for (const auto& c : cases) {
    float value = -1;
    EXPECT_EQ(EvaluateText(expr, ParameterTable{}, c.text, value), c.status) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(ExpressionEvaluate, CommandLinePrintsStatusesTokensAndValues) {
  struct Case {
    std::string arguments;
    std::string output;
  } cases[] = {
      {"eval '-X' --x 2", "parse=0\ntokens=( -1 * X )\neval=0\nvalue=-2\n"},
      {"eval '0,1*X' --x 3", "parse=0\ntokens=( 0.10000000000000001 * X )\neval=0\nvalue=0.30000000000000004\n"},
      {"eval '1/X'", "parse=0\ntokens=( 1 / X )\neval=1\n"},
      {"eval 'X#2'", "parse=3\n"},
      {"eval-text '440,1'", "status=0\nvalue=440.100006\n"},
      {"eval-text 'LN(0)'", "status=1\nvalue=0\n"},
      // -- ends the options: a text that starts like one is still the text.
      {"eval --x 2 -- --X", "parse=5\n"},
      {"eval --x 2 -- -X", "parse=0\ntokens=( -1 * X )\neval=0\nvalue=-2\n"},
      {"eval -- -o", "parse=3\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(test::RunCommand(std::string(TARVELO_CLI_PATH) + " " + c.arguments), c.output) << c.arguments;
  }
}

}  // namespace
}  // namespace tarvelo
