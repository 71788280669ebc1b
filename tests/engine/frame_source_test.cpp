// The frame source, the summary at every scale and the view's mapping, against frames read
// one by one: ranges that start and end inside base blocks, cross levels, reach the end of
// the sound, and columns narrower than a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "document/document.h"
#include "document/frame_source.h"
#include "document/summary_pass.h"
#include "document/wave_reader.h"
#include "support/test_state.h"
#include "support/wav_builder.h"
#include "view/view_moves.h"

namespace tarvelo {
namespace {

using test::RandomBytes;

struct OpenSound {
  test::TestSession s;
  std::vector<std::uint8_t> bytes;
  OpenSound(int channels, int bits, std::int64_t frames, std::uint32_t seed) {
    bytes = test::WavBuilder()
                .Format(channels, 44100, bits)
                .Data(RandomBytes(std::size_t(frames * channels * bits / 8), seed))
                .Bytes();
    EXPECT_EQ(ReadWaveMemory(s.state, bytes, "r.wav"), 0);
  }
  FrameSource Source() const { return FrameSource::Of(s.state.document); }
};

// The extremes of frames [a, b) read one frame at a time.
ColumnExtremes Slow(const FrameSource& source, std::int64_t a, std::int64_t b) {
  ColumnExtremes e;
  for (std::int64_t f = a; f < b; ++f) {
    std::int32_t v[2] = {0, 0};
    if (source.ReadFrames(f, 1, v) != 1) break;
    e.min1 = std::min(e.min1, v[0]);
    e.max1 = std::max(e.max1, v[0]);
    if (source.Format().channels == 2) {
      e.min2 = std::min(e.min2, v[1]);
      e.max2 = std::max(e.max2, v[1]);
    }
  }
  return e;
}

void ExpectSame(const ColumnExtremes& got, const ColumnExtremes& want, const std::string& what) {
  ASSERT_EQ(got.Empty(), want.Empty()) << what;
  if (want.Empty()) return;
  ASSERT_EQ(got.min1, want.min1) << what;
  ASSERT_EQ(got.max1, want.max1) << what;
  ASSERT_EQ(got.min2, want.min2) << what;
  ASSERT_EQ(got.max2, want.max2) << what;
}

TEST(FrameSource, ReadsAnyRangeInTheSoundsOwnScaleAndStopsAtTheEnd) {
  std::vector<std::uint8_t> samples;
  for (int i = 0; i < 1000; ++i) {
    test::Put16(samples, std::uint16_t(i * 30));
    test::Put16(samples, std::uint16_t(-i));
  }
  test::TestSession s;
  const auto bytes = test::WavBuilder().Format(2, 48000, 16).Data(samples).Bytes();
  ASSERT_EQ(ReadWaveMemory(s.state, bytes, "s.wav"), 0);
  const FrameSource source = FrameSource::Of(s.state.document);
  EXPECT_EQ(source.Format().frames, 1000);
  EXPECT_EQ(source.Format().sampleRate, 48000);
  std::vector<std::int32_t> v(2 * 20);
  ASSERT_EQ(source.ReadFrames(990, 20, v.data()), 10);  // the sound ends at 1000
  EXPECT_EQ(v[0], std::int16_t(990 * 30));
  EXPECT_EQ(v[1], -990);
  EXPECT_EQ(source.ReadFrames(1000, 5, v.data()), 0);
  EXPECT_EQ(source.ReadFrames(-1, 5, v.data()), 0);

  // 8-bit: byte - 128.
  test::TestSession narrow;
  const auto eight = test::WavBuilder().Format(1, 11025, 8).Data({0, 128, 255}).Bytes();
  ASSERT_EQ(ReadWaveMemory(narrow.state, eight, "e.wav"), 0);
  ASSERT_EQ(FrameSource::Of(narrow.state.document).ReadFrames(0, 3, v.data()), 3);
  EXPECT_EQ(v[0], -128);
  EXPECT_EQ(v[1], 0);
  EXPECT_EQ(v[2], 127);
}

TEST(FrameSource, SeveralThreadsReadTheFileAtOnce) {
  test::TempDir dir;
  const auto bytes = test::WavBuilder().Format(2, 44100, 16).Data(RandomBytes(4 * 200000, 5)).Bytes();
  test::WriteBytes(dir.file("t.wav"), bytes);
  test::TestSession s;
  ASSERT_EQ(ReadWaveFile(s.state, dir.file("t.wav")), 0);
  const FrameSource source = FrameSource::Of(s.state.document);
  std::vector<std::int32_t> whole(2 * 200000);
  ASSERT_EQ(source.ReadFrames(0, 200000, whole.data()), 200000);
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      std::vector<std::int32_t> v(2 * 4096);
      for (std::int64_t first = t * 977; first + 4096 <= 200000; first += 4 * 4096 + 13) {
        if (source.ReadFrames(first, 4096, v.data()) != 4096 ||
            !std::equal(v.begin(), v.end(), whole.begin() + first * 2))
          ++wrong[std::size_t(t)];
      }
    });
  for (auto& t : threads) t.join();
  for (int w : wrong) EXPECT_EQ(w, 0);
}

