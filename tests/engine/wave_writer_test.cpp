#include <gtest/gtest.h>

#include "document/buffered_sample_writer.h"
#include "document/document.h"
#include "document/wave_reader.h"
#include "document/wave_writer.h"
#include "support/test_state.h"

namespace tarvelo {
namespace {

using test::Get16;
using test::Get32;

// Writes n sample bytes of value 'fill' (8 bits) through the writer and finishes.
void WriteBytesSound(ProgramState& state, FormatCode code, int n, std::uint8_t fill = 128) {
  state.document.formatCode = code;
  ASSERT_EQ(BeginWaveFile(state, kSynthesisMessages, kSynthesisIcopText), 0);
  BufferedSampleWriter writer(state.document.file);
  ASSERT_TRUE(writer.Obtain());
  for (int i = 0; i < n; ++i) ASSERT_FALSE(writer.PutSample8(std::uint8_t(fill + (i == n - 1)), i, i == n - 1));
  FinishWaveFile(state, 0);
}

std::string Text(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t n) {
  return std::string(b.begin() + long(at), b.begin() + long(at + n));
}

TEST(WaveWriter, WritesTheProgramsHeadByteForByte) {
  test::TempDir dir;
  test::TestSession s;
  s.state.workFile.path = dir.file("~ZARP001.TMP");
  WriteBytesSound(s.state, 0, 5);
  const auto b = test::ReadBytes(s.state.workFile.path);
  ASSERT_EQ(b.size(), 134u + 5 + 1);
  EXPECT_EQ(Text(b, 0, 4), "RIFF");
  EXPECT_EQ(Get32(b, 4), b.size() - 8);
  EXPECT_EQ(Text(b, 8, 4), "WAVE");
  EXPECT_EQ(Text(b, 12, 4), "LIST");
  EXPECT_EQ(Get32(b, 16), 80u);
  EXPECT_EQ(Text(b, 20, 8), "INFOICOP");
  EXPECT_EQ(Get32(b, 28), 67u);
  EXPECT_EQ(Text(b, 32, 67), std::string(kSynthesisIcopText));
  EXPECT_EQ(b[99], 0);  // pad of the odd text
  EXPECT_EQ(Text(b, 100, 4), "fmt ");
  EXPECT_EQ(Get32(b, 104), 18u);
  EXPECT_EQ(Get16(b, 108), 1);
  EXPECT_EQ(Get16(b, 110), 1);
  EXPECT_EQ(Get32(b, 112), 11025u);
  EXPECT_EQ(Get32(b, 116), 11025u);
  EXPECT_EQ(Get16(b, 120), 1);
  EXPECT_EQ(Get16(b, 122), 8);
  EXPECT_EQ(Get16(b, 124), 0);
  EXPECT_EQ(Text(b, 126, 4), "data");
  EXPECT_EQ(Get32(b, 130), 5u);
  EXPECT_EQ(b[134], 128);
  EXPECT_EQ(b[138], 129);
  EXPECT_EQ(b[139], 0);  // pad of the odd data; the RIFF size counts it
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(s.state.document.modified);
  EXPECT_EQ(s.state.document.sampleCount, 5);
}

TEST(WaveWriter, StereoSixteenBitFormatFields) {
  test::TempDir dir;
  test::TestSession s;
  s.state.workFile.path = dir.file("w.wav");
  WriteBytesSound(s.state, 11, 8);
  const auto b = test::ReadBytes(s.state.workFile.path);
  EXPECT_EQ(Get32(b, 116), 44100u * 4);
  EXPECT_EQ(Get16(b, 120), 4);
  EXPECT_EQ(Get16(b, 110), 2);
  EXPECT_EQ(Get16(b, 122), 16);
  EXPECT_EQ(s.state.document.sampleCount, 2);
  EXPECT_EQ(s.state.document.dataOffset, kWrittenDataOffset);
}

TEST(WaveWriter, RecordingTextKeepsTheSameLayout) {
  test::TempDir dir;
  test::TestSession s;
  s.state.workFile.path = dir.file("r.wav");
  ASSERT_EQ(BeginWaveFile(s.state, kRecordingMessages, kRecordingIcopText), 0);
  FinishWaveFile(s.state, 0);
  const auto b = test::ReadBytes(s.state.workFile.path);
  EXPECT_EQ(Text(b, 32, 67), std::string(kRecordingIcopText));
  EXPECT_EQ(Text(b, 126, 4), "data");
}

TEST(BufferedSampleWriter, ValueRightAfterAFullBufferStillReachesTheFile) {
  test::TempDir dir;
  for (int n : {32768, 32769, 65536 + 3}) {
    test::TestSession s;
    s.state.workFile.path = dir.file("b" + std::to_string(n) + ".wav");
    WriteBytesSound(s.state, 0, n, 100);
    const auto b = test::ReadBytes(s.state.workFile.path);
    EXPECT_EQ(Get32(b, 130), std::uint32_t(n));
    ASSERT_EQ(b.size(), 134u + std::size_t(n) + std::size_t(n % 2));
    EXPECT_EQ(b[134 + std::size_t(n) - 2], 100);
    EXPECT_EQ(b[134 + std::size_t(n) - 1], 101);
  }
}

TEST(WaveWriter, FailuresReportTheProducersMessageAndOpenNothing) {
  struct Case {
    const char* path;
    int message;
  } cases[] = {
      {"/nonexistent-dir/~ZARP001.TMP", 2018},
      {"", 2018},  // no free working-file name
      {"/dev/full", 2019},  // a full disk refuses the first chunk
  };
  for (const auto& c : cases) {
    test::TestSession s;
    s.state.workFile.path = c.path;
    const int result = BeginWaveFile(s.state, kSynthesisMessages, kSynthesisIcopText);
    EXPECT_EQ(result, c.message) << c.path;
    FinishWaveFile(s.state, result);
    ASSERT_EQ(s.host.boxes.size(), 1u);
    EXPECT_EQ(s.host.boxes[0].kind, BoxKind::Information);
    EXPECT_EQ(s.host.boxes[0].title, "Tarvelo");
    EXPECT_EQ(s.host.boxes[0].text, MessageText(s.state, c.message));
    EXPECT_FALSE(s.state.document.isOpen);
    EXPECT_FALSE(s.state.document.modified);
    EXPECT_FALSE(s.state.document.file.IsOpen());
  }
}

TEST(WaveWriter, AFailedRunKeepsWhatWasWrittenWithMatchingSizes) {
  test::TempDir dir;
  test::TestSession s;
  s.state.workFile.path = dir.file("a.wav");
  s.state.document.formatCode = 0;
  ASSERT_EQ(BeginWaveFile(s.state, kSynthesisMessages, kSynthesisIcopText), 0);
  BufferedSampleWriter writer(s.state.document.file);
  ASSERT_TRUE(writer.Obtain());
  for (int i = 0; i < 40000; ++i) ASSERT_FALSE(writer.PutSample8(7, i, false));
  FinishWaveFile(s.state, 2043);  // aborted: the partly filled second buffer is dropped
  const auto b = test::ReadBytes(s.state.workFile.path);
  EXPECT_EQ(Get32(b, 130), 32768u);
  EXPECT_EQ(b.size(), 134u + 32768);
  EXPECT_EQ(Get32(b, 4), b.size() - 8);
  EXPECT_FALSE(s.state.document.isOpen);
}

}  // namespace
}  // namespace tarvelo
