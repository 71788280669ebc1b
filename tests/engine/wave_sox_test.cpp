// The reader and the writer checked against sox as an independent reference.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "document/buffered_sample_writer.h"
#include "document/document.h"
#include "document/wave_reader.h"
#include "document/wave_writer.h"
#include "document/format_code.h"
#include "document/wave_conversion.h"
#include "support/test_state.h"

namespace tarvelo {
namespace {

std::string SoxInfo(const std::string& flag, const std::string& path) {
  std::string out = test::RunCommand("sox --i " + flag + " '" + path + "' 2>/dev/null");
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

// The samples of a file as sox decodes them, in the file's own encoding.
std::vector<std::uint8_t> SoxRaw(const std::string& path) {
  test::TempDir dir;
  const std::string raw = dir.file("out.raw");
  test::RunCommand("sox '" + path + "' -t raw '" + raw + "'");
  return test::ReadBytes(raw);
}

std::int32_t Decode(const std::vector<std::uint8_t>& raw, int bits, std::size_t sampleIndex) {
  if (bits == 8) return std::int32_t(raw.at(sampleIndex)) - 128;
  return std::int16_t(test::Get16(raw, sampleIndex * 2));
}

class SoxReference : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::HaveProgram("sox")) GTEST_SKIP() << "sox is not installed";
  }
  test::TempDir dir;
};

TEST_F(SoxReference, FilesSoxWritesReadWithTheFormatAndSamplesSoxReports) {
  struct Case {
    int rate, bits, channels;
    const char* extra;  // further sox options
  };
  std::vector<Case> cases;
  for (int rate : {11025, 22050, 44100})
    for (int bits : {8, 16})
      for (int channels : {1, 2}) cases.push_back({rate, bits, channels, ""});
  cases.push_back({48000, 16, 2, ""});
  cases.push_back({48000, 8, 1, ""});
  cases.push_back({44100, 16, 1, "-e signed-integer -L"});
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = dir.file("sox" + std::to_string(n++) + ".wav");
    // 0.4567 s: an odd number of frames, so 8-bit mono data ends on a pad byte.
    std::ostringstream cmd;
    cmd << "sox -n -r " << c.rate << " -b " << c.bits << " -c " << c.channels << " " << c.extra << " '" << path
        << "' synth 0.4567 sine 440 sine 660";
    int code = 0;
    test::RunCommand(cmd.str(), &code);
    ASSERT_EQ(code, 0) << cmd.str();

    test::TestSession s;
    s.state.document.formatCode = 0;
    ASSERT_EQ(ReadWaveFile(s.state, path), 0) << cmd.str();
    const SoundDocument& d = s.state.document;
    EXPECT_EQ(std::to_string(d.sampleRate), SoxInfo("-r", path)) << cmd.str();
    EXPECT_EQ(std::to_string(d.channels), SoxInfo("-c", path)) << cmd.str();
    EXPECT_EQ(std::to_string(d.bitsPerSample), SoxInfo("-b", path)) << cmd.str();
    EXPECT_EQ(std::to_string(d.sampleCount), SoxInfo("-s", path)) << cmd.str();
    const bool known = c.rate != 48000;
    EXPECT_EQ(d.formatCode, known ? EncodeFormatCode(c.channels, c.bits, c.rate) : 0) << cmd.str();

    const auto raw = SoxRaw(path);
    ASSERT_EQ(raw.size(), std::size_t(d.sampleCount) * std::size_t(d.blockAlign));
    for (int start : {0, d.sampleCount - 1000}) {
      LoadView(s.state, start, kViewFrames);
      for (int f = 0; f < s.state.view.viewCount; f += 37) {
        const std::size_t frame = std::size_t(start + f);
        ASSERT_EQ(s.state.view.values1[std::size_t(f)], Decode(raw, c.bits, frame * std::size_t(c.channels)));
        if (c.channels == 2)
          ASSERT_EQ(s.state.view.values2[std::size_t(f)], Decode(raw, c.bits, frame * 2 + 1));
      }
    }
  }
}

