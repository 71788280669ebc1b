// Recording through the scripted input device: the file it leaves, the sound it opens, and
// the ways it stops (Stop, the size limit, a full disk, a failing device, the window closing).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "document/format_code.h"
#include "document/open_sound_file.h"
#include "document/wave_writer.h"
#include "engine/audio_test_session.h"
#include "files/file_commands.h"
#include "program/message_table.h"

namespace tarvelo::test {
namespace {

// The tests drive a recording end to end: StartRecording opens the scripted input, Capture feeds
// it bytes, Deliver hands the posted notices to the engine, and the file left behind is read back
// and compared. Captured bytes sit in the device's buffers until a notice is handled, so a test
// that stops must call Deliver before it checks the result; closing at exit is the exception and
// has to complete the file by itself. The sample bytes repeat only after 251 steps, which does not
// divide the buffer sizes, so a lost, repeated or swapped buffer changes the comparison.
std::vector<std::uint8_t> Pattern(std::size_t n, int seed = 0) {
  std::vector<std::uint8_t> b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = std::uint8_t((i * 7 + std::size_t(seed)) % 251);
  return b;
}

// Stands in for the save question that StartRecording asks first; true lets the recording go on,
// even over a modified document.
const auto kNoQuestion = [] { return true; };

// Checks the file's head (RIFF and data sizes, ICOP text, format record) and returns its samples.
std::vector<std::uint8_t> RecordedSamples(const std::string& path, FormatCode code) {
  const std::vector<std::uint8_t> f = ReadBytes(path);
  EXPECT_GE(f.size(), std::size_t(kWrittenDataOffset));
  // EXPECT_GE records a failure but does not leave the function, so this return keeps the reads
  // below inside the vector.
  if (f.size() < std::size_t(kWrittenDataOffset)) return {};
  // The data size is the last field of the head: with samples at 134 it lies at 130, right after
  // the "data" mark at 126.
  const std::uint32_t dataSize = Get32(f, kWrittenDataOffset - 4);
  // A RIFF size leaves out its own mark and the size field, hence the 8.
  EXPECT_EQ(Get32(f, 4), f.size() - 8);
  EXPECT_EQ(std::string(f.begin() + 8, f.begin() + 12), "WAVE");
  EXPECT_EQ(std::string(f.begin() + 32, f.begin() + 32 + 67), std::string(kRecordingIcopText));
  WaveFormatRecord expected;
  FillWaveFormat(code, expected);
  const auto bytes = expected.Bytes();
  // The format record is 18 bytes, 108 up to 126, after the "fmt " mark at 100 and its four-byte
  // size at 104.
  EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 108, f.begin() + 126), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  EXPECT_EQ(std::string(f.begin() + 100, f.begin() + 104), "fmt ");
  EXPECT_EQ(std::string(f.begin() + 126, f.begin() + 130), "data");
  // The file may be longer than head and samples together, since RIFF pads a chunk of odd length
  // with one byte; only the size in the head says where the samples end.
  EXPECT_LE(std::size_t(kWrittenDataOffset) + dataSize, f.size());
  return {f.begin() + kWrittenDataOffset, f.begin() + kWrittenDataOffset + dataSize};
}

TEST(Recording, EveryFormatRecordsWhatTheDeviceGaveAndOpensItModified) {
  for (FormatCode code = 0; code < 12; ++code) {
    SCOPED_TRACE(code);
    // A new session for each code, so that no document, file or box of one format can satisfy the
    // checks of the next.
    AudioTestSession s;
    const AudioFormat f = DecodeFormatCode(code);
    StartRecording(s.state, f.channels, f.bitsPerSample, f.sampleRate, kNoQuestion);
    ASSERT_TRUE(IsAudioBusy(s.state));
    EXPECT_TRUE(IsAudioBusy(s.state));
    EXPECT_EQ(s.host.statusLine1, MessageText(s.state, 2524));
    EXPECT_EQ(s.audio.inputFormat.channels, f.channels);
    EXPECT_EQ(s.audio.inputFormat.sampleRate, f.sampleRate);
    EXPECT_EQ(s.audio.inputFormat.bitsPerSample, f.bitsPerSample);
    // The buffer size follows from the format: the tests below count on 2048 bytes for mono 8-bit
    // at 11025 and 8192 for mono 16-bit at 22050.
    const std::int32_t buffer = TransferBufferBytes(f.channels, f.bitsPerSample, f.sampleRate);
    EXPECT_EQ(s.state.audio.bufferBytes, buffer);
    // Bytes in one frame, all channels together: 16-bit stereo gives 2 * 16 / 8 = 4.
    const std::int32_t align = f.channels * f.bitsPerSample / 8;
    const auto sound = Pattern(std::size_t(buffer * 2 + 100 * align));
    // Capture returns how many bytes the device took. With two buffers queued it takes two
    // buffers' worth and leaves the last 100 frames.
    EXPECT_EQ(s.audio.Capture(sound), std::size_t(2 * buffer)) << "two buffers queued";
    // Handling the notices writes both full buffers and queues them again; without this the next
    // Capture would find no room.
    s.Deliver();
    EXPECT_EQ(s.audio.Capture(std::span(sound).subspan(std::size_t(2 * buffer))), std::size_t(100 * align));
    // The last 100 frames fill only part of a buffer, so it is the stop that brings them back, and
    // the Deliver after it that gets the sound opened.
    StopAudio(s.state);
    s.Deliver();
    EXPECT_FALSE(IsAudioBusy(s.state));
    EXPECT_FALSE(s.audio.inputOpen());
    EXPECT_EQ(RecordedSamples(s.state.workFile.path, code), sound);
    EXPECT_TRUE(s.state.document.isOpen);
    EXPECT_TRUE(s.state.document.modified);
    EXPECT_FALSE(IsAudioBusy(s.state));
    EXPECT_EQ(s.state.document.formatCode, code);
    // The count is in frames, not bytes or single channel values, so the bytes are divided by the
    // frame size.
    EXPECT_EQ(s.state.document.sampleCount, 2 * buffer / align + 100);
    EXPECT_TRUE(s.host.boxes.empty());
  }
}

TEST(Recording, TheDeviceCallsInOrder) {
  AudioTestSession s;
  StartRecording(s.state, 1, 8, 11025, kNoQuestion);
  StopAudio(s.state);
  s.Deliver();
  // Both buffers are added before the start, so the first sound has somewhere to go. At the end
  // the reset comes between stop and close, so the device holds no buffer when it closes.
  EXPECT_EQ(s.audio.calls, (std::vector<std::string>{"open input", "add buffer", "add buffer", "start input",
                                                     "stop input", "reset input", "close input"}));
}

TEST(Recording, StopRightAfterStartingGivesAValidFileOr2017WhenEmpty) {
  // Both amounts are below one 2048-byte buffer, so no buffer fills by itself and everything
  // depends on the stop. The 37 also gives a data chunk of odd length.
  for (std::size_t captured : {std::size_t(0), std::size_t(37)}) {
    AudioTestSession s;
    StartRecording(s.state, 1, 8, 11025, kNoQuestion);
    s.audio.Capture(Pattern(captured));
    StopAudio(s.state);
    s.Deliver();
    EXPECT_FALSE(IsAudioBusy(s.state));
    EXPECT_EQ(RecordedSamples(s.state.workFile.path, 0), Pattern(captured));
    // An empty recording still leaves a file with a valid head and a data size of 0; the
    // difference is the message.
    if (captured == 0) {
      EXPECT_EQ(s.BoxCount(2017), 1);
    } else {
      EXPECT_TRUE(s.host.boxes.empty());
      EXPECT_TRUE(s.state.document.isOpen);
      EXPECT_TRUE(s.state.document.modified);
      EXPECT_EQ(s.state.document.sampleCount, 37);
    }
  }
}

TEST(Recording, TheSizeLimitStopsAndShows2520OnceAfterTheSoundIsOpen) {
  AudioTestSession s;
  StartRecording(s.state, 2, 16, 44100, kNoQuestion);
  // Read after the start, because StartRecording sets the size for this format.
  const std::int32_t buffer = s.state.audio.bufferBytes;
  // As if some 94 minutes had been recorded: the next full buffer passes the limit.
  s.state.audio.bytesRecorded = std::int32_t(kRecordingLimitBytes - 2 * buffer + 4);
  // The counter was set to the limit less two buffers plus 4. This buffer brings it to the limit
  // less one buffer plus 4, so another full one would end 4 bytes over, and the recording stops
  // here.
  s.audio.Capture(Pattern(std::size_t(buffer)));
  s.Deliver();
  // The full buffer was written and the device closed; the sound is open before the notice.
  EXPECT_FALSE(IsAudioBusy(s.state));
  EXPECT_TRUE(s.state.document.isOpen);
  // The length comes from what the file holds, one buffer of 4-byte frames, and not from the
  // counter the test moved.
  EXPECT_EQ(s.state.document.sampleCount, buffer / 4);
  EXPECT_EQ(s.BoxCount(2520), 1);
  EXPECT_EQ(s.host.boxes.size(), 1u);
  // Zero means that no notice is left over which could stop the recording or show the box a second
  // time.
  EXPECT_EQ(s.Deliver(), 0);
  EXPECT_EQ(s.BoxCount(2520), 1);

  // Just below the limit the recording goes on.
  AudioTestSession t;
  StartRecording(t.state, 2, 16, 44100, kNoQuestion);
  // Four bytes less than above: after this buffer exactly one more fits, ending on the limit
  // itself, so the recording must go on.
  t.state.audio.bytesRecorded = std::int32_t(kRecordingLimitBytes - 2 * buffer);
  t.audio.Capture(Pattern(std::size_t(buffer)));
  t.Deliver();
  EXPECT_TRUE(IsAudioBusy(t.state));
  // Two queued means the full buffer was written and given back to the device.
  EXPECT_EQ(t.audio.inputQueued(), 2u);
}

// SaveIfModified needs dialogs to call; these give no name, as if the user had closed them.
struct Dialogs : FileDialogs {
  std::optional<std::string> ChooseSoundToOpen() override { return std::nullopt; }
  std::optional<std::string> ChooseSaveName() override { return std::nullopt; }
};

TEST(Recording, CancelAtTheSaveQuestionKeepsEverything) {
  AudioTestSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 5000, Ramp()), 0);
  // Without this mark there would be nothing to ask about and the recording would start.
  s.state.document.modified = true;
  Dialogs dialogs;
  s.host.answers.push_back(BoxAnswer::Cancel);
  // The question runs inside StartRecording. Cancel makes it return false, and the empty list of
  // device calls below shows that this is settled before the device is touched.
  StartRecording(s.state, 1, 8, 11025, [&] { return SaveIfModified(s.state, dialogs); });
  EXPECT_EQ(s.BoxCount(2999), 1);
  EXPECT_TRUE(s.audio.calls.empty());
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(s.state.document.modified);
  EXPECT_EQ(s.state.document.sampleCount, 5000);
  EXPECT_FALSE(IsAudioBusy(s.state));
}

