// The coefficient graph's bars and labels, the check of its axis options, and the moves and
// row edits of the partials grid.
#include <gtest/gtest.h>

#include "analysis/coefficient_graph.h"
#include "support/test_state.h"
#include "synth/partials_table_edit.h"

namespace tarvelo {
namespace {

// Entries are numbered from 1, so the first pair goes to slot 1, slot 0 keeps what a new table
// holds, and count equals the number of pairs.
PartialTable Table(std::vector<std::pair<double, double>> entries) {
  PartialTable t;
  t.count = std::int32_t(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    t.frequency[i + 1] = entries[i].first;
    t.amplitude[i + 1] = entries[i].second;
  }
  return t;
}

TEST(CoefficientGraph, Bars) {
  struct Row {
    const char* name;
    std::vector<std::pair<double, double>> entries;
    double maxX, maxY;
    // The expected places follow from a plot 400 wide and 200 high with its origin at x 50, y 250:
    // x is 50 + frequency * 400 / maxX and top is 250 - |amplitude| * 200 / maxY. For 440 Hz of 25
    // that gives 50 + 35.2, rounded to 85, and 250 - 100 = 150. Two neighbours of equal frequency
    // become one bar with the root of the sum of their squares: 3 and 4 give 5, so the top is 250
    // - 20 = 230.
    std::vector<std::pair<int, int>> bars;  // x, top
  } rows[] = {
      {"440 Hz of 25", {{440, 25}}, 5000, 50, {{85, 150}}},
      {"a sine/cosine pair", {{100, 3}, {100, 4}}, 5000, 50, {{58, 230}}},
      {"a negative amplitude", {{1000, -10}}, 5000, 50, {{130, 210}}},
      {"equal frequencies not next to each other", {{100, 3}, {200, 1}, {100, 4}}, 5000, 50,
       {{58, 238}, {66, 246}, {58, 234}}},
      {"three equal: one pair and one alone", {{100, 3}, {100, 4}, {100, 5}}, 5000, 50, {{58, 230}, {58, 230}}},
      {"unclipped beyond both maxima", {{6000, 60}}, 5000, 50, {{530, 10}}},
      {"other axes", {{250, 1000}}, 1000, 2000, {{150, 150}}},
      {"half pixels round to even", {{6.25, 0.625}, {18.75, 0.875}}, 5000, 50, {{50, 248}, {52, 246}}},
      {"absurd values stay near the plot", {{1e300, 1e300}}, 5000, 50, {{1000000, -1000000}}},
  };
  for (const Row& row : rows) {
    const auto bars = CoefficientGraphBars(Table(row.entries), row.maxX, row.maxY);
    // A wrong number of bars has to stop the test here, because the loop below uses the index of
    // one list to read the other.
    ASSERT_EQ(bars.size(), row.bars.size()) << row.name;
    for (std::size_t i = 0; i < bars.size(); ++i) {
      EXPECT_EQ(bars[i].x, row.bars[i].first) << row.name;
      EXPECT_EQ(bars[i].top, row.bars[i].second) << row.name;
    }
  }
  EXPECT_TRUE(CoefficientGraphBars(Table({}), 5000, 50).empty());
  // Slot 1 keeps its 440 and 25 after count drops to 0, so a bar drawn from the values alone would
  // show up here.
  PartialTable stale = Table({{440, 25}});
  stale.count = 0;
  EXPECT_TRUE(CoefficientGraphBars(stale, 5000, 50).empty()) << "entries beyond count are never drawn";
}

TEST(CoefficientGraph, Labels) {
  EXPECT_EQ(GraphAmplitudeLabel(0, 50), "0");
  // Mark n of an axis reads n tenths of its maximum: 3 * 50 / 10 is 15, and 1 * 7 / 10 is 0,7 with
  // a decimal comma. Whole results carry no decimals.
  EXPECT_EQ(GraphAmplitudeLabel(3, 50), "15");
  EXPECT_EQ(GraphAmplitudeLabel(10, 50), "50");
  EXPECT_EQ(GraphAmplitudeLabel(1, 7), "0,7");
  EXPECT_EQ(GraphFrequencyLabel(1, 5000), "500");
  EXPECT_EQ(GraphFrequencyLabel(10, 5000), "5000");
  EXPECT_EQ(GraphFrequencyLabel(3, 3), "0,9");
}

TEST(CoefficientGraph, OptionChecks) {
  // Y is accepted from 2 to 40000 and X from 2 to 19999, and the rows sit on both sides of each
  // limit. Y is checked first, so a bad Y gives 2601 whatever X holds.
  struct Row {
    const char* y;
    const char* x;
    int message;
  } rows[] = {
      {"50", "5000", 0},     {"2", "2", 0},          {"40000", "19999", 0},  {"1", "5000", 2601},
      {"40001", "5000", 2601}, {"abc", "5000", 2601}, {"", "5000", 2601},     {"1", "abc", 2601},  // X not looked at
      {"50", "1", 2602},     {"50", "20000", 2602},  {"50", "50000", 2602},  {"50", "5,5", 2602},
      {" 30", "$10", 0},  // typed integers: leading blanks, hexadecimal
  };
  for (const Row& row : rows) {
    test::TestSession s;
    // -1 is outside both accepted ranges, so it tells a value that was never set from one that
    // was.
    std::int32_t y = -1, x = -1;
    EXPECT_EQ(CheckGraphMaxima(s.state, row.y, row.x, y, x), row.message) << row.y << ' ' << row.x;
    if (row.message == 0) {
      EXPECT_TRUE(s.host.boxes.empty());
      EXPECT_GT(y, 1);
      EXPECT_GT(x, 1);
    } else {
      ASSERT_EQ(s.host.boxes.size(), 1u);
      EXPECT_EQ(s.host.boxes[0].kind, BoxKind::Information);
      EXPECT_EQ(s.host.boxes[0].title, "Tarvelo");
      EXPECT_EQ(s.host.boxes[0].text, MessageText(s.state, row.message));
      EXPECT_EQ(y, -1) << "nothing set";
    }
  }
}

TEST(PartialGridEdit, SettingsOfDAcord) {
  // The texts are duration first, attack second and release last, and they are stored in that
  // order until one fails to convert. With "x" as attack the duration 250 is already stored, while
  // attack, release and the uniform flag keep their starting values. The 2023 check comes after
  // everything is stored: a uniform envelope needs a duration, the other kind needs its single
  // times, which is why duration 0 passes in the last row.
  struct Row {
    EnvelopeTexts texts;
    bool uniform;
    int message;
    std::int32_t duration, attack, release;
    bool uniformStored;
  } rows[] = {
      {{"250", "1", "2", "3", "4", "5"}, true, 0, 250, 1, 5, true},
      {{"250", "0", "0", "0", "0", "0"}, false, 2023, 250, 0, 0, false},
      {{"0", "0", "0", "0", "0", "0"}, true, 2023, 0, 0, 0, true},
      {{"250", "x", "2", "3", "4", "5"}, false, 2046, 250, 0, 0, true},
      {{"250", "1", "2", "3", "4", "5 "}, false, 2046, 250, 1, 0, true},
      {{"0", "-10", "5", "200", "5", "1"}, false, 0, 0, -10, 1, false},  // single times may be negative
  };
  for (const Row& row : rows) {
    test::TestSession s;
    EXPECT_EQ(AcceptPartialsSettings(s.state, 9, row.texts, row.uniform), row.message) << row.texts[1];
    // The format code is taken over even when the times are refused.
    EXPECT_EQ(s.state.document.formatCode, 9);
    EXPECT_EQ(s.state.envelope.durationMs, row.duration);
    EXPECT_EQ(s.state.envelope.attackMs, row.attack);
    EXPECT_EQ(s.state.envelope.releaseMs, row.release);
    EXPECT_EQ(s.state.envelope.uniform, row.uniformStored);
    EXPECT_EQ(s.host.boxes.size(), row.message == 0 ? 0u : 1u);
    if (row.message != 0) EXPECT_EQ(s.host.boxes[0].kind, BoxKind::Error);
  }
  EXPECT_EQ(EnvelopeTextsOf(SynthEnvelope{}), (EnvelopeTexts{"500", "0", "0", "0", "0", "0"}));
}

}  // namespace
}  // namespace tarvelo
