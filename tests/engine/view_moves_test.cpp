// Moving the view from the keyboard and the wheel: the frame it lands on, clamped to the
// sound, and the same reload as a click in the summary strip.
#include <gtest/gtest.h>

#include <memory>

#include "engine/selection_test_sound.h"
#include "support/idle_devices.h"
#include "view/view_moves.h"

namespace tarvelo {
namespace {

TEST(ViewMoves, LandsWithinTheSound) {
  struct Row {
    ViewMove move;
    std::int32_t start, count, width, expected;
  };
  const Row rows[] = {
      {ViewMove::TenthForward, 0, 50000, 1024, 102},
      {ViewMove::TenthBack, 50, 50000, 1024, 0},             // not before the first frame
      {ViewMove::PageForward, 48000, 50000, 1024, 48976},    // the last full view
      {ViewMove::PageForward, 49500, 50000, 1024, 49500},    // a strip click went further: stays
      {ViewMove::PageBack, 49500, 50000, 1024, 48476},       // and back goes back
      {ViewMove::End, 49500, 50000, 1024, 48976},
      {ViewMove::Start, 777, 50000, 1024, 0},
      {ViewMove::End, 0, 500, 1024, 0},                      // shorter than the view
      {ViewMove::TenthForward, 0, 500, 1024, 0},
      {ViewMove::TenthForward, 0, 100000, 6000, 409},        // no wider than the 4096 frames held
      {ViewMove::PageForward, 0, 100000, 6000, 4096},
      {ViewMove::TenthForward, 0, 100, 5, 1},                // at least one frame a step
      {ViewMove::PageForward, 2147482000, 2147483647, 1024, 2147483647 - 1024},  // no overflow near the top
      {ViewMove::End, 0, 0, 1024, 0},
  };
  for (const Row& r : rows)
    EXPECT_EQ(MovedViewStart(r.move, r.start, r.count, r.width), r.expected)
        << int(r.move) << " from " << r.start << " of " << r.count << " in " << r.width;
}

TEST(ViewMoves, WheelTurnsTenthsPerNotch) {
  const std::pair<int, std::int32_t> turns[] = {{-120, 1102}, {120, 898}, {-240, 1204}, {-12, 1010}, {0, 1000},
                                                {-120000, 48976}, {120000, 0}};
  for (const auto& [delta, expected] : turns) EXPECT_EQ(ScrolledViewStart(1000, 50000, 1024, delta), expected) << delta;
}

TEST(ViewMoves, ReloadsAndDropsTheSelectionOnlyWhileASoundIsOpenAndIdle) {
  test::SoundSession sound;
  ASSERT_EQ(sound.Open(1, 8, 11025, 20000, [](std::int32_t n, int) { return std::int32_t(n % 100) - 50; }), 0);
  ProgramState& state = sound.state;
  state.view.selectionMode = 10;
  state.view.dragging = true;
  MoveView(state, ViewMove::PageForward, 1024);
  EXPECT_EQ(state.view.viewStart, 1024);
  EXPECT_EQ(state.view.values1[0], 1024 % 100 - 50);
  EXPECT_EQ(state.view.selectionMode, 0);
  EXPECT_FALSE(state.view.dragging);
  state.audio.recordingDevice = std::make_unique<test::IdleInput>();
  MoveView(state, ViewMove::Start, 1024);
  ScrollView(state, 120, 1024);
  EXPECT_EQ(state.view.viewStart, 1024) << "no move while a device runs";
  state.audio.recordingDevice.reset();
  ScrollView(state, 120, 1024);
  EXPECT_EQ(state.view.viewStart, 922);
}

}  // namespace
}  // namespace tarvelo
