#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "document/buffered_sample_writer.h"
#include "document/number_text.h"
#include "document/wave_writer.h"
#include "score/song_writer.h"
#include "support/tools/song_sample_generator.h"
#include "support/test_state.h"

namespace tarvelo {
namespace {

using test::Get16;
using test::Get32;

constexpr std::size_t kData = 134;

struct Song {
  SongRun run;
  std::vector<std::uint8_t> file;
  std::vector<std::uint8_t> data;  // the data chunk's bytes
  std::vector<PlainHost::Box> boxes;
  bool opened = false;
  std::int32_t sampleCount = 0;
  std::int64_t polls = 0;
};

Song WriteScore(const std::string& text, FormatCode code, long long pollsBeforeAbort = -1) {
  test::TempDir dir;
  test::TestSession s;
  s.state.workFile.path = dir.file("~ZARP001.TMP");
  s.host.pollsBeforeAbort = pollsBeforeAbort;
  Song song;
  song.run = SynthesizeSong(s.state, code, text);
  song.file = test::ReadBytes(s.state.workFile.path);
  if (song.file.size() >= kData) {
    const std::uint32_t size = Get32(song.file, kData - 4);
    song.data.assign(song.file.begin() + kData, song.file.begin() + kData + std::min<std::size_t>(size, song.file.size() - kData));
  }
  song.boxes = s.host.boxes;
  song.opened = s.state.document.isOpen;
  song.sampleCount = s.state.document.sampleCount;
  song.polls = s.host.pollCount;
  return song;
}

std::vector<std::int16_t> Samples16(const std::vector<std::uint8_t>& data) {
  std::vector<std::int16_t> out(data.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::int16_t(Get16(data, 2 * i));
  return out;
}

int RisingZeroCrossings(const std::vector<std::int16_t>& v) {
  int count = 0;
  for (std::size_t i = 1; i < v.size(); ++i) count += v[i - 1] < 0 && v[i] >= 0;
  return count;
}

TEST(SongWriter, OneNoteIsASineOfItsPitchAndPeak) {
  const Song song = WriteScore("1\n10000\n120\nla3,negra\n", 10);  // 44100 Hz, 16 bits, mono
  ASSERT_EQ(song.run.write.result, 0);
  EXPECT_TRUE(song.opened);
  EXPECT_EQ(song.sampleCount, 22050);
  const auto v = Samples16(song.data);
  ASSERT_EQ(v.size(), 22050u);
  EXPECT_EQ(v[0], 0);
  EXPECT_GT(v[1], 0);
  int peak = 0;
  for (auto x : v) peak = std::max(peak, std::abs(int(x)));
  EXPECT_GE(peak, 9999);
  EXPECT_LE(peak, 10000);
  EXPECT_EQ(RisingZeroCrossings(v), 219);  // 220 periods in half a second, the first starts at 0
}

TEST(SongWriter, ATieOfEqualPitchesContinuesThePhaseAndDecay) {
  // A tied pair of quarter notes is the half note itself; without the tie the second
  // quarter starts again from phase 0 (and full amplitude).
  for (const char* waveform : {"1", "2"}) {
    const std::string head = std::string(waveform) + "\n12000\n60\n";
    const Song tied = WriteScore(head + "la3,negra/ll\nla3,negra\n", 10);
    const Song whole = WriteScore(head + "la3,blanca\n", 10);
    const Song apart = WriteScore(head + "la3,negra\nla3,negra\n", 10);
    const Song quarter = WriteScore(head + "la3,negra\n", 10);
    ASSERT_EQ(tied.data.size(), 2u * 88200) << waveform;
    EXPECT_EQ(tied.data, whole.data) << waveform;
    std::vector<std::uint8_t> twice = quarter.data;
    twice.insert(twice.end(), quarter.data.begin(), quarter.data.end());
    EXPECT_EQ(apart.data, twice) << waveform;
    EXPECT_NE(apart.data, tied.data) << waveform;
  }
  // A tie to a different pitch restarts it.
  const Song otherPitch = WriteScore("1\n12000\n60\nla3,negra/ll\nsi3,negra\n", 10);
  EXPECT_EQ(Samples16(otherPitch.data)[44100], 0);
}

TEST(SongWriter, DecayHalvesTheAmplitudeEvery4000Samples) {
  const auto v = Samples16(WriteScore("2\n16000\n60\nla3,negra\n", 10).data);
  auto peakAround = [&](std::size_t from) {
    int peak = 0;
    for (std::size_t i = from; i < from + 200; ++i) peak = std::max(peak, std::abs(int(v[i])));
    return peak;
  };
  EXPECT_NEAR(peakAround(0), 16000, 100);
  EXPECT_NEAR(double(peakAround(4000)) / peakAround(0), 0.5, 0.002);
  EXPECT_NEAR(double(peakAround(8000)) / peakAround(0), 0.25, 0.002);
}

TEST(SongWriter, EightBitsWrapAndStereoRepeatsTheValue) {
  // 200 is beyond the 8-bit range: each byte is (round(v) + 128) mod 256 of the 16-bit value.
  const std::string score = "1\n200\n240\nre4,corchea\nsol2,negra.\n";
  const auto v16 = Samples16(WriteScore(score, 2).data);   // 11025 Hz, 16 bits, mono
  const auto v8 = WriteScore(score, 0).data;               // 11025 Hz, 8 bits, mono
  const auto stereo = Samples16(WriteScore(score, 3).data);  // 11025 Hz, 16 bits, stereo
  ASSERT_EQ(v8.size(), v16.size());
  ASSERT_EQ(stereo.size(), 2 * v16.size());
  int beyond = 0;
  for (std::size_t i = 0; i < v16.size(); ++i) {
    EXPECT_EQ(v8[i], std::uint8_t(v16[i] + 128)) << i;
    EXPECT_EQ(stereo[2 * i], v16[i]) << i;
    EXPECT_EQ(stereo[2 * i + 1], v16[i]) << i;
    beyond += v16[i] > 127 || v16[i] < -128;
  }
  EXPECT_GT(beyond, 100);
}

TEST(SongWriter, FastValuesEqualThePlainFormula) {
  ParsedScore score;
  score.waveform = 1;
  score.amplitude = 32767;
  for (const char* text : {"do", "la#5", "si9", "re0", "sol#2", "fa", "fa", "mi7"}) {
    ScoreNote note;
    note.frequency = *NoteFrequency(text);
    note.durationSamples = 3000.5f + float(score.notes.size()) * 777;
    note.tiedToNext = score.notes.size() % 2 == 1;
    score.notes.push_back(note);
  }
  for (std::int32_t waveform : {1, 2}) {
    score.waveform = waveform;
    SongSampleGenerator generator(score, 22050);
    std::vector<std::int64_t> fast(std::size_t(SongSampleCount(score)) + 10);
    ASSERT_EQ(generator.Next(fast.data(), fast.size()), fast.size() - 10);
    std::size_t at = 0;
    std::int64_t n = 0;
    for (std::size_t i = 0; i < score.notes.size(); ++i) {
      const auto& note = score.notes[i];
      if (!(i > 0 && score.notes[i - 1].tiedToNext && score.notes[i - 1].frequency == note.frequency)) n = 0;
      const float omega = NoteOmega(note.frequency, 22050);
      for (std::int64_t k = 0; k < std::llround(std::nearbyint(note.durationSamples)); ++k, ++n, ++at)
        ASSERT_EQ(fast[at], std::int64_t(std::nearbyint(SongSampleValue(omega, n, score.amplitude, waveform))))
            << "note " << i << " sample " << k << " waveform " << waveform;
    }
  }
}

TEST(SongWriter, ScoresWithoutSamplesOrTooShort) {
  // Header lines alone: a sound without samples, which the reader opens with notice 2017.
  const Song empty = WriteScore("1\n100\n60\n", 10);
  EXPECT_TRUE(empty.run.parsed);
  EXPECT_EQ(empty.run.write.result, 0);
  EXPECT_EQ(Get32(empty.file, kData - 4), 0u);
  EXPECT_EQ(empty.file.size(), kData);
  ASSERT_EQ(empty.boxes.size(), 1u);
  EXPECT_EQ(empty.boxes[0].text, "Este archivo no contiene información de sonido.");

  // One line: nothing is produced at all.
  const Song oneLine = WriteScore("1\n", 10);
  EXPECT_FALSE(oneLine.run.parsed);
  EXPECT_TRUE(oneLine.file.empty());
  EXPECT_TRUE(oneLine.boxes.empty());

  // A parse error shows its box and writes nothing.
  const Song bad = WriteScore("1\n100\n60\nla,negra\nla3,negr\n", 10);
  ASSERT_TRUE(bad.run.error);
  EXPECT_TRUE(bad.file.empty());
  ASSERT_EQ(bad.boxes.size(), 1u);
  EXPECT_EQ(bad.boxes[0].text, "Durada: 2, negr, mal escrita");
}

TEST(SongWriter, TheLargestSongIsCutAtItsByteLimit) {
  // Seven whole notes at tempo 1 last 1680 s; at 176400 bytes per second that is beyond
  // 268,435,456 bytes.
  test::TempDir dir;
  test::TestSession s;
  s.state.workFile.path = dir.file("~ZARP001.TMP");
  std::string text = "1\n1000\n1\n";
  for (int i = 0; i < 7; ++i) text += "la3,rodona\n";
  const SongRun run = SynthesizeSong(s.state, 11, text);  // 44100 Hz, 16 bits, stereo
  ASSERT_EQ(run.write.result, 0);
  EXPECT_EQ(s.state.envelope.durationMs, 1521743);  // round(268435456000 / 176400)
  EXPECT_EQ(std::filesystem::file_size(s.state.workFile.path), kData + 268435456u);
  EXPECT_EQ(s.state.document.dataChunk.size, 268435456u);
  EXPECT_EQ(s.state.document.sampleCount, 268435456 / 4);
  EXPECT_TRUE(s.state.document.modified);
}

TEST(SongWriter, AnAbortKeepsTheFullBuffersAndOpensNothing) {
  // The writer looks for an abort every 4096 frames: the tenth look follows frame 40960.
  const Song song = WriteScore("1\n100\n60\nla3,blanca\n", 10, 10);
  EXPECT_EQ(song.run.write.result, 2043);
  EXPECT_EQ(song.polls, 10);
  EXPECT_FALSE(song.opened);
  ASSERT_EQ(song.boxes.size(), 1u);
  EXPECT_EQ(song.boxes[0].text, "Proceso de síntesis interrumpido por el usuario");
  // 40960 frames of two bytes were put; the two full buffers reached the file.
  EXPECT_EQ(Get32(song.file, kData - 4), 2u * 32768);
  EXPECT_EQ(song.file.size(), kData + 2 * 32768);
}

// The song as the plain loop writes it: the formula for every frame, one value put at a
// time, a look for an abort after every frame.
int PlainSong(ProgramState& state, const ParsedScore& score, std::int64_t limitBytes) {
  SoundDocument& doc = state.document;
  const AudioFormat format = DecodeFormatCode(doc.formatCode);
  const int bytes = format.bitsPerSample / 8, block = format.channels * bytes;
  if (const int head = BeginWaveFile(state, kSynthesisMessages, kSynthesisIcopText); head != 0) {
    FinishWaveFile(state, head);
    return head;
  }
  std::int64_t size = SongSampleCount(score) * block;
  if (size > limitBytes) {
    size = limitBytes;
    state.envelope.durationMs = std::int32_t(RoundToInt64(double(limitBytes) * 1000.0 / (format.sampleRate * block)));
  }
  int result = 0;
  {
    BufferedSampleWriter writer(doc.file);
    EXPECT_TRUE(writer.Obtain());
    std::int64_t position = 0, n = 0;
    for (std::size_t i = 0; i < score.notes.size() && result == 0 && position < size; ++i) {
      const ScoreNote& note = score.notes[i];
      if (!(i > 0 && score.notes[i - 1].tiedToNext && score.notes[i - 1].frequency == note.frequency)) n = 0;
      const float omega = NoteOmega(note.frequency, format.sampleRate);
      const std::int64_t count = std::max<std::int64_t>(0, RoundToInt64(note.durationSamples));
      for (std::int64_t k = 0; k < count && position < size; ++k, ++n) {
        const auto v = std::int64_t(std::nearbyint(SongSampleValue(omega, n, score.amplitude, score.waveform)));
        for (int c = 0; c < format.channels; ++c) {
          const bool last = position + bytes == size;
          if (bytes == 1)
            writer.PutSample8(std::uint8_t(v + 128), std::int32_t(position), last);
          else
            writer.PutSample16(std::int16_t(std::uint16_t(v)), std::int32_t(position), last);
          position += bytes;
        }
        if (state.host->PollAbort()) {
          result = 2043;
          break;
        }
      }
    }
  }
  FinishWaveFile(state, result);
  return result;
}

struct Written {
  int result = 0;
  std::vector<std::uint8_t> file;
  std::vector<std::string> boxes;
  bool opened = false;
  std::int32_t durationMs = 0;
  long long polls = 0;
};

template <class Write>
Written WriteWith(FormatCode code, long long pollsBeforeAbort, Write&& write) {
  test::TempDir dir;
  test::TestSession s;
  s.state.workFile.path = dir.file("~ZARP001.TMP");
  s.state.document.formatCode = code;
  s.host.pollsBeforeAbort = pollsBeforeAbort;
  Written w;
  w.result = write(s.state);
  w.file = test::ReadBytes(s.state.workFile.path);
  for (const auto& box : s.host.boxes) w.boxes.push_back(box.text);
  w.opened = s.state.document.isOpen;
  w.durationMs = s.state.envelope.durationMs;
  w.polls = s.host.pollCount;
  return w;
}

TEST(SongWriter, TheThreadedWriterEqualsThePlainLoopAtItsEdges) {
  // Ties of equal and of different pitch, notes of no samples and a half that rounds to
  // even, so that jobs of every size below start and end inside notes and ties.
  ParsedScore score;
  score.waveform = 2;
  score.amplitude = 30000;
  const struct {
    const char* note;
    float samples;
    bool tied;
  } notes[] = {{"la", 5000, true},  {"la", 3333.5f, true}, {"la", 0.4f, true}, {"la", 7001, false},
               {"do4", 2.5f, true}, {"re4", 4097, true},   {"re4", -3, true},  {"re4", 9000, false},
               {"si9", 100, false}, {"fa", 12288, true},   {"fa", 4095, false}};
  for (const auto& n : notes) {
    ScoreNote note;
    note.frequency = *NoteFrequency(n.note);
    note.durationSamples = n.samples;
    note.tiedToNext = n.tied;
    score.notes.push_back(note);
  }
  const std::int64_t frames = SongSampleCount(score);
  ASSERT_EQ(frames, 44917);  // 3333.5 rounds to 3334 and 2.5 to 2
  struct Case {
    FormatCode code;
    std::int64_t limitBytes;
    long long pollsBeforeAbort;  // of the threaded writer; the plain loop looks 4096 times as often
    std::int64_t jobFrames;
    int workers;
  } cases[] = {
      {10, kSongLimitBytes, -1, 4096, 3},   {10, kSongLimitBytes, -1, 1000, 0},  {0, kSongLimitBytes, -1, 777, 4},
      {3, kSongLimitBytes, -1, 65536, 2},   {1, kSongLimitBytes, -1, 5000, 5},   {11, 100000, -1, 3000, 3},
      {0, 40000, -1, 4096, 2},              {10, kSongLimitBytes, 3, 1000, 3},   {3, kSongLimitBytes, 5, 4097, 0},
      {10, 2 * 8192, 2, 1024, 3},  // the look after the final frame still aborts
  };
  for (const auto& c : cases) {
    const std::string what = "format " + std::to_string(c.code) + " limit " + std::to_string(c.limitBytes) +
                             " abort " + std::to_string(c.pollsBeforeAbort) + " job " + std::to_string(c.jobFrames) +
                             " workers " + std::to_string(c.workers);
    const Written fast = WriteWith(c.code, c.pollsBeforeAbort, [&](ProgramState& state) {
      ParsedScoreNotes source(score);
      return WriteSongNotes(state, {score.waveform, score.amplitude, frames}, source,
                            {c.limitBytes, c.jobFrames, c.workers})
          .result;
    });
    const Written plain = WriteWith(c.code, c.pollsBeforeAbort < 0 ? -1 : c.pollsBeforeAbort * kSongPollFrames,
                                    [&](ProgramState& state) { return PlainSong(state, score, c.limitBytes); });
    EXPECT_EQ(fast.result, plain.result) << what;
    EXPECT_EQ(fast.file, plain.file) << what;
    EXPECT_EQ(fast.boxes, plain.boxes) << what;
    EXPECT_EQ(fast.opened, plain.opened) << what;
    EXPECT_EQ(fast.durationMs, plain.durationMs) << what;
    if (c.pollsBeforeAbort > 0) EXPECT_EQ(fast.result, 2043) << what;
  }
  // Many short notes: a job ends after a few thousand of them, inside a tie.
  ParsedScore many;
  many.waveform = 1;
  many.amplitude = 20000;
  for (int i = 0; i < 12000; ++i) {
    ScoreNote note;
    note.frequency = *NoteFrequency(i % 7 == 0 ? "re5" : "la");
    note.durationSamples = float(1 + i % 3);
    note.tiedToNext = i % 5 != 0;
    many.notes.push_back(note);
  }
  for (long long abort : {-1LL, 3LL}) {
    const Written fast = WriteWith(3, abort, [&](ProgramState& state) {
      ParsedScoreNotes source(many);
      return WriteSongNotes(state, {many.waveform, many.amplitude, SongSampleCount(many)}, source,
                            {kSongLimitBytes, 65536, 3})
          .result;
    });
    const Written plain = WriteWith(3, abort < 0 ? -1 : abort * kSongPollFrames,
                                    [&](ProgramState& state) { return PlainSong(state, many, kSongLimitBytes); });
    EXPECT_EQ(fast.result, plain.result) << abort;
    EXPECT_EQ(fast.file, plain.file) << abort;
  }
}

TEST(SongWriter, AScoreFileIsReadAsAStreamAndWritesWhatItsTextWrites) {
  // Also with the byte-order mark an editor puts before the text.
  std::string text = "\xEF\xBB\xBF// canción\r\n2\r\n9000\r\n180\r\n";
  for (int i = 0; i < 3000; ++i) text += i % 2 ? "mi4,semicorchea/ll\r\n" : "mi4,fusa\r\n";
  test::TempDir dir;
  test::WriteBytes(dir.file("s.txt"), std::vector<std::uint8_t>(text.begin(), text.end()));
  const Song fromMemory = WriteScore(text, 3);
  ASSERT_EQ(fromMemory.run.write.result, 0);
  EXPECT_EQ(fromMemory.run.noteCount, 3000u);
  test::TestSession s;
  s.state.workFile.path = dir.file("~ZARP001.TMP");
  FileScoreText file;
  ASSERT_TRUE(file.Open(dir.file("s.txt")));
  const SongRun run = SynthesizeSong(s.state, 3, file);
  ASSERT_EQ(run.write.result, 0);
  EXPECT_EQ(run.noteCount, 3000u);
  EXPECT_EQ(test::ReadBytes(s.state.workFile.path), fromMemory.file);
}

TEST(SongWriter, SoxReadsTheSamplesThatWereWritten) {
  if (!test::HaveProgram("sox")) GTEST_SKIP() << "sox is not installed";
  for (FormatCode code : {1, 11}) {  // 11025 Hz 8-bit stereo, 44100 Hz 16-bit stereo
    test::TempDir dir;
    test::TestSession s;
    s.state.workFile.path = dir.file("song.wav");
    ASSERT_EQ(SynthesizeSong(s.state, code, "2\n90\n200\nsol4,corchea/ll\nsol4,negra\ndo,fusa\n").write.result, 0);
    const std::string raw = dir.file("song.raw");
    int status = -1;
    test::RunCommand("sox " + s.state.workFile.path + (code == 1 ? " -t u8 " : " -t s16 ") + raw, &status);
    ASSERT_EQ(status, 0);
    const auto file = test::ReadBytes(s.state.workFile.path);
    EXPECT_EQ(test::ReadBytes(raw), std::vector<std::uint8_t>(file.begin() + kData, file.end())) << code;
  }
}

TEST(SongWriter, TheCommandLinePrintsTheParseAndItsErrors) {
  test::TempDir dir;
  const std::string score = dir.file("s.txt"), out = dir.file("s.wav");
  test::WriteBytes(score, {'1', '\n', '9', '\n', '6', '0', '\n', 'l', 'a', ',', 'n', 'e', 'g', 'r', 'a', '/', 'l', 'l', '\n'});
  const std::string cli = TARVELO_CLI_PATH;
  int status = -1;
  EXPECT_EQ(test::RunCommand(cli + " score --rate 44100 " + score, &status),
            "waveform=1\namplitude=9\ntempo=60\nnote=1 439.999664 44100 1\n");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(test::RunCommand(cli + " song --format 0 --score " + score + " -o " + out, &status),
            "result=0\nnotes=1\nsampleCount=11025\ndataSize=11025\n");
  EXPECT_EQ(status, 0);
  test::WriteBytes(score, {'1', '\n', '9', '\n', '6', '0', '\n', 'D', 'o', ',', 'n', 'e', 'g', 'r', 'a', '\n'});
  EXPECT_EQ(test::RunCommand(cli + " song --format 0 --score " + score + " -o " + out, &status),
            "result=-1\nmessage=Nota: 1, Do, mal escrita\n");
  EXPECT_NE(status, 0);
}

}  // namespace
}  // namespace tarvelo
