// The partials grid as text: its validation into PartialTable, the "Copiar" text and the two
// readings of a pasted text.
#include <gtest/gtest.h>

#include "support/test_state.h"
#include "synth/partial_grid.h"

namespace tarvelo {
namespace {

// A grid whose rows 1.. hold the given cells; every later row is "0"/"0" unless empty.
PartialGrid Grid(std::vector<std::pair<std::string, std::string>> rows, bool restEmpty = false) {
  PartialGrid g;
  FillPartialGrid(g, PartialTable{});
  if (restEmpty)
    for (std::size_t r = 1; r <= kMaxPartials; ++r) g.frequency[r] = g.amplitude[r] = "";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    g.frequency[r + 1] = rows[r].first;
    g.amplitude[r + 1] = rows[r].second;
  }
  return g;
}

TEST(PartialGrid, FreshGridShowsZerosAndIsAnEmptyTable) {
  test::TestSession s;
  PartialGrid g;
  FillPartialGrid(g, s.state.partials);
  EXPECT_EQ(g.frequency[1], "0");
  EXPECT_EQ(g.amplitude[500], "0");
  PartialTable working;
  s.state.partials.count = 7;
  EXPECT_EQ(ValidatePartialGrid(s.state, g, working, s.state.partials).message, 0);
  EXPECT_EQ(s.state.partials.count, 0);
}

TEST(PartialGrid, ValidationOutcomes) {
  struct Row {
    std::vector<std::pair<std::string, std::string>> cells;
    bool restEmpty;
    int message, row, column, count;
  } rows[] = {
      {{{"440", "100"}, {"2*220", "50,5"}, {"0", "0"}, {"x", "y"}}, false, 0, 0, 0, 2},
      {{{"", ""}}, false, 1230, 1, 0, 0},
      {{{"440", "100"}, {"0", "5"}}, false, 227, 2, 0, 0},
      {{{"440", "100"}, {"5", "0"}}, false, 0, 0, 0, 2},  // a partial of amplitude 0
      {{{"0", "0,5"}}, false, 227, 1, 0, 0},
      {{{"", "100"}}, false, 228, 1, 1, 0},
      {{{"440", ""}}, false, 228, 1, 2, 0},
      {{{"440", "100"}, {"1/0", "1"}}, false, 228, 2, 1, 0},
      {{{"440", "100"}, {"300", "((2"}}, false, 228, 2, 2, 0},
      {{{"440", "100"}, {"300", "0,25"}}, true, 228, 3, 1, 0},  // empty row 3 before any terminator
      {{{"0", "0 "}}, false, 227, 1, 0, 0},                     // only exactly "0" counts as zero
  };
  for (const auto& row : rows) {
    test::TestSession s;
    PartialTable& table = s.state.partials;
    table.count = 9;
    table.frequency[1] = 123;
    PartialTable working;
    const GridValidation v = ValidatePartialGrid(s.state, Grid(row.cells, row.restEmpty), working, table);
    EXPECT_EQ(v.message, row.message) << row.cells[0].first;
    EXPECT_EQ(v.row, row.row);
    EXPECT_EQ(v.column, row.column);
    if (row.message == 0) {
      EXPECT_EQ(table.count, row.count);
    } else {
      EXPECT_EQ(table.count, 9) << "the shared table changes only on success";
      EXPECT_EQ(table.frequency[1], 123);
    }
  }
}

TEST(PartialGrid, ValidatedValuesAndAFullTable) {
  test::TestSession s;
  PartialGrid g = Grid({{"440", "100"}, {"2*220", "50,5"}, {"0,5", "-3"}, {"0", "0"}});
  PartialTable working;
  ASSERT_EQ(ValidatePartialGrid(s.state, g, working, s.state.partials).message, 0);
  const PartialTable& t = s.state.partials;
  EXPECT_EQ(t.count, 3);
  EXPECT_DOUBLE_EQ(t.frequency[2], 440);
  EXPECT_DOUBLE_EQ(t.amplitude[2], 50.5);
  EXPECT_DOUBLE_EQ(t.frequency[3], 0.5);
  EXPECT_DOUBLE_EQ(t.amplitude[3], -3);
  EXPECT_EQ(t.frequency[4], 0);

  for (std::size_t r = 1; r <= kMaxPartials; ++r) g.frequency[r] = g.amplitude[r] = std::to_string(r);
  ASSERT_EQ(ValidatePartialGrid(s.state, g, working, s.state.partials).message, 0);
  EXPECT_EQ(t.count, 500);
  EXPECT_EQ(t.amplitude[500], 500);
}

// The rows an analysis of a clean tone gives: exact zeros beside non-zero frequencies are
// silent partials, so the table is taken as it comes, up to its "0"/"0" row.
TEST(PartialGrid, ZeroCoefficientsOfAnAnalysisAreSilentPartials) {
  test::TestSession s;
  PartialGrid g = Grid({{"220,5", "8000"}, {"220,5", "0"}, {"441", "0"}, {"441", "0"}, {"661,5", "-3,5"},
                        {"0", "0"}, {"0", "7"}});
  PartialTable working;
  ASSERT_EQ(ValidatePartialGrid(s.state, g, working, s.state.partials).message, 0);
  const PartialTable& t = s.state.partials;
  EXPECT_EQ(t.count, 5);
  EXPECT_DOUBLE_EQ(t.frequency[2], 220.5);
  EXPECT_EQ(t.amplitude[2], 0);
  EXPECT_DOUBLE_EQ(t.frequency[4], 441);
  EXPECT_EQ(t.amplitude[4], 0);
  EXPECT_DOUBLE_EQ(t.amplitude[5], -3.5);
}

TEST(PartialGrid, TimesTheDialogAccepts) {
  struct Row {
    bool uniform;
    std::int32_t duration, attack, decay, sustain, release;
    int message;
  } rows[] = {
      {true, 500, 0, 0, 0, 0, 0},      {true, 0, 100, 0, 0, 0, 2023},   {true, -1, 0, 0, 0, 0, 2023},
      {false, 500, 0, 0, 0, 0, 2023},  {false, 0, 0, 0, 0, 1, 0},       {false, 0, -50, 20, 20, 20, 0},
      {false, 0, -50, 20, 20, 10, 2023},
  };
  for (const auto& row : rows) {
    SynthEnvelope e;
    e.uniform = row.uniform;
    e.durationMs = row.duration;
    e.attackMs = row.attack;
    e.decayMs = row.decay;
    e.sustainMs = row.sustain;
    e.releaseMs = row.release;
    EXPECT_EQ(CheckSynthesisTimes(e), row.message) << row.uniform << ' ' << row.duration;
  }
  test::TestSession s;
  ShowPartialsMessage(s.state, kMessageHalfRow);
  ASSERT_EQ(s.host.boxes.size(), 1u);
  EXPECT_EQ(s.host.boxes[0].kind, BoxKind::Information);
  EXPECT_EQ(s.host.boxes[0].title, "Síntesis de un sonido mediante su contenido armónico");
  EXPECT_EQ(s.host.boxes[0].text, "Hay una línea en la que no hay dos valores");
}

TEST(PartialGrid, CopyTextEndsAtTheLastUsedRow) {
  PartialGrid g = Grid({{"440", "100"}, {"", ""}, {"0", ""}}, true);
  EXPECT_EQ(LastUsedRow(g), 3);
  EXPECT_EQ(PartialGridCopyText(g), "440\t100\r\n\t\r\n0\t\r\n");
  EXPECT_EQ(PartialGridCopyText(Grid({}, true)), "");
  EXPECT_EQ(LastUsedRow(Grid({})), 500);  // every "0" counts as used
}

TEST(PartialGrid, PasteReadings) {
  struct Row {
    const char* text;
    std::vector<std::pair<std::string, std::string>> expected;  // rows 1.. after pasting
  } rows[] = {
      {"440\t100\r\n660\t50\r\n", {{"440", "100"}, {"660", "50"}, {"", ""}, {"old", "old"}}},
      {"100\r\n0,5\r\n200\r\n0,25\r\n", {{"100", "0,5"}, {"200", "0,25"}, {"", ""}, {"", ""}, {"", ""}, {"old", "old"}}},
      {"1\t2\r\n3\r\n", {{"1\t2", "3"}, {"", ""}, {"", ""}, {"old", "old"}}},  // a line without TAB: one per line
      {"1\t2\n\n3\t4\n", {{"1", "2"}, {"", ""}, {"", ""}, {"", ""}, {"old", "old"}}},  // stops at the empty line
      {"5\t6\t7", {{"5", "6\t7"}, {"", ""}, {"old", "old"}}},
  };
  for (const auto& row : rows) {
    PartialGrid g;
    for (std::size_t r = 1; r <= 8; ++r) g.frequency[r] = g.amplitude[r] = "old";
    EXPECT_EQ(PastePartialGridText(g, row.text), 9) << row.text;
    for (std::size_t r = 0; r < row.expected.size(); ++r) {
      EXPECT_EQ(g.frequency[r + 1], row.expected[r].first) << row.text << " row " << r + 1;
      EXPECT_EQ(g.amplitude[r + 1], row.expected[r].second) << row.text << " row " << r + 1;
    }
  }
}

TEST(PartialGrid, PasteMovesBelowTheLastUsedRow) {
  struct Row {
    const char* text;
    int cursor;
  } rows[] = {{"1\t2\r\n3\t4\r\n", 3}, {"", 1}, {"1\r\n2\r\n3\r\n", 3}, {"\t\r\n", 1}};
  for (const auto& row : rows) {
    PartialGrid g;
    EXPECT_EQ(PastePartialGridText(g, row.text), row.cursor) << row.text;
  }
}

TEST(PartialGrid, PastingTheCopyTextRestoresTheGrid) {
  PartialGrid g = Grid({{"440", "100"}, {"2*220", "50,5"}, {"", "7"}, {"0", "0"}}, true);
  PartialGrid copy = Grid({{"x", "y"}, {"x", "y"}, {"x", "y"}, {"x", "y"}, {"x", "y"}}, true);
  EXPECT_EQ(PastePartialGridText(copy, PartialGridCopyText(g)), 5);
  for (std::size_t r = 1; r <= kMaxPartials; ++r) {
    EXPECT_EQ(copy.frequency[r], g.frequency[r]) << r;
    EXPECT_EQ(copy.amplitude[r], g.amplitude[r]) << r;
  }
}

TEST(PartialGrid, PasteOfMoreThanTheGridKeepsFiveHundredRows) {
  std::string text;
  for (int r = 1; r <= 600; ++r) text += std::to_string(r) + "\t1\r\n";
  PartialGrid g;
  EXPECT_EQ(PastePartialGridText(g, text), 500);
  EXPECT_EQ(g.frequency[500], "500");
}

}  // namespace
}  // namespace tarvelo
