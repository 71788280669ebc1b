/*
 * Builds wave files in memory, reads them into a fresh session and compares the result code, the
 * document, the loaded view and the summary strip with values worked out by hand. Refused files
 * must leave the document as it was, while accepted ones are read further through LoadView,
 * ReadFrame and ReadDataByte, which need the sound still open. Rows are checked on two scales: the
 * wave view has its zero at row 167 and larger values above it, the summary strip gives larger
 * values larger row numbers. The last test recomputes the whole summary frame by frame on
 * pseudo-random sound and expects the same rows.
 */
#include <gtest/gtest.h>

#include "document/document.h"
#include "document/number_text.h"
#include "document/wave_reader.h"
#include "view/layout.h"
#include "support/test_state.h"
#include "support/wav_builder.h"

namespace tarvelo {
namespace {

using test::WavBuilder;

// One file the reader must refuse: `message` is the exact code it returns, and `name` only labels
// a failure.
struct RefusedCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  int message;
};

TEST(ReadWaveFile, RefusesBrokenFilesWithTheirMessageAndKeepsNothingOpen) {
  const std::vector<std::uint8_t> four = {0, 0, 0, 0};
  std::vector<std::uint8_t> truncatedFormat = WavBuilder().Format(1, 11025, 8).Bytes();
  // The fmt header promises 18 bytes and 10 follow: a short read is no read error, so the
  // search for the data chunk runs and finds nothing.
  truncatedFormat.resize(12 + 8 + 10);
  const RefusedCase cases[] = {
      {"empty", {}, 2008},
      {"not RIFF", WavBuilder("RIFX").Format(1, 11025, 8).Data(four).Bytes(), 2008},
      {"not WAVE", WavBuilder("RIFF", "AVI ").Format(1, 11025, 8).Data(four).Bytes(), 2009},
      {"form type case", WavBuilder("RIFF", "wave").Format(1, 11025, 8).Data(four).Bytes(), 2009},
      {"no fmt", WavBuilder().Data(four).Bytes(), 2010},
      {"format cut short", truncatedFormat, 2012},
      {"data before fmt", WavBuilder().Data(four).Format(1, 11025, 8).Bytes(), 2012},
      {"no data", WavBuilder().Format(1, 11025, 8).Chunk("LIST", four).Bytes(), 2012},
      // Formats this program converts need a working file for the copy; a test state has none.
      {"24 bits without a working file", WavBuilder().Format(1, 44100, 24).Data(four).Bytes(),
       kMessageConversionNotWritten},
      {"six channels without a working file", WavBuilder().Format(6, 44100, 16).Data(four).Bytes(),
       kMessageConversionNotWritten},
      {"no channels", WavBuilder().Format(0, 44100, 16).Data(four).Bytes(), kMessageNoChannels},
      {"rate 0", WavBuilder().Format(1, 0, 16).Data(four).Bytes(), kMessageUnsupportedRate},
      {"rate 1000001", WavBuilder().Format(2, 1000001, 8).Data(four).Bytes(), kMessageUnsupportedRate},
      {"rate 0xFFFFFFFF", WavBuilder().Format(1, -1, 16).Data(four).Bytes(), kMessageUnsupportedRate},
      {"fmt of 14 bytes", WavBuilder().Format(1, 11025, 8, 14).Data(four).Bytes(), kMessageShortFormat},
      {"fmt of 0 bytes", WavBuilder().Chunk("fmt ", {}).Data(four).Bytes(), kMessageShortFormat},
      // Encodings neither the reader nor FFmpeg takes keep the reader's refusal.
      {"no bits", WavBuilder().Format(1, 44100, 0).Data(four).Bytes(), kMessageUnsupportedSampleSize},
      {"24-bit float", WavBuilder().Format(1, 44100, 24, 18, 3).Data(four).Bytes(), kMessageUnsupportedSampleSize},
      // Encodings the reader does not take but FFmpeg decodes need the working file too.
      {"64-bit integers", WavBuilder().Format(1, 44100, 64).Data(four).Bytes(), kMessageConversionNotWritten},
      {"4-bit ADPCM", WavBuilder().Format(1, 22050, 4, 20, 2).Data(four).Bytes(), kMessageConversionNotWritten},
      {"extensible ADPCM", WavBuilder().ExtensibleFormat(2, 48000, 24, 24, 2).Data(four).Bytes(),
       kMessageConversionNotWritten},
      {"mu-law", WavBuilder().Format(1, 8000, 8, 18, 7).Data(four).Bytes(), kMessageConversionNotWritten},
      {"A-law", WavBuilder().Format(1, 8000, 8, 18, 6).Data(four).Bytes(), kMessageConversionNotWritten},
  };
  // A new session for each case keeps one refusal from hiding what another left behind.
  for (const auto& c : cases) {
    test::TestSession s;
    // A marker put in before the read: if it is still 7 afterwards, the refused file's format was
    // not stored in the document.
    s.state.document.formatCode = 7;
    EXPECT_EQ(ReadWaveMemory(s.state, c.bytes, "x.wav"), c.message) << c.name;
    EXPECT_FALSE(s.state.document.isOpen) << c.name;
    EXPECT_FALSE(s.state.document.file.IsOpen()) << c.name;
    EXPECT_EQ(s.state.document.formatCode, 7) << c.name;
    EXPECT_TRUE(s.state.document.documentName.empty()) << c.name;
  }
}

// The value that caused the refusal has to outlast the failed read, because ErrorText gets only
// the state and the code. The rate given as -1 must come out unsigned, as 4294967295.
TEST(ReadWaveFile, RefusedFormatsNameWhatTheFileHeld) {
  const struct {
    std::vector<std::uint8_t> bytes;
    int message;
    std::string value;
  } cases[] = {
      {WavBuilder().Format(1, 44100, 40).Data({0, 0, 0}).Bytes(), kMessageUnsupportedSampleSize, "40"},
      {WavBuilder().Format(1, -1, 16).Data({0, 0}).Bytes(), kMessageUnsupportedRate, "4294967295"},
      {WavBuilder().Format(1, 11025, 8, 15).Data({0, 0}).Bytes(), kMessageShortFormat, "15"},
  };
  for (const auto& c : cases) {
    test::TestSession s;
    ASSERT_EQ(ReadWaveMemory(s.state, c.bytes, "x.wav"), c.message);
    EXPECT_EQ(ErrorText(s.state, c.message), FillMessage(MessageText(s.state, c.message), {c.value}));
    // Checked apart from FillMessage, so that a message text with no place for the value would
    // fail here.
    EXPECT_TRUE(ErrorText(s.state, c.message).ends_with(": " + c.value));
  }
  test::TestSession s;
  ASSERT_EQ(ReadWaveMemory(s.state, WavBuilder().Format(0, 44100, 16).Data({0, 0}).Bytes(), "x.wav"),
            kMessageNoChannels);
  // A file with zero channels must not get a text that speaks of more channels.
  EXPECT_EQ(ErrorText(s.state, kMessageNoChannels).find("más canales"), std::string::npos);
}

TEST(ReadWaveFile, MissingFileGives2007) {
  test::TestSession s;
  EXPECT_EQ(ReadWaveFile(s.state, "/nonexistent/dir/none.wav"), 2007);
  EXPECT_FALSE(s.state.document.isOpen);
}

// Code 2017 is not a refusal: the document is open with its name and format set, only without
// frames.
TEST(ReadWaveFile, EmptyDataChunkOpensAnEmptySoundWith2017) {
  test::TestSession s;
  auto bytes = WavBuilder().Format(2, 22050, 16).Data({}).Bytes();
  EXPECT_EQ(ReadWaveMemory(s.state, bytes, "empty.wav"), 2017);
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_EQ(s.state.document.sampleCount, 0);
  EXPECT_EQ(s.state.view.viewCount, 0);
  EXPECT_EQ(s.state.document.documentName, "empty.wav");
  EXPECT_EQ(s.state.document.formatCode, 7);
  // With no frames at all, the first column still lies on the zero row.
  EXPECT_EQ(WaveRows(s.state, 1)[0], 167);
  EXPECT_EQ(s.host.enableCount, 1);
}

TEST(ReadWaveFile, AcceptsSixteenByteFormatsOtherTagsExtraChunksAndOddPads) {
  // A LIST chunk of odd size before fmt, an unknown chunk between fmt and data.
  auto bytes = WavBuilder()
                   .Chunk("LIST", {'I', 'N', 'F', 'O', 'x'})
                   .Format(1, 22050, 16, 16, 0xFFFE)
                   .Chunk("junk", {1, 2, 3})
                   .Data({0xFF, 0x00, 0x00, 0x80, 0x01})
                   .Bytes();
  test::TestSession s;
  // The LIST chunk has five bytes and the junk chunk three, so the search must step over a pad
  // byte after each to find the next header.
  ASSERT_EQ(ReadWaveMemory(s.state, bytes, "a.wav"), 0);
  const SoundDocument& d = s.state.document;
  EXPECT_EQ(d.formatCode, 6);
  EXPECT_EQ(d.sampleCount, 2);  // five bytes hold two 16-bit frames
  EXPECT_EQ(d.blockAlign, 2);
  // Samples are little-endian and signed: FF 00 is 255 and 00 80 is -32768. The fifth data byte is
  // half a frame and is dropped.
  EXPECT_EQ(s.state.view.values1[0], 255);
  EXPECT_EQ(s.state.view.values1[1], -32768);
  EXPECT_EQ(s.state.view.viewCount, 2);
  // -32768 / 256 = -128, drawn 128 rows below the zero row because row numbers grow downwards.
  EXPECT_EQ(WaveRows(s.state, 1)[1], 167 + 128);
  EXPECT_EQ(WaveRows(s.state, 1)[2], 167);  // past the end: the zero row
}

TEST(ReadWaveFile, SummaryColumnsHoldEachColumnsExtremesAsRows) {
  // 4096 frames or fewer: column i holds frame i, the other extreme stays at the zero row.
  std::vector<std::uint8_t> samples = {0, 255, 128, 127, 129};  // -128, 127, 0, -1, 1
  test::TestSession s;
  auto bytes = WavBuilder().Format(1, 11025, 8).Data(samples).Bytes();
  ASSERT_EQ(ReadWaveMemory(s.state, bytes, "m.wav"), 0);
  // Both extremes of a column start at zero, so a lone frame moves just one of them. Byte 0 is the
  // value -128, and -128 / 16 = -8 puts min1[0] at row 8 while max1[0] stays at 16.
  const StripRows v = SummaryStripRows(s.state);
  EXPECT_EQ(v.min1[0], 16 - 8);
  EXPECT_EQ(v.max1[0], 16);
  EXPECT_EQ(v.max1[1], 16 + 8);  // 127/16 = 7.94 rounds to 8
  EXPECT_EQ(v.min1[1], 16);
  EXPECT_EQ(v.max1[2], 16);
  EXPECT_EQ(v.min1[3], 16);      // -1/16 rounds to 0
  EXPECT_EQ(v.max1[5], 16);      // no frames
  EXPECT_EQ(WaveRows(s.state, 1)[0], 167 + 128);
  // Byte 255 is the value 127. The wave view puts it above zero, at row 40, while the strip above
  // gave the same frame row 24, past its zero row 16.
  EXPECT_EQ(WaveRows(s.state, 1)[1], 167 - 127);
}

TEST(ReadWaveFile, StereoFullScaleRowsAndColumnWidths) {
  struct Case {
    int frames;
    int width;
  } cases[] = {{4096, 1}, {8192, 2}, {10240, 2}, {6144, 2}, {14336, 4}, {5000, 1}};
  for (const auto& c : cases) {
    std::vector<std::uint8_t> samples;
    for (int i = 0; i < c.frames; ++i) {
      // The channels swing in opposite directions, so two neighbouring frames give both channels
      // both extremes.
      samples.push_back(i % 2 ? 255 : 0);
      samples.push_back(i % 2 ? 0 : 255);
    }
    test::TestSession s;
    auto bytes = WavBuilder().Format(2, 11025, 8).Data(samples).Bytes();
    ASSERT_EQ(ReadWaveMemory(s.state, bytes, "s.wav"), 0);
    const StripRows v = SummaryStripRows(s.state);
    // Short sounds do not fill the strip: 6144 frames at width 2 end in column 3071. With 10240
    // frames the quotient is 5119, and the limit of 4095 applies.
    const int lastColumn = std::min(4095, (c.frames - 1) / c.width);
    // Every column that holds two frames or more has both extremes: 8 +- 4 and 24 +- 4.
    for (int col : {0, lastColumn}) {
      // At width 1, column 0 holds a single frame and so has just one of the two extremes.
      if (c.width == 1) break;
      // A stereo channel has half the height, so full scale is 128 / 32 = 4 rows each side of its
      // zero row; 127 / 32 also rounds to 4.
      EXPECT_EQ(v.max1[col], 12) << c.frames << " col " << col;
      EXPECT_EQ(v.min1[col], 4) << c.frames;
      EXPECT_EQ(v.max2[col], 28) << c.frames;
      EXPECT_EQ(v.min2[col], 20) << c.frames;
    }
    // The column after the last filled one stays at the first channel's zero row.
    if (lastColumn < 4095) EXPECT_EQ(v.max1[lastColumn + 1], 8) << c.frames;
  }
}

TEST(ReadWaveFile, FramesPastTheLastColumnFoldIntoIt) {
  // 6143 frames round to width 1: frames 4096 on fold into column 4095.
  std::vector<std::uint8_t> samples(6143, 128);
  // The loudest frame is the very last, number 6142. It reaches column 4095 only by folding: 127 /
  // 16 rounds to 8, and 16 + 8 = 24, while column 4094 stays silent at 16.
  samples.back() = 255;
  test::TestSession s;
  auto bytes = WavBuilder().Format(1, 11025, 8).Data(samples).Bytes();
  ASSERT_EQ(ReadWaveMemory(s.state, bytes, "f.wav"), 0);
  EXPECT_EQ(SummaryStripRows(s.state).max1[4095], 24);
  EXPECT_EQ(SummaryStripRows(s.state).max1[4094], 16);
}

TEST(ReadWaveFile, ProgressShowsEveryFivePercentAndTinySoundsStepByOne) {
  for (int frames : {3, 100, 40000}) {
    test::TestSession s;
    auto bytes = WavBuilder().Format(1, 11025, 8).Data(std::vector<std::uint8_t>(std::size_t(frames), 128)).Bytes();
    ASSERT_EQ(ReadWaveMemory(s.state, bytes, "p.wav"), 0);
    const auto& h = s.host.statusHistory;
    ASSERT_FALSE(h.empty());
    // Other status lines may stand in the history, so only those that begin with the progress text
    // are counted.
    std::vector<std::string> progress;
    for (const auto& line : h)
      if (line.rfind("Calculando", 0) == 0) progress.push_back(line);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), "Calculando ventana resumen 0 %");
    // Three frames give three lines, one a frame. 100 and 40000 frames divide evenly into steps of
    // 5 and 2000, giving 20 lines from 0 % to 95 %.
    EXPECT_EQ(progress.size(), std::size_t(frames < 20 ? frames : 20 + (frames % 20 != 0))) << frames;
    if (frames >= 20) EXPECT_EQ(progress[19], "Calculando ventana resumen 95 %");
  }
}

