// Loop playback and the play cursor: the device receives the range again and again with
// nothing between the rounds, the cursor follows the device's played position, the view
// turns pages after it and comes back when playback ends.
#include <gtest/gtest.h>

#include "audio/playback.h"
#include "engine/audio_test_session.h"
#include "view/view_moves.h"
#include "view/view_zoom.h"

namespace tarvelo::test {
namespace {

constexpr int kDataOffset = 44;

TEST(LoopPlayback, TheDeviceGetsTheRangeAgainAndAgainUntilStop) {
  struct Row {
    int channels, bits;
    std::int64_t first, count;
  };
  // Shorter than a buffer, longer than one, and a single frame.
  const Row rows[] = {{1, 16, 500, 1000}, {2, 16, 100, 5000}, {2, 8, 7, 1}, {1, 8, 0, 2048}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.count) + " frames");
    AudioTestSession s;
    ASSERT_EQ(s.Open(r.channels, r.bits, 11025, 20000, Ramp()), 0);
    StartLoopPlayback(s.state, r.first, r.count);
    ASSERT_TRUE(IsAudioBusy(s.state));
    for (int i = 0; i < 9; ++i) {
      ASSERT_TRUE(s.audio.PlayNextBuffer());
      s.Deliver();
    }
    EXPECT_TRUE(IsAudioBusy(s.state)) << "a loop plays on";
    const std::size_t align = std::size_t(r.channels * r.bits / 8);
    const std::size_t from = kDataOffset + std::size_t(r.first) * align, bytes = std::size_t(r.count) * align;
    ASSERT_EQ(s.audio.played.size(), 9 * std::size_t(s.state.audio.bufferBytes));
    for (std::size_t i = 0; i < s.audio.played.size(); ++i)
      ASSERT_EQ(s.audio.played[i], s.bytes[from + i % bytes]) << "byte " << i;
    StopAudio(s.state);
    s.Deliver();
    EXPECT_FALSE(IsAudioBusy(s.state));
    EXPECT_FALSE(s.audio.outputOpen());
    // The next playback is a plain one again.
    StartPlayback(s.state, PlayAll);
    s.PlayToEnd();
    EXPECT_FALSE(IsAudioBusy(s.state));
  }
}

TEST(PlayCursor, FollowsThePlayedPositionAndTheViewTurnsPagesAndReturns) {
  AudioTestSession s;
  ASSERT_EQ(s.Open(1, 16, 11025, 60000, Ramp()), 0);
  ProgramState& state = s.state;
  constexpr int width = 1000;
  EXPECT_EQ(PlayingFrame(state), -1);
  // A loop of 1000 frames from 500: the frame heard goes round.
  StartLoopPlayback(state, 500, 1000);
  EXPECT_EQ(PlayingFrame(state), 500);
  s.audio.PlayNextBuffer();  // 2048 frames heard
  s.Deliver();
  s.audio.heardOfNextBuffer = 200;  // and 100 more
  EXPECT_EQ(PlayingFrame(state), 500 + (2048 + 100) % 1000);
  EXPECT_EQ(PlayingFrame(state, 900), 500 + (2048 + 100 + 900) % 1000) << "ahead, round the loop";
  s.audio.heardOfNextBuffer = 0;
  StopAudio(state);
  s.Deliver();
  EXPECT_EQ(PlayingFrame(state), -1);

  // From the view at 1000: the cursor leaves the 1000 frames shown, the view turns a page.
  ShowViewFrom(state, 1000);
  state.view.selectionMode = 10;
  state.view.selectionAnchor = 10;
  state.view.selectionEnd = 20;
  StartPlayback(state, PlayFromView);
  EXPECT_FALSE(FollowPlayCursor(state, PlayingFrame(state), width));
  EXPECT_EQ(state.view.playCursor, 1000);
  s.audio.heardOfNextBuffer = 2 * 999;
  EXPECT_FALSE(FollowPlayCursor(state, PlayingFrame(state), width)) << "frame 1999 is still shown";
  s.audio.heardOfNextBuffer = 2 * 1000;
  EXPECT_TRUE(FollowPlayCursor(state, PlayingFrame(state), width));
  EXPECT_EQ(state.view.viewStart, 2000);
  EXPECT_EQ(state.view.values1[0], Ramp()(2000, 0));
  EXPECT_EQ(state.view.viewStart + state.view.selectionAnchor, 1010) << "the selection keeps its frames";
  // Stopped: the view is back where it was.
  StopAudio(state);
  s.Deliver();
  FollowPlayCursor(state, PlayingFrame(state), width);
  EXPECT_EQ(state.view.viewStart, 1000);
  EXPECT_EQ(state.view.playCursor, -1);
  EXPECT_EQ(state.view.selectionAnchor, 10);
}

TEST(LoopPlayback, LoopsTheSelectionTheStripsOrTheView) {
  SoundSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 50000, Ramp()), 0);
  ProgramState& state = s.state;
  ShowViewFrom(state, 3000);
  using Range = std::pair<std::int64_t, std::int64_t>;
  EXPECT_EQ(LoopRange(state, 800), (Range{3000, 800})) << "the frames shown";
  state.view.previewState = 2;
  state.view.previewStart = 100;
  state.view.previewEnd = 400;
  EXPECT_EQ(LoopRange(state, 800), (Range{100, 300}));
  state.view.selectionMode = 1;
  state.view.selectionAnchor = 300;
  state.view.selectionEnd = 100;
  EXPECT_EQ(LoopRange(state, 800), (Range{3100, 200})) << "a whole number of periods from crossing to crossing";
}

}  // namespace
}  // namespace tarvelo::test