TEST(Recording, NoInputDeviceReports2005AtOnceAndLeavesTheDocumentEmpty) {
  // The two ways to have no input: a host without wave audio at all, and a device that is there
  // but refuses to open.
  for (bool noDevicesAtAll : {true, false}) {
    AudioTestSession s;
    // A sound is opened first so that the checks can tell a document emptied by the start from one
    // that was never open.
    ASSERT_EQ(s.Open(1, 8, 11025, 5000, Ramp()), 0);
    if (noDevicesAtAll)
      s.host.waveAudio = nullptr;
    else
      s.audio.refuseInput = true;
    StartRecording(s.state, 1, 8, 11025, kNoQuestion);
    // No Deliver comes before this check: the message must be shown by StartRecording itself.
    EXPECT_EQ(s.BoxCount(2005), 1);
    EXPECT_FALSE(IsAudioBusy(s.state));
    EXPECT_FALSE(s.state.document.isOpen);
    EXPECT_FALSE(IsAudioBusy(s.state));
    // A start that fails must not keep its transfer buffer.
    EXPECT_TRUE(s.state.audio.buffer1.empty());
  }
}

// The reset at the start empties the window: the caption no longer names the file that was
// shown, neither over the recorded sound nor over the empty window a refused device leaves.
TEST(Recording, TheCaptionNoLongerNamesTheFileShownBefore) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused);
    AudioTestSession s;
    ASSERT_EQ(s.Open(1, 8, 11025, 5000, Ramp()), 0);
    s.host.caption = WindowCaption(s.state, "/home/alumno/voz.wav");  // as its open left it
    s.audio.refuseInput = refused;
    StartRecording(s.state, 1, 8, 11025, kNoQuestion);
    // Checked before any sound is captured, so the old name has to go at the start and not when
    // the new sound opens.
    EXPECT_EQ(s.host.caption, WindowCaption(s.state, ""));
    if (refused) continue;
    s.audio.Capture(Pattern(3000));
    StopAudio(s.state);
    s.Deliver();
    ASSERT_TRUE(s.state.document.isOpen);
    EXPECT_EQ(s.host.caption, WindowCaption(s.state, ""));
  }
}