TEST(LoadView, EndOfSoundShortensTheViewAndShowsZeroRows) {
  std::vector<std::uint8_t> samples;
  for (int i = 0; i < 10000; ++i) {
    test::Put16(samples, std::uint16_t(32767));
  }
  test::TestSession s;
  auto bytes = WavBuilder().Format(1, 44100, 16).Data(samples).Bytes();
  ASSERT_EQ(ReadWaveMemory(s.state, bytes, "v.wav"), 0);
  // Only frames 9900 to 9999 are left of the 4096 asked for. Reaching the end of the sound is no
  // error, so the result is 0 and the view just gets shorter.
  EXPECT_EQ(LoadView(s.state, 9900, 4096), 0);
  EXPECT_EQ(s.state.view.viewCount, 100);
  // 32767 / 256 = 127.996 rounds to 128, so positive full scale in 16 bits reaches one row further
  // than 127 does in 8 bits.
  EXPECT_EQ(WaveRows(s.state, 1)[99], 167 - 128);
  EXPECT_EQ(WaveRows(s.state, 1)[100], 167);
  EXPECT_EQ(WaveRows(s.state, 1)[4095], 167);
}

TEST(LoadView, ADataChunkLongerThanTheFileGivesAShortRead) {
  std::vector<std::uint8_t> samples(5000, 200);
  auto bytes = WavBuilder().Format(1, 11025, 8).Data(samples).Bytes();
  // 2000 of the 5000 sample bytes remain. The frame count still follows the chunk header, while
  // the view counts what could be read.
  bytes.resize(bytes.size() - 3000);  // the data chunk still says 5000 bytes
  test::TestSession s;
  ASSERT_EQ(ReadWaveMemory(s.state, bytes, "t.wav"), 0);
  EXPECT_EQ(s.state.document.sampleCount, 5000);
  EXPECT_EQ(s.state.view.viewCount, 2000);
  // Frames 1500 to 1999 are there, although the header promises 3500 from this start. The negative
  // result marks the short read and its size is the number of frames obtained, unlike the plain 0
  // at the true end of a sound.
  EXPECT_EQ(LoadView(s.state, 1500, 4096), -500);
  EXPECT_EQ(s.state.view.viewCount, 500);
  // The last frame obtained is byte 200, which is 200 - 128 = 72.
  EXPECT_EQ(s.state.view.values1[499], 72);
}

