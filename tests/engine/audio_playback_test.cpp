// Playback through the scripted output device: which bytes go out, in which pieces, when
// the device closes, and what Stop, failures and stale notices do.
#include <gtest/gtest.h>

#include "engine/audio_test_session.h"
#include "program/message_table.h"

namespace tarvelo::test {
namespace {

// The sample bytes start here in the session's file image, so frame n lies at 44 + n * align. The
// expected bytes are cut straight from that image.
constexpr int kDataOffset = 44;  // MakeWave's layout

// Copies count bytes starting at offset from. There is no bounds check: from + count must not pass
// the end of b, or the iterators are invalid.
std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& b, std::int64_t from, std::int64_t count) {
  return {b.begin() + from, b.begin() + from + count};
}

// The size grows with the bytes per frame and with the rate: 2048 for mono 8-bit 11025, times 4
// for stereo 16-bit and times 4 for 44100 gives 32768. The last row pins 48000, which gets no rate
// factor: mono 16-bit stays at 2 * 2048 = 4096.
TEST(Playback, BufferSizes) {
  struct Row {
    int channels, bits, rate, bytes;
  };
  const Row rows[] = {{1, 8, 11025, 2048},   {2, 8, 11025, 4096},   {1, 16, 11025, 4096}, {2, 16, 11025, 8192},
                      {1, 8, 22050, 4096},   {2, 16, 22050, 16384}, {1, 8, 44100, 8192},  {2, 16, 44100, 32768},
                      {1, 16, 48000, 4096}};
  for (const Row& r : rows) EXPECT_EQ(TransferBufferBytes(r.channels, r.bits, r.rate), r.bytes) << r.rate;
}

TEST(Playback, RangesPiecesAndTheirEnd) {
  // firstFrame and playedFrames count frames, pieces counts bytes per write. With stereo 16-bit at
  // 44100, 10000 frames play as 9999 * 4 = 39996 bytes, written as 32768 + 7228.
  struct Row {
    const char* name;
    int channels, bits, rate;
    std::int32_t frames;
    PlaybackMode mode;
    std::int32_t viewStart, previewStart, previewEnd;
    std::int64_t firstFrame, playedFrames;
    std::vector<std::int32_t> pieces;
  };
  // The three modes end differently. PlayAll leaves out the last frame (3048 gives 3047),
  // PlayFromView runs from viewStart through the last frame (3048 - 1000 = 2048), and a summary
  // selection leaves out the frame at previewEnd (100 to 5000 gives 4900 = 2048 + 2048 + 804).
  const Row rows[] = {
      {"shorter than a buffer: one piece", 1, 8, 11025, 1000, PlayAll, 0, 0, 0, 0, 999, {999}},
      {"bufferBytes + 1000", 1, 8, 11025, 3048, PlayAll, 0, 0, 0, 0, 3047, {2048, 999}},
      {"from the view at 0: one frame more than all", 1, 8, 11025, 3048, PlayFromView, 0, 0, 0, 0, 3048,
       {2048, 1000}},
      {"from the view further on", 1, 8, 11025, 3048, PlayFromView, 1000, 0, 0, 1000, 2048, {2048}},
      {"summary selection stops at its end", 1, 8, 11025, 10000, PlaySummarySelection, 0, 100, 5000, 100, 4900,
       {2048, 2048, 804}},
      {"summary selection of two frames", 1, 8, 11025, 10000, PlaySummarySelection, 0, 7, 8, 7, 1, {1}},
      {"remainder of one frame: the piece before ends", 1, 8, 11025, 2049, PlayAll, 0, 0, 0, 0, 2048, {2048}},
      {"no remainder: the piece before ends one frame short", 1, 8, 11025, 4096, PlayAll, 0, 0, 0, 0, 4095,
       {2048, 2047}},
      {"from the view, no remainder: the last sample still plays", 1, 16, 11025, 2047, PlayFromView, 0, 0, 0, 0,
       2047, {4094}},
      {"stereo 16-bit 44100", 2, 16, 44100, 10000, PlayAll, 0, 0, 0, 0, 9999, {32768, 7228}},
      {"stereo 8-bit 22050, many pieces", 2, 8, 22050, 20000, PlayAll, 0, 0, 0, 0, 19999,
       {8192, 8192, 8192, 8192, 7230}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    AudioTestSession s;
    ASSERT_EQ(s.Open(r.channels, r.bits, r.rate, r.frames, Ramp()), 0);
    s.state.view.viewStart = r.viewStart;
    s.state.view.previewStart = r.previewStart;
    s.state.view.previewEnd = r.previewEnd;
    s.state.view.previewState = 2;
    StartPlayback(s.state, r.mode);
    // Asked twice, here and after the end, because the query itself must not change the answer.
    EXPECT_TRUE(IsAudioBusy(s.state));
    EXPECT_TRUE(IsAudioBusy(s.state));
    EXPECT_EQ(s.audio.outputFormat.channels, r.channels);
    EXPECT_EQ(s.audio.outputFormat.bitsPerSample, r.bits);
    EXPECT_EQ(s.audio.outputFormat.sampleRate, r.rate);
    s.PlayToEnd();
    EXPECT_FALSE(s.audio.outputOpen());
    EXPECT_FALSE(IsAudioBusy(s.state));
    EXPECT_FALSE(IsAudioBusy(s.state));
    // Bytes per frame, which turns the row's frame counts into byte offsets: 2 channels of 16 bits
    // give 4.
    const std::int32_t align = r.channels * r.bits / 8;
    EXPECT_EQ(s.audio.writes, r.pieces);
    EXPECT_EQ(s.audio.played, Slice(s.bytes, kDataOffset + r.firstFrame * align, r.playedFrames * align));
    EXPECT_TRUE(s.host.boxes.empty());
    EXPECT_EQ(s.host.statusLine1, "Reproduciendo el sonido.") << "kept after playback";
  }
}

TEST(Playback, TheDeviceClosesOnTheDoneNoticeOfTheLastPiece) {
  // The number of notices equals the number of pieces: 2048 * 4 + 10 frames play as 8201 bytes,
  // four full buffers and one of 9, so the fifth notice closes.
  struct Row {
    std::int32_t frames;
    int noticesBeforeClose;
  };
  // One piece: the first notice closes. Two or more: the notice of the last piece does.
  for (const Row r : {Row{1000, 1}, Row{3048, 2}, Row{2048 * 4 + 10, 5}}) {
    AudioTestSession s;
    ASSERT_EQ(s.Open(1, 8, 11025, r.frames, Ramp()), 0);
    StartPlayback(s.state, PlayAll);
    int notices = 0;
    while (s.audio.outputOpen()) {
      // The assertion also ends the loop: a device left open with nothing queued would otherwise
      // keep it spinning forever.
      ASSERT_TRUE(s.audio.PlayNextBuffer()) << "a buffer must be queued while the device is open";
      notices += s.Deliver();
    }
    EXPECT_EQ(notices, r.noticesBeforeClose) << r.frames;
    EXPECT_EQ(s.audio.calls.back(), "close output");
  }
}

// PlayAll leaves out the last frame, so a sound of one frame has an empty range. That ends
// quietly, with no write and no message box.
TEST(Playback, OneFrameHasNothingToPlay) {
  AudioTestSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 1, Ramp()), 0);
  StartPlayback(s.state, PlayAll);
  EXPECT_FALSE(IsAudioBusy(s.state));
  EXPECT_TRUE(s.audio.writes.empty());
  EXPECT_FALSE(s.audio.outputOpen());
  EXPECT_TRUE(s.host.boxes.empty());
}

