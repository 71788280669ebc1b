// The spectrum, spectrogram and pitch, measured on sounds whose content is known: sox's
// tones for the command line, tones made here for the windows and the edge cases, and
// praat's pitch of an espeak-ng vowel.
#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <cmath>
#include <map>
#include <sstream>

#include "analysis/analysis_frames.h"
#include "analysis/pitch.h"
#include "analysis/png_writer.h"
#include "analysis/spectrogram.h"
#include "analysis/spectrogram_tiles.h"
#include "analysis/spectrum.h"
#include "engine/selection_test_sound.h"

namespace tarvelo {
namespace {

using test::RunCommand;
const std::string kCli = TARVELO_CLI_PATH;

// The tool prints a decimal comma, as in "0,05". std::stod in the default C locale would stop at
// the comma and give 0, so commas become points first. Text that doesn't start with a number makes
// std::stod throw, which fails the calling test.
double Number(const std::string& text) {
  std::string t = text;
  for (char& c : t)
    if (c == ',') c = '.';
  return std::stod(t);
}

// The key=value words of each line.
std::vector<std::map<std::string, std::string>> Lines(const std::string& out) {
  std::vector<std::map<std::string, std::string>> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::map<std::string, std::string> words;
    std::istringstream w(line);
    // Words without '=' are skipped. The split is at the first '=', so a value may hold more of
    // them, and a key repeated on a line keeps its last value.
    for (std::string word; w >> word;)
      if (auto eq = word.find('='); eq != std::string::npos) words[word.substr(0, eq)] = word.substr(eq + 1);
    // A line without pairs still adds an empty map, so lines[i] stays the i-th line of the output.
    lines.push_back(words);
  }
  return lines;
}

struct Tone {
  double frequency, amplitude;  // Hz, fraction of full scale
};

test::SampleFunction Tones(std::vector<Tone> tones, int rate) {
  // The tones are captured by value because the returned function outlives the argument. The
  // channel is ignored, so all channels would get the same signal.
  return [=](std::int32_t n, int) {
    double v = 0;
    for (const Tone& t : tones) v += t.amplitude * std::sin(2 * std::numbers::pi * t.frequency * n / rate + 0.4);
    // An amplitude of 0.5 peaks near 16384. The amplitudes of one call must add up to at most 1,
    // or the sum leaves the 16-bit range.
    return std::int32_t(std::lround(v * 32767));
  };
}

TEST(Spectrum, TwoSinesFromSoxWithinATenthOfAHertzAndHalfADecibel) {
  if (!test::HaveProgram("sox")) GTEST_SKIP() << "sox is not installed";
  test::TempDir dir;
  const std::string path = dir.file("two.wav");
  // The explicit -v matters: without a manual volume sox scales each mixed input by 1/n, which
  // would halve both tones here and lower the levels by 6 dB.
  RunCommand("sox -m -v 1 '|sox -n -p synth 1 sine 440 vol 0.5' '|sox -n -p synth 1 sine 660 vol 0.25' -r 44100 -b 16 -c 1 " +
             path);
  int code = -1;
  // Bins lie 44100 / 8192 = 5.38 Hz apart and 440 Hz falls at bin 81.7, so a tolerance of 0.1 Hz
  // can only be met by interpolating between bins.
  const auto lines = Lines(RunCommand(kCli + " spectrum " + path + " --from 10000 --count 8192 --size 8192", &code));
  ASSERT_EQ(code, 0);
  ASSERT_GE(lines.size(), 2u);
  // Strongest first.
  EXPECT_NEAR(Number(lines[0].at("frequency")), 440, 0.1);
  // Levels are in dB relative to a full-scale sine: 0.5 is -6.02 dB and 0.25 is -12.04 dB.
  EXPECT_NEAR(Number(lines[0].at("level")), 20 * std::log10(0.5), 0.5);
  // Octaves are numbered so that 440 Hz is La3, one below the English A4; 660 Hz is then Mi4.
  EXPECT_EQ(lines[0].at("note"), "La3");
  EXPECT_NEAR(Number(lines[1].at("frequency")), 660, 0.1);
  EXPECT_NEAR(Number(lines[1].at("level")), 20 * std::log10(0.25), 0.5);
  EXPECT_EQ(lines[1].at("note"), "Mi4");
  // --all adds every bin after the peaks.
  const auto all = Lines(RunCommand(kCli + " spectrum " + path + " --from 0 --count 1000 --size 1024 --all"));
  int bins = 0;
  // Peak lines have no "bin" key, so count gives 0 for them and 1 for a bin's line. A real
  // transform of 1024 points has 1024 / 2 + 1 = 513 bins, from 0 Hz to half the rate.
  for (const auto& l : all) bins += l.count("bin");
  EXPECT_EQ(bins, 513);
}

// Off-bin tones through every window and size, with stretches shorter, equal and longer
// than the transform.
TEST(Spectrum, PeaksOfEachWindowAndStretch) {
  struct Case {
    WindowFunction window;
    int size;
    std::int64_t count;
    double hz, db;  // tolerances
  };
  // Size 0 leaves the size to ComputeSpectrum. A count of 44100 with size 8192 is longer than one
  // transform, and 30000 with 65536 is padded. The tolerance in Hz depends on the window: 0.1 for
  // Hann and the rectangular one, 0.3 for the other two.
  const Case cases[] = {
      {WindowFunction::Hann, 8192, 8192, 0.1, 0.5},          {WindowFunction::Hann, 8192, 44100, 0.1, 0.5},
      {WindowFunction::Hann, 0, 3000, 0.1, 0.5},             {WindowFunction::Hamming, 8192, 8192, 0.3, 0.5},
      {WindowFunction::BlackmanHarris, 8192, 8192, 0.3, 0.5}, {WindowFunction::Rectangular, 16384, 16384, 0.1, 0.5},
      {WindowFunction::Hann, 65536, 30000, 0.1, 0.5},
  };
  test::SoundSession s;
  // 60000 frames hold the longest stretch tried, which ends at 100 + 44100 = 44200, so no case
  // runs into the silence past the end.
  ASSERT_EQ(s.Open(1, 16, 44100, 60000, Tones({{437.3, 0.5}, {1234.56, 0.1}}, 44100)), 0);
  AnalysisFrames source;
  ASSERT_TRUE(source.Open(s.state.document));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(WindowFunctionWord(c.window)) + " " + std::to_string(c.size) + " " + std::to_string(c.count));
    const Spectrum spectrum = ComputeSpectrum(source, {100, c.count, c.size, c.window, 0});
    const auto peaks = FindSpectrumPeaks(spectrum);
    // An assertion rather than an expectation, since the lines below index the first two peaks.
    ASSERT_GE(peaks.size(), 2u);
    EXPECT_NEAR(peaks[0].frequency, 437.3, c.hz);
    EXPECT_NEAR(peaks[0].level, 20 * std::log10(0.5), c.db);
    EXPECT_NEAR(peaks[1].frequency, 1234.56, c.hz);
    EXPECT_NEAR(peaks[1].level, -20.0, c.db);
  }
  // The selection's own length, zero-padded to the next size.
  EXPECT_EQ(ComputeSpectrum(source, {0, 3000, 0, WindowFunction::Hann, 0}).size, 16384);
  // The 3000 frames get a transform of 16384 points, but the window still spans only those 3000;
  // the padding adds bins, not sound.
  EXPECT_EQ(ComputeSpectrum(source, {0, 3000, 0, WindowFunction::Hann, 0}).windowLength, 3000);
}

