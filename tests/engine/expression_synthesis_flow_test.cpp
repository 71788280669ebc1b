// What the expression synthesis dialog takes over, and the flow around the writer, without
// a window.
#include <gtest/gtest.h>

#include "document/document.h"
#include "document/wave_reader.h"
#include "engine/selection_test_sound.h"
#include "program/message_table.h"
#include "synth/expression_synthesis_flow.h"
#include "support/test_state.h"

namespace tarvelo::test {
namespace {

TEST(TakeOverExpressionSettings, TimesAndTheFormatOnError) {
  struct Case {
    const char* time;
    bool soundOpen;
    int result;
    FormatCode format;        // after the call
    std::int32_t durationMs;  // after the call
  };
  // The open test sound is 8-bit mono at 11025 Hz: code 0.
  const Case cases[] = {
      {"1000", false, 0, 11, 1000},
      {"  -20", false, 0, 11, -20},
      {"$10", false, 0, 11, 16},
      {"1000", true, 0, 11, 1000},
      {"1e3", false, kMessageNotAnInteger, 11, 500},
      {"", false, kMessageNotAnInteger, 11, 500},
      {"12 ", false, kMessageNotAnInteger, 11, 500},
      {"1e3", true, kMessageNotAnInteger, 0, 500},
  };
  for (const Case& c : cases) {
    TestSession s;
    if (c.soundOpen) {
      ASSERT_EQ(ReadWaveMemory(s.state, MakeWave(1, 8, 11025, 100, [](std::int32_t, int) { return 0; }), "a.wav"), 0);
    }
    EXPECT_EQ(TakeOverExpressionSettings(s.state, 11, c.time, "X", "-X"), c.result) << c.time;
    EXPECT_EQ(s.state.document.formatCode, c.format) << c.time << (c.soundOpen ? " with a sound" : "");
    EXPECT_EQ(s.state.envelope.durationMs, c.durationMs) << c.time;
    EXPECT_EQ(s.state.expressionTexts.channel1, c.result == 0 ? "X" : "") << c.time;
    EXPECT_EQ(s.state.expressionTexts.channel2, c.result == 0 ? "-X" : "") << c.time;
    if (c.result != 0) {
      ASSERT_EQ(s.host.boxes.size(), 1u);
      EXPECT_EQ(s.host.boxes[0].kind, BoxKind::Error);
      EXPECT_EQ(s.host.boxes[0].text, "'" + std::string(c.time) + "' no es un valor entero válido.");
    }
  }
}

TEST(SynthesizeFromExpressions, CaptionStatusLinesAndTheNewSound) {
  TestSession s;
  TempDir dir;
  s.state.workFile.path = dir.file("~ZARP001.TMP");
  ASSERT_EQ(TakeOverExpressionSettings(s.state, 0, "100", "X", ""), 0);
  EXPECT_EQ(SynthesizeFromExpressions(s.state), 0);
  EXPECT_EQ(s.host.caption, MessageText(s.state, 2505));
  ASSERT_GE(s.host.statusHistory.size(), 3u);
  const std::string head = MessageText(s.state, 2527);
  EXPECT_NE(std::find(s.host.statusHistory.begin(), s.host.statusHistory.end(), head), s.host.statusHistory.end());
  EXPECT_NE(std::find(s.host.statusHistory.begin(), s.host.statusHistory.end(), head + " 0 %"),
            s.host.statusHistory.end());
  EXPECT_EQ(s.host.statusHistory.back(), "");
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(s.state.document.modified);
  EXPECT_EQ(s.state.document.sampleCount, 1102);
}

}  // namespace
}  // namespace tarvelo::test
