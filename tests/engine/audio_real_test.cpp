// Playback and recording for real, on the private sound server of tools/test (a null sink
// whose monitor is remapped as the default input): what plays is captured from the
// monitor with parec, and what is recorded comes from paplay. Skipped without that server
// or without the CLI's audio subcommands (the sanitizer build has no Qt).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "document/format_code.h"
#include "document/wave_writer.h"
#include "support/test_state.h"

namespace tarvelo::test {
namespace {

const std::string kCli = TARVELO_CLI_PATH;

bool PrivateServerRuns() {
  for (const char* program : {"pactl", "parec", "paplay", "sox", "ffmpeg"})
    if (!HaveProgram(program)) return false;
  int code = 0;
  const std::string info = RunCommand("LC_ALL=C LANGUAGE=C pactl info 2>/dev/null", &code);  // its own words, whatever the tests speak
  return code == 0 && info.find("Default Sink: tarvelo_null") != std::string::npos;
}

bool CliPlays() { return RunCommand(kCli + " --help 2>&1").find("\n  play ") != std::string::npos; }

std::vector<std::int16_t> Samples16(const std::vector<std::uint8_t>& bytes, std::size_t from, int channels, int channel) {
  std::vector<std::int16_t> out;
  for (std::size_t i = from + std::size_t(channel) * 2; i + 1 < bytes.size(); i += std::size_t(channels) * 2)
    out.push_back(std::int16_t(bytes[i] | bytes[i + 1] << 8));
  return out;
}

struct Sound {
  std::size_t first = 0, last = 0;  // first and last sample louder than the threshold
  double frequency = 0;
  bool found = false;
};

// Where the tone is, and its frequency from the rising zero crossings between.
Sound Measure(const std::vector<std::int16_t>& s, int rate, int threshold) {
  Sound r;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (std::abs(int(s[i])) > threshold) {
      if (!r.found) r.first = i;
      r.last = i;
      r.found = true;
    }
  if (!r.found) return r;
  double firstCrossing = -1, lastCrossing = -1;
  int crossings = 0;
  for (std::size_t i = r.first + 1; i <= r.last; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) {
      const double at = double(i - 1) + double(-s[i - 1]) / double(s[i] - s[i - 1]);
      if (firstCrossing < 0) firstCrossing = at;
      lastCrossing = at;
      ++crossings;
    }
  if (crossings > 1) r.frequency = (crossings - 1) / ((lastCrossing - firstCrossing) / rate);
  return r;
}

// The best normalised correlation of a stretch of the file with the capture near lag.
double BestCorrelation(const std::vector<std::int16_t>& file, std::size_t fileStart,
                       const std::vector<std::int16_t>& capture, std::size_t captureStart, std::size_t n) {
  double best = -1;
  for (int shift = -64; shift <= 64; ++shift) {
    const std::int64_t c0 = std::int64_t(captureStart) + shift;
    if (c0 < 0 || std::size_t(c0) + n > capture.size() || fileStart + n > file.size()) continue;
    double xy = 0, xx = 0, yy = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double x = file[fileStart + i], y = capture[std::size_t(c0) + i];
      xy += x * y;
      xx += x * x;
      yy += y * y;
    }
    if (xx > 0 && yy > 0) best = std::max(best, xy / std::sqrt(xx * yy));
  }
  return best;
}

TEST(RealSoundServer, PlaysWhatTheFileHoldsAndRecordsWhatTheInputHears) {
  if (!PrivateServerRuns()) GTEST_SKIP() << "no private sound server (tools/test starts one)";
  if (!CliPlays()) GTEST_SKIP() << "this build of the CLI has no audio subcommands";
  TempDir dir;

  // Playback: the captured monitor holds the file's tone, whole.
  struct PlayCase {
    const char* name;
    int channels, bits, rate;
    double hz;
  };
  const PlayCase plays[] = {{"mono 8-bit 11025", 1, 8, 11025, 440}, {"stereo 16-bit 44100", 2, 16, 44100, 1000}};
  for (const PlayCase& p : plays) {
    SCOPED_TRACE(p.name);
    const std::string tone = dir.file("tono.wav"), capture = dir.file("captura.raw");
    RunCommand("sox -n -r " + std::to_string(p.rate) + " -b " + std::to_string(p.bits) + " -c " +
               std::to_string(p.channels) + " " + tone + " synth 1 sine " + std::to_string(int(p.hz)) + " vol 0.5");
    // The capture runs at the sink's own rate, 16-bit: a 16-bit 44100 Hz file comes back
    // sample for sample.
    int code = 0;
    const std::string out = RunCommand(
        std::string("parec -d @DEFAULT_MONITOR@ --format=s16le --rate=44100") +
            " --channels=" + std::to_string(p.channels) + " " + capture + " & P=$!; sleep 0.3; " + kCli +
            " play " + tone + "; status=$?; sleep 0.3; kill $P; wait $P 2>/dev/null; exit $status",
        &code);
    ASSERT_EQ(code, 0) << out;
    const int align = p.channels * p.bits / 8;
    EXPECT_NE(out.find("result=0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("pieces=6\n"), std::string::npos) << out;
    EXPECT_NE(out.find("bytesPlayed=" + std::to_string((p.rate - 1) * align) + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("underruns=0\n"), std::string::npos) << out;
    const auto captured = Samples16(ReadBytes(capture), 0, p.channels, 0);
    const Sound heard = Measure(captured, 44100, 1000);
    ASSERT_TRUE(heard.found) << "silence at the monitor";
    EXPECT_NEAR(heard.frequency, p.hz, p.hz * 0.005);
    const double seconds = double(heard.last - heard.first + 1) / 44100;
    EXPECT_NEAR(seconds, 1.0, 2048.0 / 11025.0) << "the range, within one buffer";
    if (p.bits == 16) {
      const auto file = Samples16(ReadBytes(tone), 44, p.channels, 0);
      const Sound written = Measure(file, p.rate, 1000);
      EXPECT_GT(BestCorrelation(file, written.first + 1000, captured, heard.first + 1000, 20000), 0.999);
    }
  }

  // A file of today's recorders plays through its 16-bit copy, at its own rate: the CLI
  // needs a working file for that copy as the window has one. Compressed sounds play through
  // their decoded copy the same way (their length is the codec's, so only what is heard counts).
  const struct {
    const char* name;
    std::string make;
    bool exactLength;
  } copies[] = {
      {"tono24.wav", "sox -n -r 48000 -b 24 -c 2 FILE synth 1 sine 1000 vol 0.5", true},
      {"tonofloat.wav", "sox -n -r 48000 -e float -b 32 -c 2 FILE synth 1 sine 1000 vol 0.5", true},
      {"tono.mp3", "ffmpeg -v error -y -f lavfi -i sine=f=1000:d=1:r=48000 -ac 2 -c:a libmp3lame -b:a 192k FILE", false},
      {"tono.m4a", "ffmpeg -v error -y -f lavfi -i sine=f=1000:d=1:r=48000 -ac 2 -c:a aac -b:a 192k FILE", false},
  };
  for (const auto& c : copies) {
    SCOPED_TRACE(c.name);
    const std::string tone = dir.file(c.name), capture = dir.file("captura48.raw");
    std::string make = c.make;
    make.replace(make.find("FILE"), 4, tone);
    int code = 0;
    RunCommand(make, &code);
    ASSERT_EQ(code, 0) << make;
    const std::string out = RunCommand("parec -d @DEFAULT_MONITOR@ --format=s16le --rate=48000 --channels=2 " +
                                           capture + " & P=$!; sleep 0.3; " + kCli + " play " + tone +
                                           "; status=$?; sleep 0.3; kill $P; wait $P 2>/dev/null; exit $status",
                                       &code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("result=0\n"), std::string::npos) << out;
    if (c.exactLength)
      EXPECT_NE(out.find("bytesPlayed=" + std::to_string((48000 - 1) * 4) + "\n"), std::string::npos) << out;
    const Sound heard = Measure(Samples16(ReadBytes(capture), 0, 2, 0), 48000, 1000);
    ASSERT_TRUE(heard.found) << "silence at the monitor";
    EXPECT_NEAR(heard.frequency, 1000, 1000 * 0.005);
    EXPECT_NEAR(double(heard.last - heard.first + 1) / 48000, 1.0, 2048.0 / 11025.0);
  }

  // The other two ranges, as the CLI names them.
  {
    const std::string tone = dir.file("tono8.wav");
    RunCommand("sox -n -r 11025 -b 8 -c 1 " + tone + " synth 1 sine 440 vol 0.5");
    struct RangeCase {
      std::string options, pieces, bytes;
    };
    for (const RangeCase& r : {RangeCase{"--mode summary --summary 1000,6512", "3", "5512"},
                               RangeCase{"--mode view --view 5000", "3", "6025"}}) {
      SCOPED_TRACE(r.options);
      int code = 0;
      const std::string out = RunCommand(kCli + " play " + tone + " " + r.options, &code);
      EXPECT_EQ(code, 0) << out;
      EXPECT_NE(out.find("pieces=" + r.pieces + "\nbytesPlayed=" + r.bytes + "\n"), std::string::npos) << out;
    }
  }

  // Stop: an interrupted playback falls silent at once.
  {
    SCOPED_TRACE("stop");
    const std::string tone = dir.file("largo.wav"), capture = dir.file("parada.raw");
    RunCommand("sox -n -r 22050 -b 16 -c 1 " + tone + " synth 5 sine 500 vol 0.5");
    int code = 0;
    const std::string out = RunCommand("parec -d @DEFAULT_MONITOR@ --format=s16le --rate=22050 --channels=1 " +
                                           capture + " & P=$!; sleep 0.3; " + kCli + " play " + tone +
                                           " & C=$!; sleep 1; kill -INT $C; wait $C; status=$?; sleep 0.3; kill $P;"
                                           " wait $P 2>/dev/null; exit $status",
                                       &code);
    EXPECT_EQ(code, 0) << out;
    const Sound heard = Measure(Samples16(ReadBytes(capture), 0, 1, 0), 22050, 1000);
    ASSERT_TRUE(heard.found);
    const double seconds = double(heard.last - heard.first + 1) / 22050;
    EXPECT_GT(seconds, 0.5);
    EXPECT_LT(seconds, 1.5) << "the sound broke off at the stop";
  }

  // Recording: what paplay plays into the sink arrives through the default input.
  for (FormatCode code : {0, 7, 11}) {
    SCOPED_TRACE(code);
    const AudioFormat f = DecodeFormatCode(code);
    const std::string tone = dir.file("fuente.wav"), recorded = dir.file("grabado.wav");
    RunCommand("sox -n -r 44100 -b 16 -c 2 " + tone + " synth 2 sine 660 vol 0.5");
    int status = 0;
    const std::string out = RunCommand("paplay " + tone + " & P=$!; sleep 0.3; " + kCli + " record --format " +
                                           std::to_string(code) + " --ms 800 -o " + recorded +
                                           "; status=$?; wait $P; exit $status",
                                       &status);
    ASSERT_EQ(status, 0) << out;
    const auto file = ReadBytes(recorded);
    ASSERT_GT(file.size(), std::size_t(kWrittenDataOffset));
    EXPECT_EQ(std::string(file.begin() + 32, file.begin() + 99), std::string(kRecordingIcopText));
    WaveFormatRecord expected;
    FillWaveFormat(code, expected);
    const auto fmt = expected.Bytes();
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 108, file.begin() + 126), std::vector<std::uint8_t>(fmt.begin(), fmt.end()));
    const std::uint32_t dataSize = Get32(file, 130);
    EXPECT_EQ(file.size(), kWrittenDataOffset + dataSize + (dataSize & 1));
    const int align = f.channels * f.bitsPerSample / 8;
    const double seconds = double(dataSize / std::uint32_t(align)) / f.sampleRate;
    EXPECT_NEAR(seconds, 0.8, 2048.0 / 11025.0) << "the recording's length, within one buffer";
    std::vector<std::int16_t> channel1;
    if (f.bitsPerSample == 16) {
      channel1 = Samples16(file, kWrittenDataOffset, f.channels, 0);
    } else {
      for (std::size_t i = kWrittenDataOffset; i < kWrittenDataOffset + dataSize; i += std::size_t(f.channels))
        channel1.push_back(std::int16_t((int(file[i]) - 128) * 256));
    }
    const Sound heard = Measure(channel1, f.sampleRate, 1000);
    ASSERT_TRUE(heard.found) << "the recording is silent";
    EXPECT_NEAR(heard.frequency, 660, 660 * 0.005);
  }

  // A full disk ends the recording with 2006 and keeps what was written: the CLI hands it
  // over too instead of deleting it with its working file.
  {
    SCOPED_TRACE("full disk");
    const std::string tone = dir.file("fuente.wav"), recorded = dir.file("lleno.wav");
    RunCommand("sox -n -r 44100 -b 16 -c 2 " + tone + " synth 4 sine 660 vol 0.5");
    int status = 0;
    // A file-size limit of 128 or 256 KB (blocks of 512 or 1024 bytes, by shell) for 430 KB.
    const std::string out = RunCommand("paplay " + tone + " & P=$!; sleep 0.3; (ulimit -f 256; TMPDIR=" +
                                           dir.path().string() + " " + kCli + " record --format 11 --ms 2500 -o " +
                                           recorded + " 2>/dev/null); status=$?; wait $P; exit $status",
                                       &status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("result=2006\n"), std::string::npos) << out;
    const auto file = ReadBytes(recorded);
    ASSERT_GT(file.size(), std::size_t(kWrittenDataOffset)) << out;
    const std::uint32_t dataSize = Get32(file, 130);
    EXPECT_GT(dataSize, 0u);
    EXPECT_EQ(file.size(), kWrittenDataOffset + dataSize + (dataSize & 1));
    EXPECT_EQ(Get32(file, 4), file.size() - 8);
  }

  // SIGTERM ends a recording as Ctrl-C does: what arrived is handed over, whole.
  for (const char* signal : {"INT", "TERM"}) {
    SCOPED_TRACE(signal);
    const std::string tone = dir.file("fuente.wav"), recorded = dir.file("parado.wav");
    RunCommand("sox -n -r 44100 -b 16 -c 2 " + tone + " synth 4 sine 660 vol 0.5");
    int status = 0;
    const std::string out = RunCommand("paplay " + tone + " & P=$!; sleep 0.3; " + kCli +
                                           " record --format 11 --ms 20000 -o " + recorded + " & C=$!; sleep 1.5; kill -" +
                                           signal + " $C; wait $C; status=$?; wait $P; exit $status",
                                       &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.substr(0, 9), "result=0\n") << out;
    const auto file = ReadBytes(recorded);
    ASSERT_GT(file.size(), std::size_t(kWrittenDataOffset)) << out;
    const std::uint32_t dataSize = Get32(file, 130);
    EXPECT_EQ(file.size(), kWrittenDataOffset + dataSize);
    EXPECT_EQ(Get32(file, 4), file.size() - 8);
    const double seconds = dataSize / (44100.0 * 4);
    EXPECT_GT(seconds, 0.5);
    EXPECT_LT(seconds, 3.0) << "the recording ended at the signal";
  }
}

// The data chunk's bytes of a WAV file.
std::vector<std::uint8_t> DataBytes(const std::vector<std::uint8_t>& wav) {
  for (std::size_t at = 12; at + 8 <= wav.size();) {
    const std::uint32_t n = Get32(wav, at + 4);
    if (std::string(wav.begin() + std::ptrdiff_t(at), wav.begin() + std::ptrdiff_t(at) + 4) == "data")
      return {wav.begin() + std::ptrdiff_t(at) + 8, wav.begin() + std::ptrdiff_t(std::min<std::size_t>(wav.size(), at + 8 + n))};
    at += 8 + n + (n & 1);
  }
  return {};
}

// A loop heard through the sink's monitor, sample for sample (a 16-bit stereo 44100 Hz sound
// reaches it unchanged): after the server's start-up silence the range from its first frame,
// again and again with nothing missing or repeated at the joints, and after the stop only
// silence. A range shorter than one transfer buffer and one longer.
TEST(RealSoundServer, ALoopIsHeardAsTheRangeAgainAndAgain) {
  if (!PrivateServerRuns()) GTEST_SKIP() << "no private sound server (tools/test starts one)";
  if (!CliPlays()) GTEST_SKIP() << "this build of the CLI has no audio subcommands";
  TempDir dir;
  const std::string noise = dir.file("ruido.wav"), capture = dir.file("bucle.raw");
  RunCommand("sox -n -r 44100 -b 16 -c 2 " + noise + " synth 1 whitenoise vol 0.5");
  const std::vector<std::uint8_t> data = DataBytes(ReadBytes(noise));
  ASSERT_EQ(data.size(), 44100u * 4);
  for (const auto& [from, to] : {std::pair{1000, 4000}, std::pair{500, 20500}}) {
    SCOPED_TRACE(std::to_string(from) + ".." + std::to_string(to));
    int code = 0;
    const std::string out = RunCommand(
        "parec -d @DEFAULT_MONITOR@ --format=s16le --rate=44100 --channels=2 " + capture + " & P=$!; sleep 0.3; " +
            kCli + " play " + noise + " --mode loop --loop " + std::to_string(from) + "," + std::to_string(to) +
            " --ms 1500; status=$?; sleep 0.3; kill $P; wait $P 2>/dev/null; exit $status",
        &code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("underruns=0\n"), std::string::npos) << out;
    const std::vector<std::uint8_t> range(data.begin() + from * 4, data.begin() + to * 4);
    const std::vector<std::uint8_t> heard = ReadBytes(capture);
    const auto frame = [&](const std::vector<std::uint8_t>& v, std::size_t i) {
      return std::vector<std::uint8_t>(v.begin() + std::ptrdiff_t(i * 4), v.begin() + std::ptrdiff_t(i * 4 + 4));
    };
    const std::size_t frames = heard.size() / 4, n = range.size() / 4;
    std::size_t first = 0;
    while (first < frames && frame(heard, first) == std::vector<std::uint8_t>(4, 0)) ++first;
    ASSERT_LT(first, frames) << "silence at the monitor";
    std::size_t same = 0;
    while (first + same < frames && frame(heard, first + same) == frame(range, same % n)) ++same;
    EXPECT_GE(same, std::size_t(44100)) << "the range again and again for the second and more it played; "
                                        << same % n << " frames into round " << same / n + 1 << " it went wrong";
    std::size_t after = 0;
    for (std::size_t i = first + same; i < frames; ++i) after += frame(heard, i) != std::vector<std::uint8_t>(4, 0);
    EXPECT_EQ(after, 0u) << "sound after the first difference: a gap or a repeated piece, not the stop";
  }
}

TEST(NoSoundServer, PlayGives2013AndRecord2005AtOnce) {
  if (!CliPlays()) GTEST_SKIP() << "this build of the CLI has no audio subcommands";
  TempDir dir;
  const std::string tone = dir.file("tono.wav");
  RunCommand("sox -n -r 11025 -b 8 -c 1 " + tone + " synth 0.5 sine 440");
  // A server address where none listens, in a runtime directory of its own: nothing to
  // connect to and nothing started in its place.
  const std::string env = "env XDG_RUNTIME_DIR=" + dir.path().string() + " PULSE_RUNTIME_PATH=" + dir.file("pulse") +
                          " PULSE_SERVER=unix:" + dir.file("none") + " ";
  int code = 0;
  std::string out = RunCommand(env + kCli + " play " + tone + " 2>/dev/null", &code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(out.find("result=2013\n"), std::string::npos) << out;
  out = RunCommand(env + kCli + " record --format 0 --ms 5000 -o " + dir.file("grabado.wav") + " 2>/dev/null", &code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(out.find("result=2005\n"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(dir.file("grabado.wav")));
  out = RunCommand(env + kCli + " listen --ms 1000 2>/dev/null", &code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(out.find("result=2190\n"), std::string::npos) << out;
}

// Where `part` lies sample for sample inside `whole` (frames of `channels` 16-bit samples),
// or -1: a recording of a played file must be one unbroken stretch of it.
std::int64_t StretchAt(const std::vector<std::int16_t>& whole, const std::vector<std::int16_t>& part) {
  if (part.size() < 64) return -1;
  for (std::size_t k = 0; k + part.size() <= whole.size(); ++k)
    if (std::equal(part.begin(), part.begin() + 64, whole.begin() + std::ptrdiff_t(k)))
      return std::equal(part.begin(), part.end(), whole.begin() + std::ptrdiff_t(k)) ? std::int64_t(k) : -1;
  return -1;
}

std::vector<std::int16_t> AllSamples16(const std::vector<std::uint8_t>& bytes, std::size_t from) {
  std::vector<std::int16_t> out;
  for (std::size_t i = from; i + 1 < bytes.size(); i += 2) out.push_back(std::int16_t(bytes[i] | bytes[i + 1] << 8));
  return out;
}

TEST(RealSoundServer, ListeningShowsTheToneAndLeavesTheRecordingWhole) {
  if (!PrivateServerRuns()) GTEST_SKIP() << "no private sound server (tools/test starts one)";
  if (!CliPlays()) GTEST_SKIP() << "this build of the CLI has no audio subcommands";
  TempDir dir;
  const std::string tone = dir.file("la.wav");
  RunCommand("sox -n -r 44100 -b 16 -c 2 " + tone + " synth 3 sine 440 vol 0.5");

  // listen: a line every 100 ms with the tone's level, frequency and note.
  int code = 0;
  std::string out = RunCommand("paplay " + tone + " & P=$!; sleep 0.4; " + kCli +
                                   " listen --format 11 --ms 600; status=$?; wait $P; exit $status",
                               &code);
  ASSERT_EQ(code, 0) << out;
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1)
    if (out.compare(at, 5, "time=") == 0) lines.push_back(out.substr(at, end - at));
  ASSERT_EQ(lines.size(), 6u) << out;
  EXPECT_EQ(lines[0].substr(0, 11), "time=0.100 ");
  const std::string& last = lines.back();
  double peak1 = 0, peak2 = 0, rms1 = 0, rms2 = 0, hz = 0;
  char note[16] = {};
  ASSERT_EQ(std::sscanf(last.c_str(), "time=%*f peak=%lf,%lf rms=%lf,%lf frequency=%lf note=%15s", &peak1, &peak2, &rms1,
                        &rms2, &hz, note),
            6)
      << last;
  EXPECT_NEAR(peak1, -6.0, 0.3);
  EXPECT_NEAR(rms1, -9.0, 0.3);
  EXPECT_NEAR(hz, 440, 0.5);
  EXPECT_STREQ(note, "La3");
  EXPECT_NE(out.find("result=0\n"), std::string::npos);

  // A recording made while the input is heard is, like one made without, an unbroken
  // stretch of the file played, sample for sample: no block lost, none changed.
  const std::vector<std::int16_t> source = AllSamples16(ReadBytes(tone), 44);
  for (const char* listen : {"", " --listen"}) {
    SCOPED_TRACE(listen);
    const std::string recorded = dir.file("grabado.wav");
    out = RunCommand("paplay " + tone + " & P=$!; sleep 0.4; " + kCli + " record --format 11 --ms 1000 -o " +
                         recorded + listen + "; status=$?; wait $P; exit $status",
                     &code);
    ASSERT_EQ(code, 0) << out;
    const std::vector<std::int16_t> samples = AllSamples16(ReadBytes(recorded), kWrittenDataOffset);
    EXPECT_GT(samples.size(), 2u * 40000);
    EXPECT_GE(StretchAt(source, samples), 0) << "the recording is not one stretch of the tone";
  }
}

}  // namespace
}  // namespace tarvelo::test