TEST(ReadFrame, DecodesThroughTheBlockCache) {
  std::vector<std::uint8_t> samples;
  for (int i = 0; i < 20000; ++i) {
    test::Put16(samples, std::uint16_t(i));
    test::Put16(samples, std::uint16_t(-i));
  }
  test::TestSession s;
  auto bytes = WavBuilder().Format(2, 44100, 16).Data(samples).Bytes();
  ASSERT_EQ(ReadWaveMemory(s.state, bytes, "c.wav"), 0);
  std::int32_t a = 0, b = 0;
  // A stereo 16-bit frame takes four bytes, so frames 8191 and 8192 lie on either side of byte
  // 32768. Going back to 5 after the last frame shows that reads need not run forward.
  for (int frame : {0, 8191, 8192, 19999, 5}) {
    ASSERT_TRUE(ReadFrame(s.state, frame, a, b));
    EXPECT_EQ(a, frame);
    EXPECT_EQ(b, -frame);
  }
  std::uint8_t byte = 0;
  ASSERT_TRUE(ReadDataByte(s.state, 32768, byte));
  // Frame 8192 is 0x2000, and its low byte comes first.
  EXPECT_EQ(byte, 0x00);  // frame 8192 low byte
}

TEST(ResetDocument, ClosesTheSoundAndClearsStatusLines) {
  test::TestSession s;
  auto bytes = WavBuilder().Format(1, 11025, 8).Data({1, 2, 3}).Bytes();
  ASSERT_EQ(ReadWaveMemory(s.state, bytes, "r.wav"), 0);
  s.host.SetStatusLine(2, "algo");
  // The mode, the modified flag and the status line are set to something else first, so that the
  // checks below can tell a reset from values that never changed.
  s.state.view.selectionMode = 10;
  s.state.document.modified = true;
  ResetDocument(s.state);
  EXPECT_FALSE(s.state.document.isOpen);
  EXPECT_FALSE(s.state.document.file.IsOpen());
  EXPECT_FALSE(s.state.document.modified);
  EXPECT_EQ(s.state.view.selectionMode, 0);
  EXPECT_EQ(s.host.statusLine1, "");
  EXPECT_EQ(s.host.statusLine2, "");
  EXPECT_TRUE(s.state.document.documentName.empty());
}

}  // namespace
}  // namespace tarvelo