TEST(Spectrum, EdgesOfTheSound) {
  test::SoundSession s;
  // A constant: all in bin 0, at its own level. Channel 2 of a stereo sound is read alone.
  ASSERT_EQ(s.Open(2, 16, 22050, 5000, [](std::int32_t n, int c) {
              return c == 0 ? 16384 : std::int32_t(std::lround(8000 * std::sin(2 * std::numbers::pi * 1000 * n / 22050.0)));
            }),
            0);
  AnalysisFrames source;
  ASSERT_TRUE(source.Open(s.state.document));
  // Channels are counted from 1 here, while the generator above counts them from 0. The constant
  // 16384 is half of 32768, hence 0.5. Bin 0 has no mirrored bin, so its amplitude must not be
  // doubled as a sine's is.
  const Spectrum constant = ComputeSpectrum(source, {0, 4096, 4096, WindowFunction::Hann, 1});
  EXPECT_NEAR(constant.amplitude[0], 0.5, 1e-3);
  // The Hann window spreads a constant into the bins next to 0; ten bins away hardly anything may
  // remain.
  EXPECT_LT(constant.amplitude[10], 1e-4);
  const auto peaks = FindSpectrumPeaks(ComputeSpectrum(source, {0, 4096, 4096, WindowFunction::Hann, 2}));
  ASSERT_FALSE(peaks.empty());
  EXPECT_NEAR(peaks[0].frequency, 1000, 0.1);
  // Past the end the frames are silent, never read from beyond the data.
  std::vector<float> tail(10, 7.0f);
  // The sound has 5000 frames, so reading ten from 4995 gives five real ones, tail[0] to tail[4],
  // and five past the end. The buffer starts at 7, so a sample left unwritten would show as 7 and
  // not pass for silence.
  ASSERT_TRUE(source.Read(4995, tail, 1));
  EXPECT_FLOAT_EQ(tail[0], 0.5f);
  EXPECT_FLOAT_EQ(tail[5], 0.0f);
  // The source keeps reading after the document closed its file.
  ResetDocument(s.state);
  std::vector<float> first(4, 0.0f);
  ASSERT_TRUE(source.Read(0, first, 1));
  EXPECT_FLOAT_EQ(first[3], 0.5f);
}