// Files of today's recorders, converted: each sample is what sox decodes, rounded half to
// even from the top 16 bits of its own 32-bit reading (floats: scaled by 32767).
TEST_F(SoxReference, ConvertedFilesHoldTheFirstTwoChannelsAsSoxDecodesThem) {
  const struct {
    int rate, channels;
    const char* encoding;
    bool isFloat;
  } cases[] = {{48000, 1, "-b 24", false},  {96000, 2, "-b 32", false},
               {48000, 2, "-e floating-point -b 32", true}, {96000, 6, "-b 24", false},
               {44100, 6, "-b 16", false},  {48000, 3, "-e floating-point -b 64", true}};
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = dir.file("rec" + std::to_string(n++) + ".wav");
    std::ostringstream cmd;
    cmd << "sox -D -n -r " << c.rate << " -c " << c.channels << " " << c.encoding << " '" << path
        << "' synth 0.3 sine 440 sine 660 sine 990 sine 1320 sine 1650 sine 1980 vol 0.9";
    int code = 0;
    test::RunCommand(cmd.str(), &code);
    ASSERT_EQ(code, 0) << cmd.str();
    const std::string raw = dir.file("rec.raw");
    // The original's samples as sox decodes them: 32-bit integers, or 64-bit floats.
    test::RunCommand("sox -D '" + path + "' -t raw " +
                     (c.isFloat ? std::string("-e floating-point -b 64 '") : std::string("-e signed-integer -b 32 '")) +
                     raw + "'");
    const auto decoded = test::ReadBytes(raw);

    test::TestSession s;
    s.state.workFile.path = dir.file("~ZARP001.TMP");
    ASSERT_EQ(ReadWaveFile(s.state, path), 0) << cmd.str();
    const SoundDocument& d = s.state.document;
    EXPECT_EQ(std::to_string(d.sampleCount), SoxInfo("-s", path)) << cmd.str();
    EXPECT_EQ(d.channels, std::min(c.channels, 2));
    EXPECT_EQ(d.sampleRate, c.rate);
    const std::size_t width = c.isFloat ? 8 : 4;
    ASSERT_EQ(decoded.size(), std::size_t(d.sampleCount) * std::size_t(c.channels) * width) << cmd.str();
    auto expected = [&](std::size_t frame, int channel) {
      const std::size_t at = (frame * std::size_t(c.channels) + std::size_t(channel)) * width;
      if (c.isFloat) {
        double v;
        std::memcpy(&v, decoded.data() + at, 8);
        return std::int32_t(FloatTo16(v));
      }
      return std::int32_t(IntegerTo16(std::int32_t(test::Get32(decoded, at)), 4));
    };
    for (int start : {0, d.sampleCount - 1000}) {
      LoadView(s.state, start, kViewFrames);
      for (int f = 0; f < s.state.view.viewCount; ++f) {
        const std::size_t frame = std::size_t(start + f);
        ASSERT_EQ(s.state.view.values1[std::size_t(f)], expected(frame, 0)) << cmd.str() << " frame " << frame;
        if (c.channels >= 2) ASSERT_EQ(s.state.view.values2[std::size_t(f)], expected(frame, 1)) << cmd.str();
      }
    }
  }
}

TEST_F(SoxReference, FilesWeWriteReadBackInSoxWithTheSameFormatLengthAndSamples) {
  for (FormatCode code = 0; code < 12; ++code) {
    test::TestSession s;
    s.state.workFile.path = dir.file("ours" + std::to_string(code) + ".wav");
    s.state.document.formatCode = code;
    ASSERT_EQ(BeginWaveFile(s.state, kSynthesisMessages, kSynthesisIcopText), 0);
    const AudioFormat f = DecodeFormatCode(code);
    const int frames = 1001;  // odd, so 8-bit mono needs its pad byte
    const int bytesPerSample = f.bitsPerSample / 8;
    const int total = frames * f.channels * bytesPerSample;
    BufferedSampleWriter writer(s.state.document.file);
    ASSERT_TRUE(writer.Obtain());
    for (int i = 0, position = 0; i < frames * f.channels; ++i, position += bytesPerSample) {
      const bool last = position + bytesPerSample == total;
      const int v = (i * 37) % 200 - 100;
      bool failed = bytesPerSample == 1 ? writer.PutSample8(std::uint8_t(v + 128), position, last)
                                        : writer.PutSample16(std::int16_t(v * 300), position, last);
      ASSERT_FALSE(failed);
    }
    FinishWaveFile(s.state, 0);
    ASSERT_TRUE(s.state.document.isOpen);
    EXPECT_TRUE(s.state.document.modified);
    EXPECT_EQ(s.state.document.formatCode, code);

    const std::string& path = s.state.workFile.path;
    EXPECT_EQ(SoxInfo("-r", path), std::to_string(f.sampleRate));
    EXPECT_EQ(SoxInfo("-c", path), std::to_string(f.channels));
    EXPECT_EQ(SoxInfo("-b", path), std::to_string(f.bitsPerSample));
    EXPECT_EQ(SoxInfo("-s", path), std::to_string(frames));
    const auto raw = SoxRaw(path);
    ASSERT_EQ(raw.size(), std::size_t(total));
    for (int i = 0; i < frames * f.channels; ++i) {
      const int v = (i * 37) % 200 - 100;
      ASSERT_EQ(Decode(raw, f.bitsPerSample, std::size_t(i)), bytesPerSample == 1 ? v : v * 300) << code;
    }
  }
}

}  // namespace
}  // namespace tarvelo