TEST(FrameSummary, ColumnsOfAnyScaleAreTheExtremesOfTheirFrames) {
  std::uint32_t seed = 99;
  for (int channels : {1, 2})
    for (int bits : {8, 16})
      for (std::int64_t frames : {1ll, 255ll, 257ll, 70001ll, 600000ll}) {
        OpenSound sound(channels, bits, frames, seed++);
        const FrameSource source = sound.Source();
        const FrameSummary& summary = sound.s.state.document.summary;
        ASSERT_EQ(summary.levels[0].blockFrames, kSummaryBaseFrames);
        ASSERT_EQ(summary.levels.back().blocks, 1);
        struct Range {
          std::int64_t first, count;
          int columns;
        };
        const Range ranges[] = {
            {0, frames, 1920},    {0, frames, 7},     {frames / 3, frames / 2, 100},
            {13, frames - 13, 3}, {frames - 1, 1, 5}, {1, std::min<std::int64_t>(frames - 1, 600), 1920}};
        for (const Range& r : ranges) {
          std::vector<ColumnExtremes> got(std::size_t(r.columns));
          ASSERT_TRUE(QueryColumns(source, summary, r.first, r.count, got, ColumnEdges::Exact));
          std::vector<ColumnExtremes> ofBlocks(std::size_t(r.columns));
          ASSERT_TRUE(QueryColumns(source, summary, r.first, r.count, ofBlocks, ColumnEdges::OfBlocks));
          const std::string what = std::to_string(channels) + "ch " + std::to_string(bits) + "b " +
                                   std::to_string(frames) + " frames, [" + std::to_string(r.first) + ", +" +
                                   std::to_string(r.count) + ") in " + std::to_string(r.columns);
          for (int c = 0; c < r.columns; ++c) {
            const std::int64_t a = r.first + std::int64_t(double(r.count) * c / r.columns);
            std::int64_t b = r.first + std::int64_t(double(r.count) * (c + 1) / r.columns);
            if (b == a && a < r.first + r.count) b = a + 1;  // a column narrower than a frame shows it
            ExpectSame(got[std::size_t(c)], Slow(source, a, b), what + " column " + std::to_string(c));
            // Whole blocks: at most the blocks the column touches, never less than its frames.
            const ColumnExtremes wider = Slow(source, a / 256 * 256, (b + 255) / 256 * 256);
            const ColumnExtremes& blocks = ofBlocks[std::size_t(c)];
            ASSERT_TRUE(blocks.min1 <= got[std::size_t(c)].min1 && blocks.min1 >= wider.min1) << what << " " << c;
            ASSERT_TRUE(blocks.max1 >= got[std::size_t(c)].max1 && blocks.max1 <= wider.max1) << what << " " << c;
          }
        }
      }
}