TEST(Spectrum, CommandLineRefusals) {
  test::TempDir dir;
  const std::string path = dir.file("short.wav");
  test::WriteBytes(path, test::MakeWave(1, 8, 11025, 100, test::Sine(10, 50)));
  // In turn: a single frame, a stretch ending at 50 + 51 = 101 in a sound of 100 frames, a size
  // that is no power of two, an unknown window word, and the second channel of a mono sound.
  for (const std::string options : {"--from 0 --count 1", "--from 50 --count 51", "--from 0 --count 10 --size 300",
                                    "--from 0 --count 10 --window kaiser", "--from 0 --count 10 --channel 2"}) {
    int code = -1;
    RunCommand(kCli + " spectrum " + path + " " + options + " 2>/dev/null", &code);
    // Exit code 2 means that the arguments were refused. Code 1, below, means that they were
    // accepted but the work failed, with the reason printed as result= on standard output.
    EXPECT_EQ(code, 2) << options;
  }
  int code = -1;
  const auto lines = Lines(RunCommand(kCli + " spectrum " + dir.file("missing.wav") + " --from 0 --count 10", &code));
  EXPECT_EQ(code, 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].at("result"), "2007");
}

// A minimal reader of the paletted pictures written here: the chunks' CRCs checked, the
// stream inflated, each row's filter byte 0.
struct Picture {
  // One palette index per pixel, top row first without the filter bytes, and the palette as red,
  // green, blue triples.
  int width = 0, height = 0;
  std::vector<std::uint8_t> indices;
  std::vector<std::uint8_t> palette;
};
std::uint32_t Big32(const std::string& b, std::size_t at) {
  // Each char goes through uint8_t first: where char is signed, a byte of 0x80 or more would
  // extend its sign over the higher bytes. Bytes 0, 0, 3, 232 give 3 * 256 + 232 = 1000.
  return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint8_t(b[at + 3]);
}
Picture ReadPng(const std::string& png) {
  Picture p;
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  std::string stream;
  // A chunk is a length, a type, n bytes of data and a CRC, 12 + n bytes in all, so at least 12
  // must remain for another one to start.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t n = Big32(png, at);
    const std::string type = png.substr(at + 4, 4);
    // The CRC covers the type and the data but not the length, hence the start at at + 4 and the n
    // + 4 bytes.
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), n + 4);
    EXPECT_EQ(crc, Big32(png, at + 8 + n)) << type;
    if (type == "IHDR") {
      p.width = int(Big32(png, at + 8));
      p.height = int(Big32(png, at + 12));
    } else if (type == "PLTE") {
      p.palette.assign(png.begin() + std::ptrdiff_t(at + 8), png.begin() + std::ptrdiff_t(at + 8 + n));
    } else if (type == "IDAT") {
      // The IDAT chunks are consecutive pieces of a single zlib stream, so they are joined before
      // inflating; one alone need not inflate.
      stream += png.substr(at + 8, n);
    }
    at += 12 + n;
  }
  // Each row takes a filter byte and then width indices. The one spare byte lets a stream that is
  // too long show up as a wrong length or an error from uncompress, and keeps the buffer from
  // being empty for an empty picture.
  std::vector<std::uint8_t> raw(std::size_t(p.width + 1) * std::size_t(p.height) + 1);
  uLongf length = uLongf(raw.size());
  EXPECT_EQ(uncompress(raw.data(), &length, reinterpret_cast<const Bytef*>(stream.data()), uLong(stream.size())), Z_OK);
  EXPECT_EQ(length, uLongf(raw.size() - 1));
  for (int y = 0; y < p.height; ++y) {
    const std::uint8_t* row = raw.data() + std::size_t(y) * std::size_t(p.width + 1);
    // Filter 0 stores the bytes as they are, so the rest of the row can be taken directly as
    // indices.
    EXPECT_EQ(row[0], 0);
    p.indices.insert(p.indices.end(), row + 1, row + 1 + p.width);
  }
  return p;
}

