// The summary read in segments on several threads against the frame-by-frame rule, at the
// edges of the faster path: segment ends inside columns, columns inside segments, thread
// counts that do not divide the segments, the fold into the last column.
#include <gtest/gtest.h>

#include "document/document.h"
#include "document/number_text.h"
#include "document/summary_pass.h"
#include "document/wave_reader.h"
#include "view/layout.h"
#include "support/test_state.h"
#include "support/wav_builder.h"

namespace tarvelo {
namespace {

using test::RandomBytes;

// Every frame through the rule: a new column every `width` frames, none past 4095, each
// column starting at 0 0.
SummaryExtremes FrameByFrame(const SummaryShape& shape, const std::uint8_t* data) {
  SummaryExtremes e;
  int column = -1;
  for (std::int64_t i = 0; i < shape.frames; ++i) {
    if (i % shape.width == 0 && column < kSummaryColumns - 1) ++column;
    const std::uint8_t* p = data + i * shape.blockAlign;
    auto value = [&](int c) {
      return shape.wide ? std::int32_t(std::int16_t(std::uint16_t(p[2 * c] | p[2 * c + 1] << 8)))
                        : std::int32_t(p[c]) - 128;
    };
    const auto k = std::size_t(column);
    e.max1[k] = std::max(e.max1[k], value(0));
    e.min1[k] = std::min(e.min1[k], value(0));
    if (shape.stereo) {
      e.max2[k] = std::max(e.max2[k], value(1));
      e.min2[k] = std::min(e.min2[k], value(1));
    }
  }
  return e;
}

FrameFormat Format(const SummaryShape& shape, std::int64_t offset) {
  FrameFormat format;
  format.channels = shape.stereo ? 2 : 1;
  format.bitsPerSample = shape.wide ? 16 : 8;
  format.blockAlign = shape.blockAlign;
  format.frames = shape.frames;
  format.dataOffset = offset;
  return format;
}

void ExpectSame(const SummaryExtremes& got, const SummaryExtremes& want, const std::string& what) {
  for (std::size_t c = 0; c < kSummaryColumns; ++c) {
    ASSERT_EQ(got.max1[c], want.max1[c]) << what << " column " << c;
    ASSERT_EQ(got.min1[c], want.min1[c]) << what << " column " << c;
    ASSERT_EQ(got.max2[c], want.max2[c]) << what << " column " << c;
    ASSERT_EQ(got.min2[c], want.min2[c]) << what << " column " << c;
  }
}

TEST(SummaryReading, SegmentsOnThreadsGiveTheFrameByFrameExtremes) {
  constexpr std::int64_t kOffset = 44;  // the data starts inside the file
  std::uint32_t seed = 7;
  for (int channels : {1, 2})
    for (int bits : {8, 16})
      for (std::int64_t frames : {1ll, 4096ll * 3 + 777, 6143ll, 70001ll}) {
        SummaryShape shape;
        shape.frames = frames;
        shape.width = std::max<std::int64_t>(1, RoundToInt64(double(frames) / kSummaryColumns));
        shape.blockAlign = channels * bits / 8;
        shape.wide = bits == 16;
        shape.stereo = channels == 2;
        const auto bytes = RandomBytes(std::size_t(kOffset + frames * shape.blockAlign), seed++);
        const SummaryExtremes want = FrameByFrame(shape, bytes.data() + kOffset);
        RiffFile file;
        file.OpenMemory(bytes);
        const FrameSource source(file, Format(shape, kOffset));
        for (int threads : {1, 2, 3, 8})
          for (std::int64_t segment : {1ll, 3ll, 4095ll, 4096ll, 5000ll, 16384ll}) {
            SummaryExtremes got;
            std::vector<std::int64_t> done;
            FrameSummary summary;
            const int result =
                ReadSummary(source, {threads, segment}, [&](std::int64_t n) { done.push_back(n); }, summary);
            ASSERT_TRUE(StripExtremes(source, summary, got));
            const std::string what = std::to_string(channels) + "ch " + std::to_string(bits) + "b " +
                                     std::to_string(frames) + " frames, " + std::to_string(threads) + " threads, " +
                                     std::to_string(segment) + "-frame segments";
            ASSERT_EQ(result, 0) << what;
            ExpectSame(got, want, what);
            // The progress grows in order and ends with every frame.
            ASSERT_FALSE(done.empty()) << what;
            EXPECT_TRUE(std::is_sorted(done.begin(), done.end())) << what;
            EXPECT_EQ(done.back(), frames) << what;
          }
      }
}

TEST(SummaryReading, ASegmentTheFileDoesNotHoldWholeFails) {
  const auto bytes = RandomBytes(100000, 3);
  RiffFile file;
  file.OpenMemory(bytes);
  SummaryShape shape;
  shape.frames = 60000;  // 120000 bytes of 16-bit mono
  shape.width = 15;
  shape.blockAlign = 2;
  shape.wide = true;
  const FrameSource source(file, Format(shape, 0));
  for (int threads : {1, 4}) {
    FrameSummary got;
    EXPECT_EQ(ReadSummary(source, {threads, 1000}, [](std::int64_t) {}, got), 2014) << threads;
  }
}

// A sound long enough for the reader to read it on several threads, against the rule
// through ReadFrame, with the progress texts of the one-thread pass.
TEST(SummaryReading, TheReaderReadsALongSoundAsFrameByFrame) {
  const std::int32_t frames = 2500001;  // 10 MB of 16-bit stereo: several threads
  const auto samples = RandomBytes(std::size_t(frames) * 4, 11);
  const auto bytes = test::WavBuilder().Format(2, 48000, 16).Data(samples).Bytes();
  test::TestSession s;
  ASSERT_EQ(ReadWaveMemory(s.state, bytes, "long.wav"), 0);
  SummaryShape shape;
  shape.frames = frames;
  shape.width = RoundToInt64(double(frames) / kSummaryColumns);
  shape.blockAlign = 4;
  shape.wide = true;
  shape.stereo = true;
  const SummaryExtremes want = FrameByFrame(shape, samples.data());
  const StripRows v = SummaryStripRows(s.state);
  for (std::size_t c = 0; c < kSummaryColumns; ++c) {
    ASSERT_EQ(v.max1[c], RoundToInt64(want.max1[c] / 8192.0) + 8) << c;
    ASSERT_EQ(v.min1[c], RoundToInt64(want.min1[c] / 8192.0) + 8) << c;
    ASSERT_EQ(v.max2[c], RoundToInt64(want.max2[c] / 8192.0) + 24) << c;
    ASSERT_EQ(v.min2[c], RoundToInt64(want.min2[c] / 8192.0) + 24) << c;
  }
  // The same file on disk is read with pread on the threads.
  test::TempDir dir;
  test::WriteBytes(dir.file("long.wav"), bytes);
  test::TestSession onDisk;
  ASSERT_EQ(ReadWaveFile(onDisk.state, dir.file("long.wav")), 0);
  const StripRows onDiskRows = SummaryStripRows(onDisk.state);
  EXPECT_EQ(onDiskRows.max1, v.max1);
  EXPECT_EQ(onDiskRows.min1, v.min1);
  EXPECT_EQ(onDiskRows.max2, v.max2);
  EXPECT_EQ(onDiskRows.min2, v.min2);
  EXPECT_EQ(onDisk.host.statusHistory, s.host.statusHistory);
  std::vector<std::string> progress;
  for (const auto& line : s.host.statusHistory)
    if (line.rfind("Calculando ventana resumen", 0) == 0) progress.push_back(line);
  ASSERT_EQ(progress.size(), 21u);  // 2500001 frames: steps of 125000, the last one at 2500000
  for (std::size_t k = 0; k < progress.size(); ++k)
    EXPECT_EQ(progress[k], "Calculando ventana resumen " + std::to_string(5 * k) + " %");
}

}  // namespace
}  // namespace tarvelo