TEST(FrameSummary, FramesAShortFileLacksStayOutOfTheStrip) {
  std::vector<std::uint8_t> samples(10000, 128);
  std::fill(samples.begin(), samples.begin() + 6000, 200);  // 72
  auto bytes = test::WavBuilder().Format(1, 11025, 8).Data(samples).Bytes();
  bytes.resize(bytes.size() - 4000);  // the data chunk still says 10000 bytes
  test::TestSession s;
  ASSERT_EQ(ReadWaveMemory(s.state, bytes, "short.wav"), 0);
  ASSERT_EQ(s.state.document.sampleCount, 10000);
  // Width 2: columns 0..2999 hold frames the file has, the rest none (not what a buffer held).
  for (std::size_t c : {0u, 2999u}) {
    EXPECT_EQ(s.state.view.strip[c].max1, 72) << c;
    EXPECT_EQ(s.state.view.strip[c].min1, 0) << c;
  }
  for (std::size_t c : {3000u, 4095u}) {
    EXPECT_EQ(s.state.view.strip[c].max1, 0) << c;
    EXPECT_EQ(s.state.view.strip[c].min1, 0) << c;
  }
}

TEST(FrameSummary, StaysUnderOnePercentOfTheSound) {
  for (int bits : {8, 16}) {
    OpenSound sound(2, bits, 1 << 20, 3);
    const std::int64_t data = std::int64_t(1 << 20) * 2 * bits / 8;
    EXPECT_LT(SummaryBytes(sound.s.state.document.summary), data / 100) << bits;
  }
}

TEST(ViewMapping, ClampsAndMapsColumnsToFramesAtAnyScale) {
  OpenSound sound(1, 16, 100000, 8);
  ProgramState& state = sound.s.state;
  // The default: one frame a column from viewStart.
  EXPECT_EQ(state.view.framesPerColumn, 1.0);
  EXPECT_EQ(ColumnFrame(state.view, 17), 17);

  SetViewMapping(state, 5000, 10.0);
  EXPECT_EQ(state.view.viewStart, 5000);
  EXPECT_EQ(ColumnFrame(state.view, 3), 5030);
  EXPECT_EQ(FrameColumn(state.view, 5039), 3);
  std::vector<std::int32_t> first(2);
  ASSERT_EQ(sound.Source().ReadFrames(5000, 1, first.data()), 1);
  EXPECT_EQ(state.view.values1[0], first[0]);  // the view holds frames from the new start

  std::vector<ColumnExtremes> columns(400);
  ASSERT_TRUE(ViewColumnExtremes(state, columns));
  for (int c = 0; c < 400; ++c)
    ExpectSame(columns[std::size_t(c)], Slow(sound.Source(), 5000 + c * 10, 5000 + (c + 1) * 10), std::to_string(c));

  // Below one frame a column: each frame spans four columns.
  SetViewMapping(state, 100, 0.25);
  ASSERT_TRUE(ViewColumnExtremes(state, columns));
  for (int c = 0; c < 8; ++c)
    ExpectSame(columns[std::size_t(c)], Slow(sound.Source(), 100 + c / 4, 100 + c / 4 + 1), std::to_string(c));

  // Out of range: clamped to the sound and to sensible scales.
  SetViewMapping(state, -50, 0.0);
  EXPECT_EQ(state.view.viewStart, 0);
  EXPECT_EQ(state.view.framesPerColumn, 1.0 / 64);
  SetViewMapping(state, 1 << 30, 1e12);
  EXPECT_EQ(state.view.viewStart, 100000);
  EXPECT_EQ(state.view.framesPerColumn, 100000.0 / 16);
  ResetDocument(state);
  EXPECT_EQ(state.view.framesPerColumn, 1.0);
}

}  // namespace
}  // namespace tarvelo