TEST(SpectrogramPng, RoundTripAcrossBands) {
  // Tall and narrow: many bands of rows, each compressed on its own.
  const int width = 1000, height = 3000;
  std::vector<std::uint8_t> indices(std::size_t(width) * height);
  // A multiplicative scramble: from a pixel to the one below it the value moves by 154 or 155
  // modulo 256, so a band shifted by a row or swapped with its neighbour can't pass for the right
  // one.
  for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = std::uint8_t((i * 2654435761u) >> 13);
  for (unsigned threads : {1u, 7u}) {
    std::string png;
    // The encoder returns the file in pieces, which must be joined in order. With one thread or
    // seven the decoded picture has to be the same.
    for (const std::string& piece : EncodeIndexedPng(indices, width, height, SpectrogramPalette(), threads)) png += piece;
    const Picture p = ReadPng(png);
    EXPECT_EQ(p.width, width);
    EXPECT_EQ(p.height, height);
    EXPECT_EQ(p.indices, indices);
    // 256 colours of 3 bytes each.
    ASSERT_EQ(p.palette.size(), 768u);
  }
  // A picture without pixels gives no pieces at all, not even a signature or header.
  EXPECT_TRUE(EncodeIndexedPng({}, 0, 0, SpectrogramPalette(), 1).empty());
}

TEST(SpectrogramPng, ColoursGrowBrighterWithLevel) {
  double last = -1;
  for (int i = 0; i < 256; ++i) {
    const Rgb c = SpectrogramColour(i);
    // The Rec. 709 weights for red, green and blue. Equal neighbours are accepted, so the scale
    // may stand still but never darken, and starting from -1 lets black pass as the first colour.
    const double luminance = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    EXPECT_GE(luminance, last) << i;
    last = luminance;
  }
  EXPECT_EQ(SpectrogramColour(0).r + SpectrogramColour(0).g + SpectrogramColour(0).b, 0);
  EXPECT_EQ(SpectrogramColour(255).g, 255);
}

