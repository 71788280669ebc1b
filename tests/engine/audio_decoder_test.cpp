// Sounds that go through the decoder, checked against ffmpeg's own decoding of the same files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <random>

#include "document/audio_decoder.h"
#include "document/document.h"
#include "document/open_sound_file.h"
#include "document/wave_reader.h"
#include "document/wave_writer.h"
#include "support/test_state.h"
#include "support/wav_builder.h"

namespace tarvelo {
namespace {

// What `ffmpeg -map 0:a:0 -f s16le` gives for the first audio stream: all its channels.
std::vector<std::int16_t> FfmpegSamples(const test::TempDir& dir, const std::string& path) {
  const std::string raw = dir.file("reference.raw");
  int code = 0;
  test::RunCommand("ffmpeg -v error -y -i '" + path + "' -map 0:a:0 -f s16le -acodec pcm_s16le '" + raw + "'", &code);
  // An expectation, because gtest's ASSERT macros return without a value and can't be used in a
  // function that returns one.
  EXPECT_EQ(code, 0) << path;
  const auto bytes = test::ReadBytes(raw);
  // Two bytes per sample; an odd last byte would be dropped. The copy relies on a little-endian
  // machine, as the raw file is s16le.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

int FfprobeChannels(const std::string& path) {
  // csv=p=0 leaves the bare number without a section name. When ffprobe prints nothing, std::stoi
  // throws and the test fails.
  return std::stoi(test::RunCommand("ffprobe -v error -select_streams a:0 -show_entries stream=channels -of csv=p=0 '" +
                                    path + "'"));
}

class Decoder : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test's body from running.
    if (!test::HaveProgram("ffmpeg") || !test::HaveProgram("ffprobe")) GTEST_SKIP() << "ffmpeg is not installed";
    // The working file lies in the test's own folder. The decoder's temporary, ~ZARP001.DEC, is
    // looked for beside it in the tests below.
    s.state.workFile.path = dir.file("~ZARP001.TMP");
  }
  // A file made by ffmpeg from its own test sources; false when this ffmpeg lacks the encoder.
  bool Make(const std::string& name, const std::string& inputs, const std::string& options) {
    int code = 0;
    test::RunCommand("ffmpeg -v error -y " + inputs + " " + options + " '" + dir.file(name) + "'", &code);
    return code == 0;
  }
  // Declared before the session, so it is destroyed after it: the folder outlives the state whose
  // working file it holds.
  test::TempDir dir;
  test::TestSession s;
};

// Two tones of 2.1 s, one per channel, at the given rate; 6 channels repeat them.
std::string Tones(int rate, int channels) {
  const std::string r = std::to_string(rate);
  std::string in = "-f lavfi -i sine=f=440:d=2.1:r=" + r;
  if (channels == 1) return in;
  // The quote opened before amerge is closed in either branch. The different tones, 440 and 660
  // Hz, make swapped channels show up as mismatches.
  return in + " -f lavfi -i sine=f=660:d=2.1:r=" + r + " -filter_complex 'amerge=inputs=2" +
         (channels > 2 ? ",pan=6c|c0=c0|c1=c1|c2=0.5*c0|c3=0.5*c1|c4=c0|c5=c1'" : "'");
}

TEST_F(Decoder, EveryFormatOpensWithFfmpegsSamplesOfItsFirstTwoChannels) {
  const struct {
    const char* name;
    std::string inputs;
    const char* options;
    const char* source;
    int rate, channels;
  } cases[] = {
      {"voz.m4a", Tones(44100, 2), "-c:a aac -b:a 128k", "m4a/aac", 44100, 2},
      {"tono.mp3", Tones(44100, 1), "-c:a libmp3lame -b:a 128k", "mp3/mp3", 44100, 1},
      {"tono.ogg", Tones(22050, 2), "-c:a libvorbis", "ogg/vorbis", 22050, 2},
      {"tono.opus", Tones(48000, 2), "-c:a libopus", "ogg/opus", 48000, 2},
      {"seis.flac", Tones(96000, 6), "-c:a flac -sample_fmt s32", "flac/flac", 96000, 6},
      {"tono.aiff", Tones(11025, 2), "", "aiff/pcm_s16be", 11025, 2},
      {"adpcm.wav", Tones(22050, 1), "-c:a adpcm_ms", "wav/adpcm_ms", 22050, 1},
      {"ima.wav", Tones(44100, 2), "-c:a adpcm_ima_wav", "wav/adpcm_ima_wav", 44100, 2},
      {"ulaw.wav", Tones(8000, 1), "-c:a pcm_mulaw", "wav/pcm_mulaw", 8000, 1},
      {"alaw.wav", Tones(8000, 2), "-c:a pcm_alaw", "wav/pcm_alaw", 8000, 2},
      {"s64.wav", Tones(44100, 1), "-c:a pcm_s64le", "wav/pcm_s64le", 44100, 1},
      {"video.mp4", "-f lavfi -i testsrc=d=2.1:s=64x48:r=10 " + Tones(32000, 2), "-c:v mpeg4 -c:a aac", "mp4/aac",
       32000, 2},
  };
  for (const auto& c : cases) {
    // A format that ffmpeg can't make counts as a failure, but the loop goes on so that the other
    // formats are still checked.
    if (!Make(c.name, c.inputs, c.options)) {
      ADD_FAILURE() << c.name << ": ffmpeg could not make it";
      continue;
    }
    const std::string original = dir.file(c.name);
    // Taken before opening, to prove afterwards that the original was not written to.
    const auto before = test::ReadBytes(original);
    ResetDocument(s.state);
    ASSERT_TRUE(OpenSoundFile(s.state, original)) << c.name;
    const SoundDocument& d = s.state.document;
    ASSERT_TRUE(d.isOpen) << c.name << ": " << (s.host.boxes.empty() ? "" : s.host.boxes.back().text);
    EXPECT_EQ(d.documentName, original) << c.name;
    // The decoded sound exists only in the working file, so it counts as not saved from the start.
    EXPECT_TRUE(d.modified) << c.name;
    EXPECT_EQ(d.decodedSource, c.source) << c.name;
    EXPECT_EQ(d.sampleRate, c.rate) << c.name;
    EXPECT_EQ(d.bitsPerSample, 16) << c.name;
    // Of six channels only the first two are kept; a mono sound stays mono.
    EXPECT_EQ(d.channels, std::min(c.channels, 2)) << c.name;
    EXPECT_EQ(s.host.statusLine1, MessageText(s.state, kMessageDecoded)) << c.name;
    EXPECT_EQ(s.host.statusLine2.rfind("Original: " + std::string(c.source) + ", ", 0), 0u) << s.host.statusLine2;
    EXPECT_NE(s.host.statusLine2.find(c.channels > 2 ? "Copia: 16 bits, canales 1 y 2" : "Copia: 16 bits"),
              std::string::npos)
        << s.host.statusLine2;
    EXPECT_EQ(test::ReadBytes(original), before) << c.name << ": the original is only read";

    const auto reference = FfmpegSamples(dir, original);
    const int all = FfprobeChannels(original);
    ASSERT_EQ(all, c.channels) << c.name;
    // ffmpeg's reference interleaves all the channels, so its length is divided by their full
    // number, not by the two kept.
    ASSERT_EQ(std::int64_t(d.sampleCount), std::int64_t(reference.size()) / all) << c.name;
    const auto copy = test::ReadBytes(s.state.workFile.path);
    ASSERT_EQ(copy.size(), std::size_t(kWrittenDataOffset) + std::size_t(d.sampleCount) * std::size_t(d.blockAlign));
    // The 67 bytes from 32 to 98 of the header must hold exactly the text that marks a decoded
    // copy.
    EXPECT_EQ(std::string(copy.begin() + 32, copy.begin() + 99), std::string(kDecodedIcopText)) << c.name;
    const int kept = std::min(all, 2);
    std::size_t mismatches = 0;
    for (std::size_t f = 0; f < std::size_t(d.sampleCount); ++f)
      for (int ch = 0; ch < kept; ++ch) {
        // The copy steps by the kept channels and the reference by all of them. For six channels,
        // channel 1 of frame 10 is sample 10 * 2 + 1 = 21 in the copy and 10 * 6 + 1 = 61 in the
        // reference.
        const auto at = kWrittenDataOffset + (f * std::size_t(kept) + std::size_t(ch)) * 2;
        // Samples must match exactly. Mismatches are counted rather than expected one by one, as a
        // wrong decoding could otherwise print hundreds of thousands of failures.
        mismatches += std::int16_t(test::Get16(copy, at)) != reference[f * std::size_t(all) + std::size_t(ch)];
      }
    EXPECT_EQ(mismatches, 0u) << c.name;
  }
}

// The decoded copy replaces the working file by a rename: the instance's lock must go with
// it, or another instance would take the shown sound for one left behind.
TEST_F(Decoder, TheDecodedWorkingFileStaysLockedAndPrivate) {
  ASSERT_TRUE(Make("voz.m4a", Tones(44100, 1), "-c:a aac"));
  // O_EXCL makes sure that the file is created here, with the mode 0600 that the decoded copy must
  // still have after it takes this one's place.
  const int held = ::open(s.state.workFile.path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  // The state now holds the locked descriptor, as in a running instance, so the decoder can move
  // the lock to the new file.
  s.state.workFile.lockFd = held;
  ASSERT_TRUE(OpenSoundFile(s.state, dir.file("voz.m4a")));
  ASSERT_TRUE(s.state.document.isOpen);
  // A flock belongs to the open file description, so a second open conflicts with the first even
  // inside one process and can stand in for another instance.
  const int other = ::open(s.state.workFile.path.c_str(), O_RDONLY);
  ASSERT_GE(other, 0);
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "the shown sound's file is held";
  struct stat info {};
  ASSERT_EQ(::fstat(other, &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ::close(other);
}

TEST_F(Decoder, CommandLineToolPrintsTheSourceAndDecodesToAWavFile) {
  ASSERT_TRUE(Make("voz.m4a", Tones(44100, 2), "-c:a aac"));
  const std::string cli = TARVELO_CLI_PATH;
  const std::string info = test::RunCommand(cli + " info '" + dir.file("voz.m4a") + "'");
  // The newlines on both sides make this match a whole line, not a part of a longer one.
  EXPECT_NE(info.find("\nsource=m4a/aac\n"), std::string::npos) << info;
  EXPECT_NE(info.find("\nconverted=Original: m4a/aac, 2 canales, 44100 Hz, "), std::string::npos) << info;
  int code = 0;
  const std::string out = dir.file("voz.wav");
  const std::string decoded = test::RunCommand(cli + " decode '" + dir.file("voz.m4a") + "' -o '" + out + "'", &code);
  EXPECT_EQ(code, 0) << decoded;
  EXPECT_NE(decoded.find("source=m4a/aac\n"), std::string::npos) << decoded;
  // The output was decoded already, so reading it back needs no conversion and prints no such
  // line.
  EXPECT_EQ(test::RunCommand(cli + " info '" + out + "'").find("converted="), std::string::npos)
      << "the output is a WAV file the reader shows as it lies";
  // A link in the output's place is never written through; a refused input leaves nothing.
  const std::string link = dir.file("link.wav");
  const std::string target = dir.file("target");
  test::WriteBytes(target, {'k', 'e', 'e', 'p'});
  test::RunCommand("ln -s '" + target + "' '" + link + "'");
  test::RunCommand(cli + " decode '" + dir.file("voz.m4a") + "' -o '" + link + "'", &code);
  EXPECT_NE(code, 0);
  EXPECT_EQ(test::ReadBytes(target), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
  // 5000 equal bytes are no sound despite the .mp3 name, so the refusal depends on the content.
  test::WriteBytes(dir.file("ruido.mp3"), std::vector<std::uint8_t>(5000, 0x55));
  const std::string refused =
      test::RunCommand(cli + " decode '" + dir.file("ruido.mp3") + "' -o '" + dir.file("r.wav") + "'", &code);
  EXPECT_EQ(code, 1);
  // Only the start of the number is compared, so any result beginning with 213 passes.
  EXPECT_NE(refused.find("result=213"), std::string::npos) << refused;
  EXPECT_FALSE(std::filesystem::exists(dir.file("r.wav")));
  // A refused decoding leaves an existing output as it was.
  test::WriteBytes(dir.file("r.wav"), {'o', 'l', 'd'});
  test::RunCommand(cli + " decode '" + dir.file("ruido.mp3") + "' -o '" + dir.file("r.wav") + "'", &code);
  EXPECT_EQ(code, 1);
  // The output may only be replaced once the decoding has succeeded; a file truncated at the start
  // would be lost here.
  EXPECT_EQ(test::ReadBytes(dir.file("r.wav")), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
}

TEST_F(Decoder, BadInputIsRefusedNamingTheFileAndKeepsTheCurrentSound) {
  ASSERT_TRUE(Make("bueno.m4a", Tones(44100, 2), "-c:a aac"));
  ASSERT_TRUE(Make("mudo.mp4", "-f lavfi -i testsrc=d=1:s=64x48:r=10", "-c:v mpeg4"));
  const auto good = test::ReadBytes(dir.file("bueno.m4a"));
  // ffmpeg by default writes an m4a's index after its data, so the first half alone lacks what is
  // needed to find the sound.
  test::WriteBytes(dir.file("cortado.m4a"), {good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)});
  // A fixed seed gives the same noise on each run.
  std::mt19937 random(22);
  std::vector<std::uint8_t> noise(20000);
  for (auto& b : noise) b = std::uint8_t(random());
  test::WriteBytes(dir.file("ruido.mp3"), noise);
  test::WriteBytes(dir.file("vacio.ogg"), {});
  // FLAC's own marker followed by text: the format may be recognised and then fail, or not be
  // recognised, so two messages are accepted.
  test::WriteBytes(dir.file("texto.flac"), {'f', 'L', 'a', 'C', 'h', 'o', 'l', 'a'});
  const struct {
    const char* name;
    std::vector<int> messages;  // any of these
  } cases[] = {
      {"mudo.mp4", {kMessageDecodeNoAudio}},
      {"cortado.m4a", {kMessageDecodeDamaged, kMessageDecodeUnknownFormat}},
      {"ruido.mp3", {kMessageDecodeUnknownFormat, kMessageDecodeDamaged}},
      {"vacio.ogg", {kMessageDecodeUnknownFormat}},
      {"texto.flac", {kMessageDecodeUnknownFormat, kMessageDecodeDamaged}},
  };
  // The sound shown before: a produced sound in the working file, not saved.
  test::WavBuilder w;
  // Four samples of 16 bits: 0, 100, 200 and 1 * 256 + 44 = 300. This is the count of 4 checked
  // after each refusal.
  w.Format(1, 11025, 16).Data({0, 0, 100, 0, 200, 0, 44, 1});
  test::WriteBytes(s.state.workFile.path, w.Bytes());
  for (const auto& c : cases) {
    ResetDocument(s.state);
    OpenSoundFile(s.state, s.state.workFile.path);
    // Reading the file doesn't leave the sound in the state wanted here, so it is marked as
    // unsaved by hand.
    s.state.document.modified = true;
    ASSERT_TRUE(s.state.document.isOpen);
    // Cleared after the setup, so the single box counted below comes from the refused file.
    s.host.boxes.clear();
    EXPECT_FALSE(OpenSoundFile(s.state, dir.file(c.name))) << c.name;
    ASSERT_EQ(s.host.boxes.size(), 1u) << c.name;
    const std::string& text = s.host.boxes[0].text;
    bool known = false;
    // Only the first 12 characters are compared, because the file's name is filled in further on
    // in the text.
    for (int m : c.messages) known = known || text.rfind(MessageText(s.state, m).substr(0, 12), 0) == 0;
    EXPECT_TRUE(known) << c.name << ": " << text;
    // The quotes directly around the name show that it appears without its folder.
    EXPECT_NE(text.find(std::string("'") + c.name + "'"), std::string::npos) << text;
    // A '%' left in the text would be a placeholder that was not filled in.
    EXPECT_EQ(text.find("%"), std::string::npos) << text;
    EXPECT_TRUE(s.state.document.isOpen) << c.name;
    EXPECT_TRUE(s.state.document.modified) << c.name;
    EXPECT_EQ(s.state.document.sampleCount, 4) << c.name;
    EXPECT_EQ(test::ReadBytes(s.state.workFile.path), w.Bytes()) << c.name << ": the working file is untouched";
    EXPECT_FALSE(std::filesystem::exists(dir.file("~ZARP001.DEC"))) << c.name;
  }
}

TEST_F(Decoder, EscapeAbandonsTheDecodingAndChangesNothing) {
  ASSERT_TRUE(Make("largo.flac", "-f lavfi -i sine=f=440:d=30:r=44100", "-c:a flac"));
  // The working file exists but is empty, so any decoded data reaching it before the interruption
  // would be seen.
  test::WriteBytes(s.state.workFile.path, {});
  // The test host reports the abort after this many polls. Thirty seconds of sound leave the
  // decoding unfinished by then.
  s.host.pollsBeforeAbort = 5;
  EXPECT_FALSE(OpenSoundFile(s.state, dir.file("largo.flac")));
  ASSERT_EQ(s.host.boxes.size(), 1u);
  EXPECT_EQ(s.host.boxes[0].text, "Decodificación del archivo 'largo.flac' interrumpida por el usuario.");
  EXPECT_FALSE(s.state.document.isOpen);
  EXPECT_TRUE(test::ReadBytes(s.state.workFile.path).empty());
  EXPECT_FALSE(std::filesystem::exists(dir.file("~ZARP001.DEC")));
  // The same through the reader, as the command-line tool calls it.
  s.host.pollsBeforeAbort = 5;
  ResetDocument(s.state);
  // The reader returns the message's number to its caller.
  EXPECT_EQ(ReadWaveFile(s.state, dir.file("largo.flac")), kMessageDecodeInterrupted);
  EXPECT_FALSE(s.state.document.isOpen);
}

TEST_F(Decoder, TheProgressLineCountsUpInStepsOfFive) {
  ASSERT_TRUE(Make("largo.mp3", "-f lavfi -i sine=f=440:d=20:r=44100", "-c:a libmp3lame"));
  ASSERT_TRUE(OpenSoundFile(s.state, dir.file("largo.mp3")));
  std::vector<std::string> progress;
  // The history holds other status lines too, so only those starting with the progress text are
  // kept, in the order shown.
  for (const auto& line : s.host.statusHistory)
    if (line.rfind(MessageText(s.state, kMessageDecodeProgress), 0) == 0) progress.push_back(line);
  // From 0 to 100 in steps of 5 there are 21 lines, so a step repeated or skipped changes the
  // count.
  ASSERT_EQ(progress.size(), 21u);
  EXPECT_EQ(progress.front(), "Decodificando el archivo 0 %");
  EXPECT_EQ(progress.back(), "Decodificando el archivo 100 %");
}

}  // namespace
}  // namespace tarvelo