namespace tarvelo {
namespace {

// The block-at-a-time summary pass against the frame-by-frame rule, on random sound of
// every sample layout, with columns that end inside blocks and frames that fold into the
// last column.
TEST(ReadWaveFile, SummaryPassMatchesTheFrameByFrameRule) {
  // A fixed seed makes the sound the same on every run, so a failure can be repeated.
  std::uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int channels : {1, 2})
    for (int bits : {8, 16})
      for (int frames : {4096 * 3 + 777, 6143, 33, 70001}) {
        std::vector<std::uint8_t> samples(std::size_t(frames * channels * bits / 8));
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods.
        for (auto& b : samples) b = std::uint8_t(next() >> 24);
        test::TestSession s;
        auto bytes = test::WavBuilder().Format(channels, 22050, bits).Data(samples).Bytes();
        ASSERT_EQ(ReadWaveMemory(s.state, bytes, "r.wav"), 0);
        const StripRows got = SummaryStripRows(s.state);
        const ViewLayout layout = LayoutRows(kSummaryHeight, channels);
        // 33 frames round to a width of 0, and the lower limit of 1 keeps `i % width` from
        // dividing by zero. 13065 frames give 3 and 70001 give 17, and both leave frames over
        // after column 4095.
        const std::int64_t width = std::max<std::int64_t>(1, RoundToInt64(frames / 4096.0));
        // The extremes start at 0, not at the first sample, so columns without frames and columns
        // all on one side of zero agree with the strip.
        std::vector<std::int32_t> mx1(4096), mn1(4096), mx2(4096), mn2(4096);
        int column = -1;
        for (int i = 0; i < frames; ++i) {
          std::int32_t a = 0, b = 0;
          ASSERT_TRUE(ReadFrame(s.state, i, a, b));
          // Frame 0 moves the column from -1 to 0 before it is used as an index. At 4095 the
          // column stops moving, and the remaining frames fold into it.
          if (i % width == 0 && column < 4095) ++column;
          auto c = std::size_t(column);
          mx1[c] = std::max(mx1[c], a), mn1[c] = std::min(mn1[c], a);
          mx2[c] = std::max(mx2[c], b), mn2[c] = std::min(mn2[c], b);
        }
        const double scale = SummaryScale(channels, bits);
        // All 4096 columns are compared, so for 33 frames the empty ones must lie on the zero row
        // too.
        for (std::size_t c = 0; c < 4096; ++c) {
          // The scaled value is rounded before the zero row is added, so the rounding depends on
          // the sample alone.
          ASSERT_EQ(got.max1[c], RoundToInt64(mx1[c] * scale) + layout.summaryZero1) << frames << " " << c;
          ASSERT_EQ(got.min1[c], RoundToInt64(mn1[c] * scale) + layout.summaryZero1) << frames << " " << c;
          // The second channel's rows are compared for stereo only, since mono sound has one
          // channel to draw.
          if (channels == 2) {
            ASSERT_EQ(got.max2[c], RoundToInt64(mx2[c] * scale) + layout.summaryZero2) << frames;
            ASSERT_EQ(got.min2[c], RoundToInt64(mn2[c] * scale) + layout.summaryZero2) << frames;
          }
        }
      }
}

}  // namespace
}  // namespace tarvelo