// Three tones one after the other: in every column well inside a tone, the brightest row is
// the tone's bin; the picture has a column per hop and a row per bin.
TEST(Spectrogram, BrightestRowFollowsTheTone) {
  if (!test::HaveProgram("sox")) GTEST_SKIP() << "sox is not installed";
  test::TempDir dir;
  const std::string path = dir.file("steps.wav");
  // Three stretches of half a second at 22050 Hz make 1.5 * 22050 = 33075 frames, the length used
  // for the expected width below.
  RunCommand("sox -n -r 22050 -b 16 -c 1 " + path + " synth 0.5 sine 500 vol 0.5 : synth 0.5 sine 2000 vol 0.1 : synth 0.5 sine 6000 vol 0.8");
  const double tones[] = {500, 2000, 6000};
  struct Case {
    std::string options;
    int size, hop, rows;
  };
  // Without --top there are size / 2 + 1 rows. With size 512 bins are 43.07 Hz apart, so 8000 Hz
  // falls at bin 185.8; the range is rounded up to bin 186, which with bin 0 makes 187 rows.
  const Case cases[] = {{"", 1024, 512, 513}, {"--size 2048 --hop 300 --window blackman-harris", 2048, 300, 1025},
                        {"--size 512 --hop 1000 --top 8000", 512, 1000, 187}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    int code = -1;
    const std::string out = dir.file("s.png");
    const auto lines = Lines(RunCommand(kCli + " spectrogram " + path + " -o " + out + " " + c.options, &code));
    ASSERT_EQ(code, 0);
    const Picture p = ReadPng(test::ReadBytes(out).empty() ? std::string() : [&] {
      const auto bytes = test::ReadBytes(out);
      return std::string(bytes.begin(), bytes.end());
    }());
    // The last, partial hop still gets a column: 33075 / 512 = 64.6 gives 65.
    EXPECT_EQ(p.width, (33075 + c.hop - 1) / c.hop);
    EXPECT_EQ(p.height, c.rows);
    const double binHz = 22050.0 / c.size;
    for (int x = 0; x < p.width; ++x) {
      const double t = double(x) * c.hop / 22050;
      const int step = int(t / 0.5);
      // Columns within one window length of a multiple of 0.5 s are skipped, the start and the end
      // included, as their window may hold two tones or silence. At size 1024 that is 46 ms on
      // either side. The check on step keeps the index inside tones.
      if (std::abs(t - 0.5 * std::lround(t / 0.5)) < double(c.size) / 22050 || step > 2) continue;  // near a change
      int brightest = 0;
      for (int y = 0; y < p.height; ++y)
        if (p.indices[std::size_t(y) * p.width + x] > p.indices[std::size_t(brightest) * p.width + x]) brightest = y;
      // Row 0 is the highest frequency and the bottom row is 0 Hz. With 513 rows and bins of 21.53
      // Hz, 500 Hz lights bin 23, which is row 489 and reads back as 495.3 Hz, within one bin.
      const double hz = (p.height - 1 - brightest) * binHz;
      EXPECT_NEAR(hz, tones[step], binHz) << "column " << x;
    }
  }
  // --axes frames it: larger than the spectrogram alone, same format.
  int code = -1;
  RunCommand(kCli + " spectrogram " + path + " -o " + dir.file("axes.png") + " --axes", &code);
  EXPECT_EQ(code, 0);
  const auto bytes = test::ReadBytes(dir.file("axes.png"));
  const Picture framed = ReadPng(std::string(bytes.begin(), bytes.end()));
  // 65 by 513 is the size of the same picture without axes, from the first case above.
  EXPECT_GT(framed.width, 65);
  EXPECT_GT(framed.height, 513);
}

TEST(Spectrogram, OutputRefusedThroughALinkAndKeptOnFailure) {
  test::TempDir dir;
  const std::string path = dir.file("tone.wav");
  test::WriteBytes(path, test::MakeWave(1, 16, 8000, 8000, test::Sine(20, 9000)));
  test::WriteBytes(dir.file("target"), {1, 2, 3});
  // The link leads to an existing file, so an output written through it would change the bytes 1,
  // 2, 3 checked below.
  std::filesystem::create_symlink(dir.file("target"), dir.file("link.png"));
  int code = -1;
  const auto lines = Lines(RunCommand(kCli + " spectrogram " + path + " -o " + dir.file("link.png"), &code));
  EXPECT_EQ(code, 1);
  EXPECT_EQ(lines.at(0).at("result"), "2171");
  EXPECT_EQ(test::ReadBytes(dir.file("target")), (std::vector<std::uint8_t>{1, 2, 3}));
  RunCommand(kCli + " spectrogram " + path + " -o " + dir.file("nofolder/x.png"), &code);
  EXPECT_EQ(code, 1);
  // rfind with position 0 only matches at the start of the name, so this looks for names beginning
  // with ".tarvelo-" after both failed runs.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_NE(entry.path().filename().string().rfind(".tarvelo-", 0), 0u) << "no temporary left";
  RunCommand(kCli + " spectrogram " + path + " -o " + dir.file("x.png") + " --hop 0 2>/dev/null", &code);
  EXPECT_EQ(code, 2);
}

std::vector<PitchPoint> PitchOf(const std::string& out) {
  std::vector<PitchPoint> points;
  // at() throws when a line lacks either key, so output of another shape fails the test instead of
  // being skipped. An unvoiced point is a line too, with frequency 0.
  for (const auto& l : Lines(out)) points.push_back({Number(l.at("time")), Number(l.at("frequency"))});
  return points;
}