TEST(Playback, StopBreaksOffAndTheStaleNoticesChangeNothing) {
  // The sound has 2048 * 9 + 500 frames, so PlayAll needs ten pieces: nine full ones and one of
  // 499 bytes. Two are queued at the start and each handled notice queues one more, so after 8
  // played pieces all ten are written and the last two are only draining.
  struct Row {
    const char* name;
    int piecesPlayed;
    bool noticePending;  // a done notice was posted but not handled when Stop came
  };
  for (const Row r : {Row{"at once", 0, false}, Row{"mid-way", 3, false}, Row{"with a notice pending", 3, true},
                      Row{"while draining", 8, false}}) {
    SCOPED_TRACE(r.name);
    AudioTestSession s;
    ASSERT_EQ(s.Open(1, 8, 11025, 2048 * 9 + 500, Ramp()), 0);
    StartPlayback(s.state, PlayAll);
    for (int i = 0; i < r.piecesPlayed; ++i) {
      s.audio.PlayNextBuffer();
      s.Deliver();
    }
    // Plays one more piece without delivering, so its notice is still waiting when StopAudio runs.
    if (r.noticePending) s.audio.PlayNextBuffer();
    // Taken before the stop, so that a later write or a second enabling shows up as a difference.
    const auto writes = s.audio.writes.size();
    const int enables = s.host.enableCount;
    StopAudio(s.state);
    EXPECT_FALSE(s.audio.outputOpen()) << "silenced at once";
    EXPECT_FALSE(IsAudioBusy(s.state));
    EXPECT_FALSE(IsAudioBusy(s.state));
    EXPECT_EQ(s.host.enableCount, enables + 1);
    // At least one notice is still undelivered after the stop. Handling it must queue no new piece
    // and must leave both flags cleared, or the next playback would start with them set.
    EXPECT_GE(s.Deliver(), 1);
    EXPECT_EQ(s.audio.writes.size(), writes) << "no read after Stop";
    EXPECT_FALSE(s.state.audio.deviceClosed);
    EXPECT_FALSE(s.state.audio.stopRequested);
    EXPECT_TRUE(s.host.boxes.empty());

    // A second playback right after is not blocked by the first one's flags.
    s.audio.played.clear();
    // Both records accumulate across playbacks, so they are emptied before the second run is
    // compared.
    s.audio.writes.clear();
    StartPlayback(s.state, PlayAll);
    s.PlayToEnd();
    EXPECT_FALSE(s.audio.outputOpen());
    EXPECT_EQ(s.audio.played, Slice(s.bytes, kDataOffset, 2048 * 9 + 499));
  }
}

