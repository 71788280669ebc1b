// What a session leaves in the working folder and what the next start makes of it: locks
// tell live files from left-over ones, a left-over sound is offered with its name, date and
// length, opens with every whole frame that reached the disk, and a program killed at any
// moment of a recording, a producer, a conversion or Save As loses nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>

#include "audio/playback.h"
#include "audio/recording.h"
#include "document/document.h"
#include "document/open_sound_file.h"
#include "document/undo_history.h"
#include "document/wave_writer.h"
#include "engine/selection_test_sound.h"
#include "files/file_commands.h"
#include "files/working_files.h"
#include "import/text_import.h"
#include "support/tools/scripted_wave_audio.h"
#include "score/song_writer.h"
#include "support/wav_builder.h"
#include "synth/expression_synthesis_flow.h"
#include "synth/synthesis_writer.h"

namespace tarvelo::test {
namespace {

// A working file as the program's writers leave it: head of the program's own layout, then
// the data; dataSize -1 leaves the placeholder head (RIFF 4, data 0) of a writer cut short.
std::vector<std::uint8_t> OwnLayout(int channels, int bits, const std::vector<std::uint8_t>& data, long long dataSize) {
  std::vector<std::uint8_t> b;
  PutText(b, "RIFF");
  Put32(b, dataSize < 0 ? 4 : std::uint32_t(126 + dataSize + (dataSize & 1)));
  PutText(b, "WAVELIST");
  Put32(b, 80);
  PutText(b, "INFOICOP");
  Put32(b, 67);
  PutText(b, std::string(kSynthesisIcopText));
  b.push_back(0);
  PutText(b, "fmt ");
  Put32(b, 18);
  const int align = channels * bits / 8;
  Put16(b, 1);
  Put16(b, std::uint16_t(channels));
  Put32(b, 22050);
  Put32(b, std::uint32_t(22050 * align));
  Put16(b, std::uint16_t(align));
  Put16(b, std::uint16_t(bits));
  Put16(b, 0);
  PutText(b, "data");
  Put32(b, dataSize < 0 ? 0 : std::uint32_t(dataSize));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

std::vector<std::uint8_t> Bytes(std::size_t n) {
  std::vector<std::uint8_t> b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = std::uint8_t((i * 7) % 251);
  return b;
}

TEST(LeftOverSound, SizesAreMendedFromTheBytesThereKeepingWholeFrames) {
  struct Case {
    const char* what;
    int channels, bits;
    std::size_t bytes;
    long long declared;
    bool sound;
    std::size_t dataAfter;
  } cases[] = {
      {"placeholder head, a partial frame at the end", 2, 16, 403, -1, true, 400},
      {"sizes written half a second ago", 1, 16, 1000, 600, true, 1000},
      {"complete", 2, 16, 400, 400, true, 400},
      {"complete, odd, with its pad byte", 1, 8, 401, 401, true, 401},
      {"head only", 1, 8, 0, -1, false, 0},
      {"less than a frame", 2, 16, 3, -1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::vector<std::uint8_t> file = OwnLayout(c.channels, c.bits, Bytes(c.bytes), c.declared);
    if (c.declared >= 0 && (c.declared & 1)) file.push_back(0);
    const std::string path = dir.file("~ZARP001.TMP");
    WriteBytes(path, file);
    const int fd = ::open(path.c_str(), O_RDWR);
    const SoundExtent extent = MeasureSound(fd);
    EXPECT_EQ(extent.sound, c.sound);
    if (c.sound) {
      EXPECT_EQ(extent.dataOffset, 134);
      EXPECT_TRUE(RepairSound(fd, extent));
      const auto mended = ReadBytes(path);
      const std::size_t pad = c.dataAfter & 1;
      ASSERT_EQ(mended.size(), 134 + c.dataAfter + pad);
      EXPECT_EQ(Get32(mended, 4), mended.size() - 8);
      EXPECT_EQ(Get32(mended, 130), c.dataAfter);
      EXPECT_EQ(std::vector<std::uint8_t>(mended.begin() + 134, mended.begin() + 134 + long(c.dataAfter)),
                std::vector<std::uint8_t>(Bytes(c.dataAfter)));
      if (c.declared == (long long)c.bytes) EXPECT_EQ(mended, file) << "a complete file is left as it is";
      // The reader takes the mended file as the whole sound.
      TestSession s;
      EXPECT_EQ(ReadWaveFile(s.state, path), 0);
      EXPECT_EQ(s.state.document.sampleCount, std::int32_t(c.dataAfter / std::size_t(c.channels * c.bits / 8)));
      ResetDocument(s.state);
    }
    ::close(fd);
  }
}

// The next start of the program over the same folder.
struct NextStart {
  explicit NextStart(const TempDir& dir) { EXPECT_TRUE(UseWorkingFolder(s.state, dir.path().string())); }
  ~NextStart() {
    ResetDocument(s.state);
    EndWorkingFiles(s.state, false);
    LeaveWorkingFolder(s.state);
  }
  TestSession s;
};

TEST(LeftOverSound, OnlyFilesNoLiveInstanceHoldsAreOfferedNewestFirst) {
  TempDir dir;
  const auto sound = OwnLayout(1, 8, Bytes(2205), -1);
  for (const char* name : {"~ZARP001.TMP", "~ZARP002.TMP", "~ZARP003-1.TMP", "~ZARP004.TMP", "~FOUCOE.TMP", "mine.wav"})
    WriteBytes(dir.file(name), sound);
  WriteBytes(dir.file("~ZARP005.TMP"), {});  // reserved by an instance that died at once
  const auto at = [&](const char* name, int secondsAgo) {
    const std::filesystem::file_time_type t = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(secondsAgo);
    std::filesystem::last_write_time(dir.file(name), t);
  };
  at("~ZARP001.TMP", 300);
  at("~ZARP002.TMP", 100);
  at("~ZARP003-1.TMP", 200);
  // A running instance holds ~ZARP004.TMP.
  const int live = ::open(dir.file("~ZARP004.TMP").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  const std::string former = "/home/ana/clase de física.wav";
  const int named = ::open(dir.file("~ZARP002.TMP").c_str(), O_RDWR);
  const bool attributes = ::fsetxattr(named, "user.tarvelo.name", former.data(), former.size(), 0) == 0;
  ::close(named);

  NextStart next(dir);
  std::vector<LeftOverSound> found = FindLeftOverSounds(next.s.state);
  std::vector<std::string> names;
  for (const auto& f : found) names.push_back(std::filesystem::path(f.path).filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"~ZARP002.TMP", "~ZARP003-1.TMP", "~ZARP001.TMP"}));
  EXPECT_FALSE(std::filesystem::exists(dir.file("~ZARP005.TMP"))) << "a file without sound goes";
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].frames, 2205);
  const std::string question = LeftOverQuestion(next.s.state, found[0]);
  EXPECT_EQ(question.rfind("Se ha encontrado un sonido sin guardar de una sesión anterior", 0), 0u);
  EXPECT_NE(question.find("0,1 s"), std::string::npos) << question;
  if (attributes) EXPECT_NE(question.find(former), std::string::npos) << question;
  // A second instance starting meanwhile sees them held.
  {
    NextStart other(dir);
    EXPECT_TRUE(FindLeftOverSounds(other.s.state).empty());
  }
  for (auto& f : found) KeepLeftOverSound(f);
  ::close(live);
}

TEST(LeftOverSound, YesOpensItModifiedNoDeletesItCancelKeepsIt) {
  TempDir dir;
  WriteBytes(dir.file("~ZARP007.TMP"), OwnLayout(2, 16, Bytes(4 * 3000 + 2), -1));
  WriteBytes(dir.file("~ZARP008.TMP"), OwnLayout(1, 8, Bytes(100), -1));
  WriteBytes(dir.file("~ZARP009.TMP"), OwnLayout(1, 8, Bytes(200), -1));
  std::filesystem::last_write_time(dir.file("~ZARP008.TMP"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::seconds(50));
  std::filesystem::last_write_time(dir.file("~ZARP009.TMP"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::seconds(100));
  {
    NextStart next(dir);
    next.s.host.answers = {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel};
    OfferLeftOverSounds(next.s.state);
    ASSERT_EQ(next.s.host.boxes.size(), 3u);
    const SoundDocument& doc = next.s.state.document;
    EXPECT_TRUE(doc.isOpen);
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(doc.sampleCount, 3000);
    EXPECT_EQ(doc.channels, 2);
    EXPECT_EQ(next.s.state.workFile.path, dir.file("~ZARP001.TMP")) << "it became this instance's working file";
    EXPECT_FALSE(std::filesystem::exists(dir.file("~ZARP007.TMP")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("~ZARP008.TMP"))) << "No";
    EXPECT_TRUE(std::filesystem::exists(dir.file("~ZARP009.TMP"))) << "Cancel";
  }
  // Closed normally: its working file goes; the one kept by Cancel is offered again.
  EXPECT_FALSE(std::filesystem::exists(dir.file("~ZARP001.TMP")));
  NextStart again(dir);
  EXPECT_EQ(FindLeftOverSounds(again.s.state).size(), 1u);
}

TEST(Recording, TheFileReadsWholeWhileTheRecordingRuns) {
  TempDir dir;
  TestSession s;
  ASSERT_TRUE(UseWorkingFolder(s.state, dir.path().string()));
  ScriptedWaveAudio audio;
  s.host.waveAudio = &audio;
  StartRecording(s.state, 1, 16, 22050, [] { return true; });
  const auto sound = Bytes(22050 * 2 * 3);  // three seconds
  std::size_t fed = 0;
  while (fed < sound.size()) {
    fed += audio.Capture(std::span(sound).subspan(fed));
    while (!s.host.waveNotices.empty()) {
      const WaveNotice notice = s.host.waveNotices.front();
      s.host.waveNotices.pop_front();
      OnWaveNotice(s.state, notice);
    }
  }
  const auto file = ReadBytes(s.state.workFile.path);
  const std::uint32_t declared = Get32(file, 130);
  EXPECT_GE(declared, 22050u * 2 * 5 / 2) << "sizes at most half a second behind";
  EXPECT_EQ(Get32(file, 4), 126 + declared);
  TestSession reader;
  WriteBytes(dir.file("copy.wav"), file);
  EXPECT_EQ(ReadWaveFile(reader.state, dir.file("copy.wav")), 0) << "no placeholder head refused with 2010";
  EXPECT_EQ(reader.state.document.sampleCount, std::int32_t(declared / 2));
  ResetDocument(reader.state);
  CloseAudioDevicesAtExit(s.state);
  const auto done = ReadBytes(s.state.workFile.path);
  EXPECT_EQ(Get32(done, 130), done.size() - 134) << "the final sizes as ever";
  s.state.audio.recordingDevice.reset();
  EndWorkingFiles(s.state, false);
  LeaveWorkingFolder(s.state);
}

// Killing the program at random moments. Each job runs in a child process over the working
// folder as a program would and is killed with SIGKILL; the next start then finds it.
struct KillJob {
  const char* what;
  std::function<void(ProgramState&)> run;  // in the child, on a state with its working folder
};

void RunKilled(const TempDir& dir, const KillJob& job, int delayUs) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    TestSession s;
    UseWorkingFolder(s.state, dir.path().string());
    for (;;) {  // over and over, so that the kill lands anywhere in a run
      job.run(s.state);
      ResetDocument(s.state);
    }
  }
  ::usleep(useconds_t(2000 + delayUs));  // the child's start-up first
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

void Synthesis(ProgramState& state, int mode) {
  state.document.formatCode = 11;  // 44100 Hz, 16 bits, stereo
  state.envelope.durationMs = 60000;
  state.expressionTexts.channel1 = "10000*SIN(X/9)";
  state.expressionTexts.channel2 = "X";
  state.partials.count = 2;
  state.partials.frequency[1] = 440;
  state.partials.amplitude[1] = 8000;
  state.partials.frequency[2] = 660;
  state.partials.amplitude[2] = 3000;
  ResetDocument(state);
  WriteSynthesis(state, mode);
}

std::string LongScore() {
  std::string score = "1\n9000\n240\n";
  for (int i = 0; i < 400; ++i) score += i % 2 ? "la3,negra\n" : "do4,corchea\n";
  return score;
}

std::string LongText() {
  std::string text;
  for (int i = 0; i < 2'000'000; ++i) text += std::to_string((i * 37) % 200 - 100) + "\n";
  return text;
}

TEST(Kill, EverySoundThatReachedTheDiskIsOfferedAndOpensWhole) {
  TempDir source;
  // A 24-bit file that is shown through a converted copy in the working file.
  std::vector<std::uint8_t> samples(48000 * 6 * 20);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::uint8_t(i * 13);
  const std::string deep = source.file("deep.wav");
  WriteBytes(deep, WavBuilder().Format(2, 48000, 24).Data(samples).Bytes());
  const std::string score = LongScore();
  const std::string text = LongText();
  const std::vector<KillJob> jobs = {
      {"recording", [](ProgramState& state) {
         ScriptedWaveAudio audio;
         static_cast<PlainHost*>(state.host)->waveAudio = &audio;
         StartRecording(state, 2, 16, 44100, [] { return true; });
         // The pattern of Bytes, made as it goes: the test sees at once which bytes landed.
         std::vector<std::uint8_t> piece(4096);
         for (std::size_t fed = 0; fed < (std::size_t(1) << 26);) {
           for (std::size_t i = 0; i < piece.size(); ++i) piece[i] = std::uint8_t(((fed + i) * 7) % 251);
           const std::size_t took = audio.Capture(piece);
           if (took < piece.size()) ::usleep(100);  // no buffer queued: the notices first
           fed += took;
           auto& notices = static_cast<PlainHost*>(state.host)->waveNotices;
           while (!notices.empty()) {
             const WaveNotice n = notices.front();
             notices.pop_front();
             OnWaveNotice(state, n);
           }
         }
       }},
      {"expression synthesis", [](ProgramState& state) { Synthesis(state, kSynthesisExpressions); }},
      {"partial synthesis", [](ProgramState& state) { Synthesis(state, kSynthesisPartials); }},
      {"song", [&score](ProgramState& state) { SynthesizeSong(state, 11, score); }},
      {"import", [&text](ProgramState& state) {
         MemoryTextSource memory(text);
         ImportSoundFromText(state, 3, memory);
       }},
      {"conversion", [&deep](ProgramState& state) { OpenSoundFile(state, deep); }},
  };
  std::mt19937 random(26);
  for (const KillJob& job : jobs) {
    // What the job writes when it is not killed: every recovered sound is a beginning of it.
    std::vector<std::uint8_t> whole;
    int runUs = 40000;  // the recording runs until it is killed
    if (std::string(job.what) != "recording") {
      TempDir full;
      TestSession s;
      UseWorkingFolder(s.state, full.path().string());
      const auto start = std::chrono::steady_clock::now();
      job.run(s.state);
      runUs = int(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
      ResetDocument(s.state);
      whole = ReadBytes(s.state.workFile.path);
      LeaveWorkingFolder(s.state);
      ASSERT_GT(whole.size(), 134u) << job.what;
    }
    for (int round = 0; round < 4; ++round) {
      // Anywhere in the run, from before the head to the last frames (the child needs a
      // moment to start).
      const int delayUs = std::uniform_int_distribution<int>(0, runUs)(random);
      SCOPED_TRACE(std::string(job.what) + ", killed after " + std::to_string(delayUs) + " us");
      TempDir dir;
      RunKilled(dir, job, delayUs);
      NextStart next(dir);
      std::vector<LeftOverSound> found = FindLeftOverSounds(next.s.state);
      if (found.empty()) {
        // Killed before a single frame reached the disk: nothing is left to offer or to clutter.
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
          EXPECT_EQ(e.path().string(), next.s.state.workFile.path) << "only the new start's own working file";
        continue;
      }
      ASSERT_EQ(found.size(), 1u);
      const std::int64_t onDisk = std::int64_t(std::filesystem::file_size(found[0].path));
      const std::int64_t frameBytes = 4;  // every job writes 16-bit stereo
      const std::int64_t frames = (onDisk - 134) / frameBytes;
      EXPECT_EQ(found[0].frames, frames);
      ASSERT_EQ(RecoverLeftOverSound(next.s.state, found[0]), 0);
      EXPECT_TRUE(next.s.state.document.modified);
      EXPECT_EQ(next.s.state.document.sampleCount, frames) << "every whole frame on the disk";
      const auto recovered = ReadBytes(next.s.state.workFile.path);
      const std::vector<std::uint8_t> data(recovered.begin() + 134, recovered.end() - std::ptrdiff_t(frames * frameBytes % 2));
      ASSERT_EQ(data.size(), std::size_t(frames * frameBytes));
      const std::vector<std::uint8_t> expected =
          whole.empty() ? Bytes(data.size())
                        : std::vector<std::uint8_t>(whole.begin() + 134, whole.begin() + 134 + std::ptrdiff_t(data.size()));
      EXPECT_TRUE(data == expected) << "the frames are those the job wrote";
    }
  }
}

TEST(Kill, SaveAsLeavesTheOldFileOrTheNewOneAndTheSoundIsOfferedAgain) {
  std::mt19937 random(20);
  for (int round = 0; round < 6; ++round) {
    TempDir dir, out;
    const std::string dest = out.file("clase.wav");
    const std::vector<std::uint8_t> old = Bytes(5000);
    WriteBytes(dest, old);
    {  // a session that made a sound and ended by a signal, leaving it for the next start
      TestSession s;
      UseWorkingFolder(s.state, dir.path().string());
      Synthesis(s.state, kSynthesisExpressions);
      ResetDocument(s.state);
      LeaveWorkingFolder(s.state);
    }
    const std::vector<std::uint8_t> sound = ReadBytes(dir.file("~ZARP001.TMP"));
    const int delayUs = std::uniform_int_distribution<int>(200, 30000)(random);
    SCOPED_TRACE(delayUs);
    RunKilled(dir, {"save as", [&dest](ProgramState& state) {
                      std::vector<LeftOverSound> found = FindLeftOverSounds(state);
                      if (found.empty() || RecoverLeftOverSound(state, found[0]) != 0) return;
                      for (;;) {
                        state.document.documentName = dest;
                        state.document.modified = true;
                        SaveSoundAs(state);
                      }
                    }},
               delayUs);
    const std::vector<std::uint8_t> now = ReadBytes(dest);
    EXPECT_TRUE(now == old || now == sound) << "never half a file under the name";
    NextStart next(dir);
    std::vector<LeftOverSound> found = FindLeftOverSounds(next.s.state);
    ASSERT_EQ(found.size(), 1u) << "the sound is still offered";
    ASSERT_EQ(RecoverLeftOverSound(next.s.state, found[0]), 0);
    EXPECT_EQ(ReadBytes(next.s.state.workFile.path), sound);
  }
}

}  // namespace
}  // namespace tarvelo::test