TEST(Pitch, SteadyTonesWithinHalfAPercentAndSilenceUnvoiced) {
  struct Case {
    int rate;
    double hz;
  };
  // Rates and pitches vary together, so neither the lag in samples nor the window length in
  // samples stays the same between cases.
  for (const Case& c : {Case{44100, 220}, Case{22050, 98.5}, Case{48000, 1046.5}, Case{11025, 440}}) {
    SCOPED_TRACE(c.hz);
    test::SoundSession s;
    // A tone rich in harmonics (a strong second one invites an octave error), then silence.
    ASSERT_EQ(s.Open(1, 16, c.rate, c.rate, [&](std::int32_t n, int) {
                // Both returns must have the same type for the lambda's result to be deduced,
                // hence the int cast around lround below.
                if (n >= c.rate / 2) return 0;
                const double x = 2 * std::numbers::pi * c.hz * n / c.rate;
                return int(std::lround(6000 * std::sin(x) + 9000 * std::sin(2 * x + 1) + 3000 * std::sin(3 * x)));
              }),
              0);
    AnalysisFrames source;
    ASSERT_TRUE(source.Open(s.state.document));
    const auto points = EstimatePitch(source, PitchParameters{}, 3);
    ASSERT_EQ(points.size(), std::size_t(PitchPointCount(source, PitchParameters{})));
    for (const PitchPoint& p : points) {
      // Points within 30 ms of the start or of the change at 0.5 s are left out, since their
      // window may reach past the tone. Half a percent of 220 Hz is 1.1 Hz, far less than a
      // semitone.
      if (p.time > 0.03 && p.time < 0.47) EXPECT_NEAR(p.frequency, c.hz, c.hz * 0.005) << p.time;
      if (p.time > 0.53) EXPECT_EQ(p.frequency, 0) << p.time;
    }
    // The same points whatever the threads.
    const auto alone = EstimatePitch(source, PitchParameters{}, 1);
    // Compared exactly, not within a tolerance: sharing the points among threads must not alter
    // the arithmetic of one of them.
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i].frequency, alone[i].frequency);
  }
}

// Tones across the range and beyond it, read by the engine and by tarvelo-cli pitch: within
// 0.5 % inside the range (50 Hz to the top of the note table), unvoiced outside it, and
// never an octave off, whatever the harmonics (a strong second one, a missing fundamental).
TEST(Pitch, TonesAcrossAndBeyondTheRangeNeverAnOctaveOff) {
  struct Case {
    int rate;
    double hz;                    // the fundamental
    std::vector<double> partials; // amplitudes of harmonics 1, 2, ... (0: missing)
    double expected;              // Hz; 0: unvoiced
  };
  // In secondStrong the second harmonic is three times the first. noFundamental has nothing at the
  // pitch itself: for 200 Hz it holds 400, 600 and 800 Hz, whose common period is still that of
  // 200 Hz.
  const std::vector<double> sine{1}, secondStrong{0.3, 0.9, 0.2}, noFundamental{0, 0.5, 0.4, 0.3};
  // The upper limit also depends on the rate: 4186 Hz is voiced at 44100 Hz but unvoiced at 11025,
  // and 3000 Hz is voiced at 22050 but not at 8000.
  const Case cases[] = {
      {44100, 30, sine, 0},         {44100, 55, sine, 55},           {44100, 440, sine, 440},
      {44100, 1760, sine, 1760},    {44100, 3000, sine, 3000},       {44100, 4186, sine, 4186},
      {48000, 3520, sine, 3520},    {44100, 5000, sine, 0},          {44100, 6000, sine, 0},
      {44100, 9000, sine, 0},       {48000, 15000, sine, 0},         {22050, 3000, sine, 3000},
      {11025, 2000, sine, 2000},    {11025, 4186, sine, 0},          {8000, 3000, sine, 0},
      {44100, 196, secondStrong, 196}, {44100, 2000, secondStrong, 2000}, {44100, 3000, secondStrong, 3000},
      {44100, 200, noFundamental, 200}, {44100, 1500, noFundamental, 1500},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hz) + " Hz at " + std::to_string(c.rate) + " Hz, " +
                 std::to_string(c.partials.size()) + " partials");
    const test::SampleFunction tone = [&](std::int32_t n, int) {
      double v = 0;
      for (std::size_t k = 0; k < c.partials.size(); ++k)
        v += c.partials[k] * std::sin(2 * std::numbers::pi * c.hz * double(k + 1) * n / c.rate + 0.3 * double(k));
      // The largest sum of partials is 1.4, which peaks at no more than 22400 and so never clips
      // into harmonics of its own.
      return std::int32_t(std::lround(v * 16000));
    };
    test::SoundSession s;
    ASSERT_EQ(s.Open(1, 16, c.rate, c.rate / 2, tone), 0);
    AnalysisFrames source;
    ASSERT_TRUE(source.Open(s.state.document));
    const auto engine = EstimatePitch(source, PitchParameters{}, 2);
    const std::string path = dir.file("tone.wav");
    // The file holds the same samples as the session above, so the tool and the engine must give
    // the same number of points, compared one to one.
    test::WriteBytes(path, test::MakeWave(1, 16, c.rate, c.rate / 2, tone));
    const auto cli = PitchOf(RunCommand(kCli + " pitch " + path));
    ASSERT_EQ(cli.size(), engine.size());
    for (std::size_t i = 0; i < engine.size(); ++i) {
      if (engine[i].time < 0.03 || engine[i].time > 0.47) continue;  // windows past either end
      if (c.expected == 0) {
        EXPECT_EQ(engine[i].frequency, 0) << engine[i].time;
      } else {
        EXPECT_NEAR(engine[i].frequency, c.expected, c.expected * 0.005) << engine[i].time;
      }
      // The small allowance covers the rounding of the frequency when it is printed as text.
      EXPECT_NEAR(cli[i].frequency, engine[i].frequency, 0.001) << engine[i].time;
    }
  }
}

