#include <gtest/gtest.h>

#include <string>

#include "expression/expression.h"

namespace tarvelo {
namespace {

std::string Repeat(const std::string& piece, int times, const std::string& separator = "") {
  std::string s;
  for (int i = 0; i < times; ++i) s += (i > 0 ? separator : "") + piece;
  return s;
}

TEST(ExpressionParse, StatusOfEachText) {
  struct Case {
    std::string text;
    int status;
  } cases[] = {
      // empty and too long: the raw length is judged before the blanks go
      {"", 7},
      {"   ", 7},
      {std::string(200, ' '), 7},
      {std::string(201, ' '), 8},
      {"X" + std::string(199, ' '), 0},
      {"Y" + std::string(200, ' '), 2},  // reserved letters are found before the length
      {"\xc3\xb1" + std::string(199, ' '), 3},  // a non-ASCII character counts once
      // each P grows by 7 characters: 254 after the replacements passes, 255 does not
      {Repeat("P", 28, "*") + "1", 0},
      {Repeat("P", 28, "*") + "+1", 8},
      // more than 200 tokens, before and through the unary sign
      {Repeat("X", 99, "+"), 0},
      {Repeat("X", 100, "+"), 8},
      {"-" + Repeat("X", 98, "+"), 0},
      {"-" + Repeat("X", 99, "+"), 8},
      // pair rules and the decimal point
      {"XP", 5}, {"X2", 5}, {"(X+1)(X-1)", 5}, {"2*-X", 5}, {"X^-1", 5}, {"X+", 5},
      {"(*X)", 5}, {"()", 5}, {"X.5", 5}, {"5.X", 5}, {"2.(X)", 5}, {"(X).5", 5},
      {"SIN(X)COS(X)", 5}, {"(X)2", 5}, {"1.2.3", 5}, {"1..2", 5}, {".", 5}, {"X+.", 5},
      {"0,5*X", 0}, {",5", 0}, {"5,", 0}, {"1.5+2.5", 0}, {"1 . 5", 0},
      // names
      {"ASI(0.5)", 2}, {"ASE(0.5)", 0}, {"SEN (X)", 2}, {"SE N(X)", 2}, {"S IN(X)", 0},
      {"COS (X)", 0}, {"EXP (X)", 5}, {"L(X)", 2}, {"SINX", 2}, {"T", 2}, {"Y+1", 2}, {"z", 2},
      {"ABS(X)+A", 2}, {"TAN(A)", 2}, {"A+TAN(X)", 0}, {"COS(X)*C", 2}, {"C*COS(X)", 0},
      {"ABS(X)*B", 3}, {"EXP(E)", 3}, {"EX", 3}, {"E", 0}, {"2N", 3}, {"P I", 3}, {"N E", 3},
      {"X#2", 3}, {"X\t", 3}, {std::string("X\0", 2), 3},
      // parentheses
      {"X)+(X", 1}, {"X)(X", 1}, {"X)", 1}, {"((X)", 4}, {"(((X", 4}, {"((X))", 0},
      // numbers
      {"12345678901234567890", 9}, {"1234567890123456789", 0}, {"0.000000000000000001", 9},
      {"123456789012345678.", 0},
  };
  for (const auto& c : cases) {
    CompiledExpression e;
    EXPECT_EQ(ParseExpression(e, c.text), c.status) << '"' << c.text << '"';
    EXPECT_EQ(e.compiled, c.status == 0) << c.text;
    EXPECT_LE(e.count, kExpressionEntries);
  }
}

TEST(ExpressionParse, TokensOfEachText) {
  struct Case {
    std::string text;
    std::string tokens;
  } cases[] = {
      {"sen(x)", "( SIN ( X ) )"},
      {"2PI*X", "( 2 * 3.1415929999999999 * X )"},
      {"2NE", "( 2 * 2.7182819999999999 )"},
      {"PX", "( 3.1415929999999999 * X )"},
      {"P2", "( 3.1415932 )"},
      {"PI2", "( 3.1415932 )"},
      {"2X", "( 2 * X )"},
      {"2 X", "( 2 * X )"},
      {"2(X+1)", "( 2 * ( X + 1 ) )"},
      {"2SIN(X)", "( 2 * SIN ( X ) )"},
      {"XCOS(X)", "( X * COS ( X ) )"},
      {"X SIN(X)", "( X * SIN ( X ) )"},
      {"X(X+1)", "( X * ( X + 1 ) )"},
      {"0,5*X", "( 0.5 * X )"},
      {"0.5*X", "( 0.5 * X )"},
      {"0'5*X", "( 0.5 * X )"},
      {"X+.5", "( X + 0.5 )"},
      {"1 2", "( 12 )"},
      {"-X", "( -1 * X )"},
      {"+X", "( X )"},
      {"(-(-X))", "( ( -1 * ( -1 * X ) ) )"},
      {"-X^2", "( -1 * X ^ 2 )"},
      {"ASE(0.5)", "( ASI ( 0.5 ) )"},
      {"SEG(90)", "( SIG ( 90 ) )"},
      {"EXP(1)", "( EXP ( 1 ) )"},
      {"LN(X)", "( LNE ( X ) )"},
      {"ALN(X)", "( 1 * LNE ( X ) )"},
      {"E", "( 1 )"},
      {"2A", "( 21 )"},
      {"A+b+C+D+E+F", "( 1 + 1 + 1 + 1 + 1 + 1 )"},
      {"C*COS(X)", "( 1 * COS ( X ) )"},
      {"E*NE", "( 1 * 2.7182819999999999 )"},
      {"A+TAN(X)", "( 1 + TAN ( X ) )"},
      {"abs(x)+acg(x)+atg(x)+alo(x)+tag(x)+cog(x)+aco(x)+asg(x)+ata(x)+log(x)",
       "( ABS ( X ) + ACG ( X ) + ATG ( X ) + ALO ( X ) + TAG ( X ) + COG ( X ) + ACO ( X ) + ASG ( X ) + ATA ( X ) + "
       "LOG ( X ) )"},
  };
  for (const auto& c : cases) {
    CompiledExpression e;
    ASSERT_EQ(ParseExpression(e, c.text), 0) << c.text;
    EXPECT_EQ(TokenListText(e), c.tokens) << c.text;
  }
}

TEST(ExpressionParse, ParametersComeFromTheTable) {
  ParameterTable params;
  params.values[0] = 2.5;  // A
  params.values[5] = -3;   // F
  CompiledExpression e;
  ASSERT_EQ(ParseExpression(e, "A*X+(F)", params), 0);
  EXPECT_EQ(TokenListText(e), "( 2.5 * X + ( -1 * 3 ) )");
}

TEST(ExpressionParse, ANewParseForgetsTheOldTable) {
  CompiledExpression e;
  ASSERT_EQ(ParseExpression(e, "SIN(X)+COS(X)+1"), 0);
  EXPECT_EQ(ParseExpression(e, "X+"), 5);  // refused by the token pass, after cutting
  EXPECT_FALSE(e.compiled);
  ASSERT_EQ(ParseExpression(e, "X"), 0);
  EXPECT_EQ(TokenListText(e), "( X )");
  for (int k = e.count; k < kExpressionEntries; ++k) EXPECT_EQ(TokenText(e, k), "");
}

}  // namespace
}  // namespace tarvelo
