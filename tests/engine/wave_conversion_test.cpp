// Files that cannot be shown as they lie (24/32-bit, float, extensible, more than two
// channels) are shown through a copy in the working file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

#include "document/document.h"
#include "document/open_sound_file.h"
#include "document/wave_conversion.h"
#include "document/wave_reader.h"
#include "document/wave_writer.h"
#include "files/file_commands.h"
#include "support/test_state.h"
#include "support/wav_builder.h"

namespace tarvelo {
namespace {

using test::WavBuilder;

// Checks the copy through which unusual wave files are shown, from single values up to the
// command-line program. The two value tables prove the rounding and clipping of IntegerTo16 and
// FloatTo16; the cases further down compute their expected values with those same functions, so
// the file tests prove reading, channel choice and layout, and the rounding rests on the tables. A
// ConversionCase pairs the bytes written with the values to be shown. ConvertedOpen sets the
// working-file path before OpenSoundFile is called, since the copy goes there.
TEST(WaveConversion, IntegersRoundHalfToEvenFromTheirTop16BitsAndClip) {
  // A 3-byte value is divided by 256, a 4-byte one by 65536, and halves go to the even neighbour:
  // 0x180 is 1.5 and gives 2, 0x80 is 0.5 and gives 0, while 0x81 lies just above the half and
  // gives 1. A 2-byte value keeps its low 16 bits, so 0x12345 gives 0x2345.
  const struct {
    std::int32_t value;
    int bytes;
    std::int16_t expected;
  } cases[] = {
      {0x7FFFFF, 3, 32767},   {0x7FFF7F, 3, 32767}, {0x7FFF80, 3, 32767},  // 32767.5 would be 32768
      {0x000080, 3, 0},       {0x000180, 3, 2},     {0x000081, 3, 1},      {0x00007F, 3, 0},
      {-0x80, 3, 0},          {-0x180, 3, -2},      {-0x81, 3, -1},        {-0x800000, 3, -32768},
      {INT32_MAX, 4, 32767},  {INT32_MIN, 4, -32768}, {0x8000, 4, 0},      {0x18000, 4, 2},
      {-0x8000, 4, 0},        {0x12345, 2, 0x2345}, {-1, 2, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(IntegerTo16(c.value, c.bytes), c.expected) << c.value << " in " << c.bytes;
}

TEST(WaveConversion, FloatsScaleOneTo32767AndClip) {
  const double inf = std::numeric_limits<double>::infinity();
  // The scale is 32767 on both sides, so -1.0 gives -32767 and -32768 is reached from beyond it:
  // -1.00003 is about -32767.98 before rounding. 2.5 / 32767 is a tie that goes down to 2,
  // infinities clip, and NaN gives 0.
  const struct {
    double value;
    std::int16_t expected;
  } cases[] = {
      {0.0, 0},       {1.0, 32767},  {-1.0, -32767}, {0.5, 16384},  // 16383.5 to even
      {1.5 / 32767, 2}, {2.5 / 32767, 2}, {-0.5 / 32767, 0}, {1.0001, 32767}, {-1.0001, -32768}, {-1.00003, -32768},
      {2.0, 32767},   {-7.0, -32768}, {inf, 32767},  {-inf, -32768}, {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatTo16(c.value), c.expected) << c.value;
}

// Sample bytes of one value in a container of the original.
void PutInteger(std::vector<std::uint8_t>& b, std::int64_t value, int bytes) {
  // Low byte first, as wave files store samples. The cast to unsigned turns a negative value into
  // its two's complement before the shift: -2 in 3 bytes gives FE FF FF.
  for (int i = 0; i < bytes; ++i) b.push_back(std::uint8_t(std::uint64_t(value) >> (8 * i)));
}
void PutFloat(std::vector<std::uint8_t>& b, double value, int bytes) {
  std::uint8_t raw[8];
  if (bytes == 4) {
    const float f = float(value);
    std::memcpy(raw, &f, 4);
  } else {
    std::memcpy(raw, &value, 8);
  }
  b.insert(b.end(), raw, raw + bytes);
}

// put and expected are two views of one sample: both start from the same Ramp value for frame n
// and channel c, so changing one means changing the other.
struct ConversionCase {
  const char* name;
  int channels, rate, bits;
  int copyBits;
  std::function<WavBuilder&(WavBuilder&)> format;
  // The original's bytes of frame n, channel c, and the copy's value of them.
  std::function<void(std::vector<std::uint8_t>&, int n, int c)> put;
  std::function<std::int32_t(int n, int c)> expected;
  const char* summary;
};

// Spreads values over -span/2 to span/2 - 1, starting at the lowest. With span 256, channel 0
// gives -128 at frame 0 and 7919 % 256 - 128 = 111 at frame 1; channel 1 starts at -103, so
// swapped channels would show. 64 bits are needed because the span of a 4-byte sample is 2^32.
std::int64_t Ramp(int n, int c, std::int64_t span) { return (std::int64_t(n) * 7919 + c * 104729) % span - span / 2; }

std::vector<ConversionCase> Cases() {
  auto integers = [](int bytes) {
    return [bytes](std::vector<std::uint8_t>& b, int n, int c) { PutInteger(b, Ramp(n, c, std::int64_t(1) << (8 * bytes)), bytes); };
  };
  auto integersTo16 = [](int bytes) {
    return [bytes](int n, int c) { return std::int32_t(IntegerTo16(std::int32_t(Ramp(n, c, std::int64_t(1) << (8 * bytes))), bytes)); };
  };
  auto floats = [](int bytes) {
    // A span of 2400 over 1000 runs from -1.2 to 1.199, past full scale at both ends, so clipping
    // is covered too.
    return [bytes](std::vector<std::uint8_t>& b, int n, int c) { PutFloat(b, double(Ramp(n, c, 2400)) / 1000, bytes); };
  };
  auto floatsTo16 = [](int bytes) {
    return [bytes](int n, int c) {
      const double v = double(Ramp(n, c, 2400)) / 1000;
      // A 4-byte sample was rounded to float in the file, which may move a value across a rounding
      // half, so the expected value goes through float as well.
      return std::int32_t(FloatTo16(bytes == 4 ? double(float(v)) : v));
    };
  };
  // Samples with fewer valid bits than their container lie at its top: 20 bits are multiplied by
  // 16 to fill 3 bytes, 24 bits by 256 to fill 4. The 8-bit case adds 128 because such samples are
  // stored unsigned with silence at 128. Beyond two channels the summary names channels 1 and 2,
  // the ones kept.
  return {
      {"24-bit mono 48000 Hz", 1, 48000, 24, 16, [](WavBuilder& w) -> WavBuilder& { return w.Format(1, 48000, 24, 16); },
       integers(3), integersTo16(3), "Original: 24 bits, 1 canal, 48000 Hz | Copia: 16 bits, 1 canal"},
      {"32-bit stereo 96000 Hz", 2, 96000, 32, 16, [](WavBuilder& w) -> WavBuilder& { return w.Format(2, 96000, 32); },
       integers(4), integersTo16(4), "Original: 32 bits, 2 canales, 96000 Hz | Copia: 16 bits, 2 canales"},
      {"20 bits in 3 bytes", 2, 44100, 20, 16, [](WavBuilder& w) -> WavBuilder& { return w.Format(2, 44100, 20); },
       [](std::vector<std::uint8_t>& b, int n, int c) { PutInteger(b, Ramp(n, c, 1 << 20) * 16, 3); },
       [](int n, int c) { return std::int32_t(IntegerTo16(std::int32_t(Ramp(n, c, 1 << 20) * 16), 3)); },
       "Original: 20 bits, 2 canales, 44100 Hz | Copia: 16 bits, 2 canales"},
      {"float 3 channels", 3, 48000, 32, 16, [](WavBuilder& w) -> WavBuilder& { return w.Format(3, 48000, 32, 18, 3); },
       floats(4), floatsTo16(4), "Original: coma flotante de 32 bits, 3 canales, 48000 Hz | Copia: 16 bits, canales 1 y 2"},
      {"double mono", 1, 22050, 64, 16, [](WavBuilder& w) -> WavBuilder& { return w.Format(1, 22050, 64, 16, 3); },
       floats(8), floatsTo16(8), "Original: coma flotante de 64 bits, 1 canal, 22050 Hz | Copia: 16 bits, 1 canal"},
      {"extensible 24 in 32 bits, 6 channels", 6, 48000, 32, 16,
       [](WavBuilder& w) -> WavBuilder& { return w.ExtensibleFormat(6, 48000, 32, 24, 1); },
       [](std::vector<std::uint8_t>& b, int n, int c) { PutInteger(b, Ramp(n, c, 1 << 24) * 256, 4); },
       [](int n, int c) { return std::int32_t(IntegerTo16(std::int32_t(Ramp(n, c, 1 << 24) * 256), 4)); },
       "Original: 32 bits, 6 canales, 48000 Hz | Copia: 16 bits, canales 1 y 2"},
      {"extensible float stereo", 2, 96000, 32, 16,
       [](WavBuilder& w) -> WavBuilder& { return w.ExtensibleFormat(2, 96000, 32, 32, 3); }, floats(4), floatsTo16(4),
       "Original: coma flotante de 32 bits, 2 canales, 96000 Hz | Copia: 16 bits, 2 canales"},
      {"16-bit 6 channels", 6, 44100, 16, 16, [](WavBuilder& w) -> WavBuilder& { return w.ExtensibleFormat(6, 44100, 16, 16, 1); },
       integers(2), integersTo16(2), "Original: 16 bits, 6 canales, 44100 Hz | Copia: 16 bits, canales 1 y 2"},
      {"8-bit 4 channels", 4, 11025, 8, 8, [](WavBuilder& w) -> WavBuilder& { return w.Format(4, 11025, 8); },
       [](std::vector<std::uint8_t>& b, int n, int c) { b.push_back(std::uint8_t(Ramp(n, c, 256) + 128)); },
       [](int n, int c) { return std::int32_t(Ramp(n, c, 256)); },
       "Original: 8 bits, 4 canales, 11025 Hz | Copia: 8 bits, canales 1 y 2"},
  };
}

class ConvertedOpen : public ::testing::Test {
 protected:
  ConvertedOpen() { s.state.workFile.path = dir.file("~ZARP001.TMP"); }
  test::TempDir dir;
  test::TestSession s;
};

TEST_F(ConvertedOpen, EachFormatIsShownThroughA16BitCopyOfItsFirstTwoChannels) {
  const int frames = 5003;  // past one column width, odd
  for (const auto& c : Cases()) {
    std::vector<std::uint8_t> samples;
    for (int n = 0; n < frames; ++n)
      for (int ch = 0; ch < c.channels; ++ch) c.put(samples, n, ch);
    WavBuilder w;
    // A chunk put in ahead of the format, so the reader has to find the format by its name and not
    // by its place.
    w.Chunk("LIST", {'I', 'N', 'F', 'O'});
    c.format(w).Data(samples);
    const auto bytes = w.Bytes();
    const std::string original = dir.file(std::string(c.name) + ".wav");
    test::WriteBytes(original, bytes);

    ResetDocument(s.state);
    s.state.document.formatCode = 5;
    OpenSoundFile(s.state, original);
    const SoundDocument& d = s.state.document;
    ASSERT_TRUE(d.isOpen) << c.name << ": " << (s.host.boxes.empty() ? "" : s.host.boxes.back().text);
    EXPECT_EQ(d.documentName, original) << c.name;
    EXPECT_TRUE(d.modified) << c.name;
    EXPECT_EQ(d.channels, std::min(c.channels, 2)) << c.name;
    EXPECT_EQ(d.bitsPerSample, c.copyBits) << c.name;
    EXPECT_EQ(d.sampleRate, c.rate) << c.name;
    EXPECT_EQ(d.sampleCount, frames) << c.name;
    // The samples start where the program's own writer puts them, so what is shown is the copy and
    // not the original.
    EXPECT_EQ(d.dataOffset, kWrittenDataOffset) << c.name;
    EXPECT_EQ(s.host.statusLine1, MessageText(s.state, kMessageConverted)) << c.name;
    EXPECT_EQ(s.host.statusLine2, c.summary) << c.name;
    EXPECT_EQ(test::ReadBytes(original), bytes) << c.name << ": the original is only read";
    // The first frames and the last 100, from frame 4903, so a copy that is cut short or shifted
    // along the way is noticed. viewCount bounds the loop, since fewer frames than kViewFrames are
    // left at the end.
    for (int start : {0, frames - 100}) {
      LoadView(s.state, start, kViewFrames);
      for (int f = 0; f < s.state.view.viewCount; ++f) {
        ASSERT_EQ(s.state.view.values1[std::size_t(f)], c.expected(start + f, 0)) << c.name << " frame " << start + f;
        if (c.channels >= 2)
          ASSERT_EQ(s.state.view.values2[std::size_t(f)], c.expected(start + f, 1)) << c.name << " frame " << start + f;
      }
    }
    // The copy is a file of the program's own layout that reads the same again.
    const auto copy = test::ReadBytes(s.state.workFile.path);
    ASSERT_GT(copy.size(), std::size_t(kWrittenDataOffset));
    EXPECT_EQ(std::string(copy.begin() + 32, copy.begin() + 99), std::string(kConversionIcopText)) << c.name;
    // The format fields start at 108 with the tag, 1 for PCM, and the rate follows at 112. 130
    // holds the length of the samples in bytes, for a 16-bit stereo copy 5003 * 4 = 20012.
    EXPECT_EQ(test::Get16(copy, 108), 1) << c.name;
    EXPECT_EQ(test::Get32(copy, 112), std::uint32_t(c.rate)) << c.name;
    EXPECT_EQ(test::Get32(copy, 130), std::uint32_t(frames * d.blockAlign)) << c.name;
  }
}

TEST_F(ConvertedOpen, ProgressShowsEveryFivePercentOfTheCopy) {
  std::vector<std::uint8_t> samples(3 * 1000, 0);
  test::WriteBytes(dir.file("p.wav"), WavBuilder().Format(1, 48000, 24).Data(samples).Bytes());
  OpenSoundFile(s.state, dir.file("p.wav"));
  ASSERT_TRUE(s.state.document.isOpen);
  std::vector<std::string> progress;
  for (const auto& line : s.host.statusHistory)
    if (line.rfind(MessageText(s.state, kMessageConversionProgress), 0) == 0) progress.push_back(line);
  // 0, 5, 10 and so on up to 95 are 20 lines; 100 is not shown.
  ASSERT_EQ(progress.size(), 20u);
  EXPECT_EQ(progress.front(), MessageText(s.state, kMessageConversionProgress) + " 0 %");
  EXPECT_EQ(progress.back(), MessageText(s.state, kMessageConversionProgress) + " 95 %");
}

TEST_F(ConvertedOpen, AnOriginalShorterThanItsDataChunkGivesTheFramesItHolds) {
  std::vector<std::uint8_t> samples;
  // A multiple of 256 in 3 bytes converts without rounding, so frame n reads n in the copy and
  // frame 598, the last whole one, reads 598.
  for (int n = 0; n < 1000; ++n) PutInteger(samples, n * 256, 3);
  auto bytes = WavBuilder().Format(1, 48000, 24).Data(samples).Bytes();
  // 3000 bytes less 1202 leave 1798, which is 599 * 3 + 1, while the chunk's header still
  // announces 3000.
  bytes.resize(bytes.size() - 3 * 400 - 2);  // 599 whole frames and part of one
  test::WriteBytes(dir.file("t.wav"), bytes);
  OpenSoundFile(s.state, dir.file("t.wav"));
  ASSERT_TRUE(s.state.document.isOpen);
  EXPECT_EQ(s.state.document.sampleCount, 599);
  EXPECT_EQ(s.state.view.values1[598], 598);
}

TEST_F(ConvertedOpen, NoCopyIsWrittenOverTheOriginalOrWithoutAWorkingFile) {
  std::vector<std::uint8_t> samples(30, 1);
  const auto bytes = WavBuilder().Format(1, 48000, 24).Data(samples).Bytes();
  // The working file itself holds the 24-bit file: converting it would destroy it.
  test::WriteBytes(s.state.workFile.path, bytes);
  // Source and target of the copy would be the same file here, so the open has to be refused
  // before a byte is written.
  OpenSoundFile(s.state, s.state.workFile.path);
  EXPECT_FALSE(s.state.document.isOpen);
  EXPECT_EQ(test::ReadBytes(s.state.workFile.path), bytes);
  ASSERT_EQ(s.host.boxes.size(), 1u);
  EXPECT_EQ(s.host.boxes[0].text, MessageText(s.state, kMessageConversionNotWritten));

  test::TestSession none;  // no working file was found at start-up
  test::WriteBytes(dir.file("o.wav"), bytes);
  OpenSoundFile(none.state, dir.file("o.wav"));
  EXPECT_FALSE(none.state.document.isOpen);
  EXPECT_FALSE(none.state.document.modified);
  EXPECT_EQ(none.host.boxes.at(0).text, MessageText(none.state, kMessageConversionNotWritten));
}

TEST_F(ConvertedOpen, AFailedCopyLeavesTheWorkingFileEmpty) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  s.state.workFile.path = "/dev/full";  // every write fails: the disk is full
  std::vector<std::uint8_t> samples(3 * 100000, 7);
  test::WriteBytes(dir.file("big.wav"), WavBuilder().Format(2, 48000, 24).Data(samples).Bytes());
  OpenSoundFile(s.state, dir.file("big.wav"));
  EXPECT_FALSE(s.state.document.isOpen);
  EXPECT_EQ(s.host.boxes.at(0).text, MessageText(s.state, kMessageConversionNotWritten));
}

class NoDialogs : public FileDialogs {
 public:
  explicit NoDialogs(std::string open) : open_(std::move(open)) {}
  std::optional<std::string> ChooseSoundToOpen() override { return open_; }
  std::optional<std::string> ChooseSaveName() override { return std::nullopt; }

 private:
  std::string open_;
};

TEST_F(ConvertedOpen, TheOpenCommandMarksOnlyAConvertedSoundModified) {
  test::WriteBytes(dir.file("c.wav"), WavBuilder().Format(2, 48000, 24).Data(std::vector<std::uint8_t>(60, 3)).Bytes());
  test::WriteBytes(dir.file("p.wav"), WavBuilder().Format(2, 48000, 16).Data(std::vector<std::uint8_t>(40, 3)).Bytes());
  NoDialogs converted(dir.file("c.wav"));
  OpenCommand(s.state, converted);
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(s.state.document.modified);
  EXPECT_EQ(s.state.document.documentName, dir.file("c.wav"));
  EXPECT_EQ(s.host.caption.rfind(dir.file("c.wav"), 0), 0u);
  // The next open asks first, since the copy was not saved.
  s.host.answers.push_back(BoxAnswer::No);
  NoDialogs plain(dir.file("p.wav"));
  OpenCommand(s.state, plain);
  // One box for two opens: the first found nothing unsaved and did not ask.
  ASSERT_EQ(s.host.boxes.size(), 1u);
  EXPECT_EQ(s.host.boxes[0].kind, BoxKind::Question);
  EXPECT_TRUE(s.state.document.isOpen);
  // Nothing of the converted sound may stay behind: after opening a file that is read in place,
  // both the flag and convertedFrom are clear.
  EXPECT_FALSE(s.state.document.modified);
  EXPECT_TRUE(s.state.document.convertedFrom.empty());

  // Save As keeps the copy under a name of the user's; then nothing is left unsaved.
  OpenCommand(s.state, converted);
  const std::string saved = dir.file("copia.wav");
  // Takes the place of the save dialog: SaveSoundAs writes to the name it finds in the document.
  s.state.document.documentName = saved;
  SaveSoundAs(s.state);
  EXPECT_FALSE(s.state.document.modified);
  EXPECT_EQ(test::ReadBytes(saved), test::ReadBytes(s.state.workFile.path));
  EXPECT_EQ(test::Get16(test::ReadBytes(saved), 122), 16);  // the copy's bits per sample
}

}  // namespace
}  // namespace tarvelo

namespace tarvelo {
namespace {

TEST(ConversionCli, InfoAndReadoutConvertIntoACopyOfTheirOwnAndLeaveNothingBehind) {
  test::TempDir dir;
  // A sine with a period of 96 frames at 96000 Hz is 1000 Hz. It is in the first channel alone;
  // the other five hold a constant 0.1, so reading the wrong channel would alter the readout.
  std::vector<std::uint8_t> samples;
  for (int n = 0; n < 9600; ++n)
    for (int c = 0; c < 6; ++c) PutFloat(samples, c == 0 ? std::sin(2 * M_PI * n / 96.0) * 0.5 : 0.1, 4);
  const std::string path = dir.file("six.wav");
  test::WriteBytes(path, WavBuilder().ExtensibleFormat(6, 96000, 32, 32, 3).Data(samples).Bytes());
  const std::string scratch = dir.file("tmp");
  std::filesystem::create_directory(scratch);
  // The shell sets TMPDIR for this one command, so the program's temporary copy lands in the
  // scratch folder and the test's own environment stays as it is.
  const std::string cli = "TMPDIR='" + scratch + "' " + TARVELO_CLI_PATH;
  int code = -1;
  const std::string info = test::RunCommand(cli + " info '" + path + "'", &code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(info.find("channels=2\nbitsPerSample=16\nsampleRate=96000\n"), std::string::npos) << info;
  EXPECT_NE(info.find("converted=Original: coma flotante de 32 bits, 6 canales, 96000 Hz | Copia: 16 bits, canales 1 y 2\n"),
            std::string::npos)
      << info;
  // Frames 0 to 96 are one period, 96 / 96000 s = 1 ms, which reads out as 1000 Hz.
  const std::string readout = test::RunCommand(cli + " readout '" + path + "' --mode 1 --anchor 0 --end 96", &code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(readout.find("Frecuencia: 1000 Hz."), std::string::npos) << readout;
  EXPECT_TRUE(std::filesystem::is_empty(scratch));
}

}  // namespace
}  // namespace tarvelo