TEST(Pitch, VowelWithinTwoPercentOfPraat) {
  if (!test::HaveProgram("espeak-ng") || !test::HaveProgram("praat")) GTEST_SKIP() << "espeak-ng or praat missing";
  test::TempDir dir;
  const std::string script = dir.file("pitch.praat");
  test::WriteBytes(script, [] {
    // The script prints a time and a frequency per frame, every 10 ms, searching from 75 to 600
    // Hz. An unvoiced frame prints a single word containing "undefined", so reading in pairs stays
    // in step.
    const std::string s =
        "form Pitch\n  sentence file\nendform\ns = Read from file: file$\np = To Pitch: 0.01, 75, 600\n"
        "n = Get number of frames\nfor i to n\n  t = Get time from frame number: i\n"
        "  f = Get value in frame: i, \"Hertz\"\n  appendInfoLine: fixed$(t, 6), \" \", fixed$(f, 3)\nendfor\n";
    return std::vector<std::uint8_t>(s.begin(), s.end());
  }());
  for (const std::string words : {"-v es -s 80 aaaaaaaaaaa", "-v en -s 100 -p 70 'aaah eeeh oooh'"}) {
    SCOPED_TRACE(words);
    const std::string wav = dir.file("vowel.wav");
    RunCommand("espeak-ng -w " + wav + " " + words);
    const auto ours = PitchOf(RunCommand(kCli + " pitch " + wav));
    std::istringstream praat(RunCommand("praat --run " + script + " " + wav));
    int both = 0;
    for (std::string t, f; praat >> t >> f;) {
      if (f.find("undefined") != std::string::npos) continue;
      const double time = std::stod(t), hz = std::stod(f);
      // Ours at praat's time, between the two points around it when both are voiced.
      std::size_t j = 0;
      while (j + 1 < ours.size() && ours[j + 1].time <= time) ++j;
      // Both neighbours must be voiced: an unvoiced point has frequency 0, and mixing it in would
      // pull the result far below the real pitch.
      if (j + 1 >= ours.size() || ours[j].frequency <= 0 || ours[j + 1].frequency <= 0) continue;
      // Linear interpolation: with our points at 0.10 and 0.11 s and praat's at 0.1025, a is 0.25,
      // so the earlier point weighs 0.75 and the later 0.25.
      const double a = (time - ours[j].time) / (ours[j + 1].time - ours[j].time);
      const double here = ours[j].frequency * (1 - a) + ours[j + 1].frequency * a;
      EXPECT_NEAR(here / hz, 1.0, 0.02) << "at " << time << " s: " << here << " Hz, praat " << hz << " Hz";
      ++both;
    }
    // Without this the test would pass when no frame was voiced in both. At 10 ms a frame, more
    // than 100 means over a second of speech compared.
    EXPECT_GT(both, 100);
  }
}