TEST(Recording, NoWorkFileReports2002) {
  AudioTestSession s;
  // The folder "missing" does not exist in the temporary directory, so the work file cannot be
  // created there.
  s.state.workFile.path = s.dir.file("missing/~ZARP001.TMP");
  StartRecording(s.state, 1, 8, 11025, kNoQuestion);
  EXPECT_EQ(s.BoxCount(2002), 1);
  EXPECT_TRUE(s.audio.calls.empty()) << "the device is not opened";
  EXPECT_FALSE(IsAudioBusy(s.state));
}

TEST(Recording, NothingStartsWhilePlaying) {
  AudioTestSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 50000, Ramp()), 0);
  StartPlayback(s.state, PlayAll);
  // Playback holds the audio, so this call must do nothing: the input stays closed and the open
  // document is not reset.
  StartRecording(s.state, 1, 8, 11025, kNoQuestion);
  EXPECT_FALSE(s.audio.inputOpen());
  EXPECT_TRUE(s.state.document.isOpen);
}

// The file may grow to 134 bytes of head and two buffers, no further (as a full disk).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error the engine can report, so this must come before the limit is set.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    // Only the soft limit is lowered; a lowered hard limit could not be raised again without
    // privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back first, so that no write can raise the signal after its old handler has
    // returned.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST(Recording, AFullDiskReports2006AndKeepsWhatWasWritten) {
  AudioTestSession s;
  const auto sound = Pattern(2048 * 3);
  {
    // The limit applies to every file the process writes, so it lasts only for this block. It is
    // 134 + 4096 = 4230 bytes: the first two buffers fit exactly and the third one fails.
    FileSizeLimit limit(kWrittenDataOffset + 2 * 2048);
    StartRecording(s.state, 1, 8, 11025, kNoQuestion);
    s.audio.Capture(std::span(sound).first(4096));
    s.Deliver();
    s.audio.Capture(std::span(sound).subspan(4096));
    s.Deliver();
  }
  EXPECT_EQ(s.BoxCount(2006), 1);
  EXPECT_FALSE(IsAudioBusy(s.state));
  // The head must state 4096 bytes, the part that reached the disk, though 6144 were captured.
  EXPECT_EQ(RecordedSamples(s.state.workFile.path, 0), std::vector<std::uint8_t>(sound.begin(), sound.begin() + 4096));
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(s.state.document.modified);
  EXPECT_EQ(s.state.document.sampleCount, 4096);
}

