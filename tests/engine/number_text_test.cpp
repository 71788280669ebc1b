#include <gtest/gtest.h>

#include "document/number_text.h"

namespace tarvelo {
namespace {

TEST(NumberText, WritesTheProgramsNumbers) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {
      {3, "3"},           {2.5, "2,5"},           {440.0, "440"},         {-0.25, "-0,25"},
      {0.0000004, "0"},   {1.23456789, "1,234568"}, {99999.5, "99999,5"},  {100000.5, "100000"},
      {-100000.5, "-100000,5"}, {-7, "-7"},       {0.0, "0"},             {-0.0, "0"},
      {1e-6, "0,000001"},  {0.1, "0,1"},          {123456789.9, "123456789"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.x), c.text) << c.x;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundToInt64(2.5), 2);
  EXPECT_EQ(RoundToInt64(3.5), 4);
  EXPECT_EQ(RoundToInt64(-2.5), -2);
  EXPECT_EQ(RoundToInt64(-0.6), -1);
}

}  // namespace
}  // namespace tarvelo