TEST(Pitch, CommandLine) {
  test::TempDir dir;
  const std::string path = dir.file("tone.wav");
  test::WriteBytes(path, test::MakeWave(1, 16, 44100, 22050, test::Sine(100, 12000)));  // 441 Hz
  int code = -1;
  const auto lines = Lines(RunCommand(kCli + " pitch " + path + " --hop 50", &code));
  ASSERT_EQ(code, 0);
  // Half a second with a point every 50 ms gives 10 points, from 0 to 0.45 s.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[1].at("time"), "0,05");
  // 2.2 Hz is half a percent of 441.
  EXPECT_NEAR(Number(lines[4].at("frequency")), 441, 2.2);
  EXPECT_EQ(lines[4].at("note"), "La3");
  RunCommand(kCli + " pitch " + path + " --hop 0 2>/dev/null", &code);
  EXPECT_EQ(code, 2);
}

}  // namespace
}  // namespace tarvelo

namespace tarvelo {
namespace {

// The tiles of the pane: computed in the background equal to the picture's columns, kept
// under the memory given with the least recently drawn dropped, all dropped for a new sound.
TEST(SpectrogramTiles, EqualToThePictureAndBoundedInMemory) {
  test::SoundSession s;
  ASSERT_EQ(s.Open(1, 16, 8000, 200000, Tones({{700, 0.3}}, 8000)), 0);
  auto source = OpenSharedAnalysisFrames(s.state.document);
  ASSERT_NE(source, nullptr);
  const SpectrogramParameters parameters{256, 100};
  const SpectrogramImage image = ComputeSpectrogramImage(*source, parameters, 2);
  const int rows = SpectrogramRows(parameters, 8000);
  // Atomic because the tiles are computed in the background, so the callback may run on another
  // thread than the test.
  std::atomic<int> readies{0};
  const std::size_t tileBytes = std::size_t(SpectrogramTiles::kTileColumns) * std::size_t(rows);
  // The last argument is the memory limit, exactly three tiles at one byte per cell.
  SpectrogramTiles tiles([&] { ++readies; }, 3, 3 * tileBytes);
  tiles.Reset(source, parameters, PitchParameters{});
  // The first call returns null and queues the tile; only a call after it has been computed
  // returns it, hence WaitIdle between the two.
  EXPECT_EQ(tiles.Tile(7), nullptr);  // asked, not waited for
  tiles.WaitIdle();
  const auto seven = tiles.Tile(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_GE(readies.load(), 1);
  ASSERT_EQ(image.width, 2000);  // tile 7 ends past the last column: those cells stay 0
  // A tile is stored column by column from the lowest frequency up, the picture row by row from
  // the highest down, hence rows - 1 - r. Tile 7 starts at column 1792, so only 208 of its 256
  // columns exist. For the others both sides are set to 0, which also avoids reading outside the
  // picture.
  for (int c = 0; c < SpectrogramTiles::kTileColumns; ++c)
    for (int r = 0; r < rows; ++r)
      ASSERT_EQ(7 * 256 + c >= image.width ? 0 : (*seven)[std::size_t(c * rows + r)],
                7 * 256 + c >= image.width ? 0 : image.indices[std::size_t(rows - 1 - r) * std::size_t(image.width) + std::size_t(7 * 256 + c)]);
  // The loop doesn't look at cells past the sound's end, so one in the last column is read here
  // directly.
  EXPECT_EQ((*seven)[std::size_t(255 * rows)], 0);
  // Waiting after each request fixes the order of use as 7, 0, 1, 2, 3. With room for three, tiles
  // 1, 2 and 3 remain.
  for (std::int64_t t : {0, 1, 2, 3}) {
    tiles.Tile(t);
    tiles.WaitIdle();
  }
  EXPECT_LE(tiles.MemoryBytes(), 3 * tileBytes);
  EXPECT_EQ(tiles.KeptTiles(), 3u);
  EXPECT_NE(tiles.Tile(3), nullptr);  // the latest kept,
  tiles.WaitIdle();
  // Asking for a dropped tile queues it again, so the test waits once more before resetting.
  EXPECT_EQ(tiles.Tile(7), nullptr);  // the least recently drawn dropped
  tiles.WaitIdle();
  // Without a source no tile is kept, and a later request gets null.
  tiles.Reset(nullptr, parameters, PitchParameters{});
  EXPECT_EQ(tiles.KeptTiles(), 0u);
  EXPECT_EQ(tiles.Tile(1), nullptr);
}

}  // namespace
}  // namespace tarvelo