TEST(Recording, ADeviceThatFailsMidwayKeepsEverythingOpensItAndSaysSo) {
  AudioTestSession s;
  StartRecording(s.state, 1, 16, 22050, kNoQuestion);
  const auto sound = Pattern(8192 * 2 + 300);
  // The device takes the two full buffers, 16384 bytes, and leaves the last 300 for the Capture
  // after Deliver.
  s.audio.Capture(sound);
  s.Deliver();
  s.audio.Capture(std::span(sound).subspan(8192 * 2));
  // The failure comes while 300 bytes sit in a buffer that is not full; they must reach the file
  // too.
  s.audio.FailInput();
  s.Deliver();
  EXPECT_FALSE(IsAudioBusy(s.state));
  EXPECT_FALSE(s.audio.inputOpen());
  EXPECT_EQ(RecordedSamples(s.state.workFile.path, 6), sound);
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(s.state.document.modified);
  ASSERT_EQ(s.BoxCount(kMessageRecordingCutShort), 1);
  EXPECT_EQ(s.host.boxes.size(), 1u);
  // a later recording that ends by Stop says nothing of it
  StartRecording(s.state, 1, 8, 11025, kNoQuestion);
  s.audio.Capture(Pattern(10));
  StopAudio(s.state);
  s.Deliver();
  // Still one: the note that a recording was cut short must not carry over to the next.
  EXPECT_EQ(s.BoxCount(kMessageRecordingCutShort), 1);
}