TEST(Playback, TwoPlaysInARow) {
  AudioTestSession s;
  ASSERT_EQ(s.Open(2, 16, 11025, 5000, Ramp()), 0);
  // From the view at 0 all 5000 frames play, 20000 bytes in each run. The second run must start at
  // the first frame again, not where the first one ended.
  for (int run = 0; run < 2; ++run) {
    s.audio.played.clear();
    StartPlayback(s.state, PlayFromView);
    s.PlayToEnd();
    EXPECT_FALSE(IsAudioBusy(s.state)) << run;
    EXPECT_EQ(s.audio.played, Slice(s.bytes, kDataOffset, 5000 * 4)) << run;
  }
}

TEST(Playback, ADataChunkShorterThanItsHeaderEndsWithTheBytesThatExist) {
  AudioTestSession s;
  s.bytes = MakeWave(1, 8, 11025, 10000, Ramp());
  // Cut before loading, so the reader meets a header that promises more than there is. The range
  // would be 9999 bytes, but reading stops after 3000, as 2048 + 952. Here the last existing byte
  // is played too, since the data runs out before the range does.
  s.bytes.resize(kDataOffset + 3000);  // the header still claims 10000 bytes
  ResetDocument(s.state);
  ASSERT_EQ(ReadWaveMemory(s.state, s.bytes, "corto.wav"), 0);
  StartPlayback(s.state, PlayAll);
  s.PlayToEnd();
  EXPECT_FALSE(IsAudioBusy(s.state));
  EXPECT_EQ(s.audio.writes, (std::vector<std::int32_t>{2048, 952}));
  EXPECT_EQ(s.audio.played, Slice(s.bytes, kDataOffset, 3000));
  EXPECT_TRUE(s.state.document.isOpen);
}

TEST(Playback, NoDeviceReports2013AtOnce) {
  // Two ways to have no output: the host offers no audio interface at all, or the device is there
  // but refuses to open. Both must end in the same state, with one message box and no transfer
  // buffer kept.
  for (bool noDevicesAtAll : {true, false}) {
    AudioTestSession s;
    ASSERT_EQ(s.Open(1, 8, 11025, 5000, Ramp()), 0);
    if (noDevicesAtAll)
      s.host.waveAudio = nullptr;
    else
      s.audio.refuseOutput = true;
    StartPlayback(s.state, PlayAll);
    EXPECT_EQ(s.BoxCount(2013), 1);
    EXPECT_FALSE(IsAudioBusy(s.state));
    EXPECT_FALSE(IsAudioBusy(s.state));
    EXPECT_TRUE(s.state.audio.buffer1.empty());
    EXPECT_TRUE(s.state.document.isOpen) << "the document stays loaded";
  }
}

TEST(Playback, NothingWithoutASoundOrWhileBusy) {
  AudioTestSession s;
  StartPlayback(s.state, PlayAll);
  EXPECT_TRUE(s.audio.calls.empty());
  ASSERT_EQ(s.Open(1, 8, 11025, 5000, Ramp()), 0);
  StartPlayback(s.state, PlayAll);
  StartPlayback(s.state, PlayAll);
  // One open and two writes in total: the call without a sound and the one made while busy add
  // nothing. The range of 4999 bytes needs a third piece, but that waits for a done notice.
  EXPECT_EQ(s.audio.calls, (std::vector<std::string>{"open output", "write", "write"}));
}

TEST(Playback, ADeviceThatFailsMidwayEndsAsByStopWith2013) {
  AudioTestSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 20000, Ramp()), 0);
  StartPlayback(s.state, PlayAll);
  s.audio.PlayNextBuffer();
  s.Deliver();
  // The failure comes after one handled notice, with pieces still queued. Delivering it must close
  // the device, end the busy state and show the box once.
  s.audio.FailOutput();
  s.Deliver();
  EXPECT_FALSE(s.audio.outputOpen());
  EXPECT_FALSE(IsAudioBusy(s.state));
  EXPECT_EQ(s.BoxCount(2013), 1);
  EXPECT_TRUE(s.state.document.isOpen);
  s.audio.FailOutput();  // nothing open any more: nothing happens
  s.Deliver();
  EXPECT_EQ(s.BoxCount(2013), 1);
  // and the next playback runs whole
  s.audio.played.clear();
  StartPlayback(s.state, PlayAll);
  s.PlayToEnd();
  // 20000 frames less the last one, at one byte each. played was cleared above, so bytes from the
  // broken-off run don't count.
  EXPECT_EQ(s.audio.played.size(), 19999u);
}

}  // namespace
}  // namespace tarvelo::test