TEST(Recording, ClosingTheWindowCompletesTheFile) {
  struct Row {
    const char* name;
    std::size_t captured;
    // When false, the notices are still waiting at the close, so the full buffers have not been
    // written yet.
    bool deliverFirst;  // the data notices of full buffers were handled before the close
  };
  for (const Row r : {Row{"nothing yet", 0, false}, Row{"part of a buffer", 700, false},
                      Row{"a full buffer pending and a part", 2048 + 700, false},
                      Row{"both buffers pending", 4096, false}, Row{"handled, then a part", 2048 * 3 + 5, true}}) {
    SCOPED_TRACE(r.name);
    AudioTestSession s;
    StartRecording(s.state, 1, 8, 11025, kNoQuestion);
    const auto sound = Pattern(r.captured, 3);
    std::size_t fed = 0;
    if (r.deliverFirst) {
      // For 6149 bytes the first pass takes 4096, both buffers, and the second the remaining 2053,
      // one full buffer and 5 bytes.
      while (fed < r.captured) {
        fed += s.audio.Capture(std::span(sound).subspan(fed));
        s.Deliver();
      }
    } else {
      fed = s.audio.Capture(sound);
    }
    ASSERT_EQ(fed, r.captured);
    // Nothing is delivered between this call and the checks: the close itself must write the
    // pending buffers in order, then the partial one, and complete the head.
    CloseAudioDevicesAtExit(s.state);
    EXPECT_FALSE(s.audio.inputOpen());
    EXPECT_EQ(RecordedSamples(s.state.workFile.path, 0), sound);
    EXPECT_FALSE(s.state.document.isOpen) << "the program is ending: nothing is opened";
    EXPECT_TRUE(s.host.boxes.empty()) << "nothing is asked";
    s.Deliver();  // the notices the stop posted are stale
    EXPECT_TRUE(s.host.boxes.empty());
  }
}

TEST(Recording, ClosingTheWindowWhilePlayingStopsTheDevice) {
  AudioTestSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 50000, Ramp()), 0);
  StartPlayback(s.state, PlayAll);
  CloseAudioDevicesAtExit(s.state);
  EXPECT_FALSE(s.audio.outputOpen());
  EXPECT_FALSE(IsAudioBusy(s.state));
}

}  // namespace
}  // namespace tarvelo::test
