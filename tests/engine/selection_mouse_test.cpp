#include <gtest/gtest.h>

#include "engine/selection_test_sound.h"
#include "support/idle_devices.h"
#include "view/presentation_options.h"
#include "view/selection.h"

namespace tarvelo {
namespace {

using test::Sine;
using test::SoundSession;

constexpr int kSineAmplitude = 10000;

struct Press {
  int y;
  int mode;
};

// Rows with the tool bar shown (41 rows) above the strip: zero1 208, zero2 469.
TEST(SelectionMouse, LeftPressRowsChooseTheChannels) {
  SoundSession s;
  ASSERT_EQ(s.Open(2, 16, 11025, 5000, Sine(100, kSineAmplitude)), 0);
  const Press rows[] = {
      {80, 0},  {81, 1},  {208, 1}, {209, 20}, {340, 20}, {468, 20},
      {469, 2}, {596, 2}, {597, 0}, {700, 0},
  };
  for (const auto& r : rows) {
    s.state.view.selectionMode = 0;
    FormMouseDown(s.state, MouseButton::Left, false, 300, r.y);
    EXPECT_EQ(s.state.view.selectionMode, r.mode) << "row " << r.y;
    EXPECT_EQ(s.state.view.dragging, r.mode != 0) << "row " << r.y;
    if (r.mode != 0) EXPECT_EQ(s.state.view.selectionAnchor, 300);
  }
}

TEST(SelectionMouse, LeftPressInAMonoSoundSelectsItsOneChannel) {
  SoundSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 5000, Sine(100, 100)), 0);
  const Press rows[] = {{80, 0}, {81, 10}, {208, 10}, {335, 10}, {336, 0}, {400, 0}};
  for (const auto& r : rows) {
    FormMouseDown(s.state, MouseButton::Left, false, 10, r.y);
    EXPECT_EQ(s.state.view.selectionMode, r.mode) << "row " << r.y;
  }
}

TEST(SelectionMouse, DragStaysWithinTheViewColumns) {
  SoundSession s;
  ASSERT_EQ(s.Open(1, 16, 11025, 8000, Sine(100, kSineAmplitude)), 0);
  ViewState& view = s.state.view;
  FormMouseDown(s.state, MouseButton::Left, false, 200, 150);
  const struct {
    int x;
    int end;
  } moves[] = {{250, 250}, {5000, 4095}, {-30, 0}, {4095, 4095}, {120, 120}};
  for (const auto& m : moves) {
    FormMouseMove(s.state, false, m.x, 150);
    EXPECT_EQ(view.selectionEnd, m.end) << m.x;
  }
  EXPECT_EQ(view.selectionAnchor, 200);
  FormMouseUp(s.state, MouseButton::Left, false, 120, 150);
  EXPECT_FALSE(view.dragging);
  FormMouseMove(s.state, false, 900, 150);
  EXPECT_EQ(view.selectionEnd, 120);
  EXPECT_EQ(view.selectionMode, 10);
  // A new press elsewhere starts again; one below the channels only clears.
  FormMouseDown(s.state, MouseButton::Left, false, 40, 700);
  EXPECT_EQ(view.selectionMode, 0);
}

TEST(SelectionMouse, TwoRightClicksMeasureOnePeriod) {
  SoundSession s;
  ASSERT_EQ(s.Open(2, 16, 11025, 5000, Sine(100, kSineAmplitude)), 0);
  ViewState& view = s.state.view;
  FormMouseDown(s.state, MouseButton::Right, false, 10, 150);
  EXPECT_EQ(view.selectionMode, 1);
  EXPECT_EQ(view.selectionAnchor, 100);
  EXPECT_EQ(view.selectionEnd, 100);
  FormMouseDown(s.state, MouseButton::Right, false, 150, 150);
  EXPECT_EQ(view.selectionAnchor, 100);
  EXPECT_EQ(view.selectionEnd, 200);
  // In channel 2's area the same snaps channel 2.
  FormMouseDown(s.state, MouseButton::Right, false, 250, 480);
  EXPECT_EQ(view.selectionMode, 2);
  EXPECT_EQ(view.selectionAnchor, 300);
  EXPECT_EQ(view.selectionEnd, 300);
}

TEST(SelectionMouse, OnlyAPointLeftOfTheClickIsExtended) {
  struct Case {
    int mode, anchor, end;  // selection before the click
    int x;
    int wantAnchor, wantEnd;
  } cases[] = {
      {1, 100, 100, 150, 100, 200},   // point to the left: extended
      {1, 100, 100, 100, 200, 200},   // on the point: a new point
      {1, 300, 300, 150, 200, 200},   // point to the right: a new point
      {1, 100, 140, 150, 200, 200},   // a range: a new point
      {2, 100, 100, 150, 200, 200},   // a point of the other channel: a new point
      {10, 100, 100, 150, 200, 200},  // a dragged point of a mono sound is mode 10, not 1
  };
  for (const auto& c : cases) {
    SoundSession s;
    ASSERT_EQ(s.Open(c.mode == 10 ? 1 : 2, 16, 11025, 5000, Sine(100, kSineAmplitude)), 0);
    ViewState& view = s.state.view;
    view.selectionMode = c.mode;
    view.selectionAnchor = c.anchor;
    view.selectionEnd = c.end;
    FormMouseDown(s.state, MouseButton::Right, false, c.x, 150);
    EXPECT_EQ(view.selectionMode, 1) << c.mode << ' ' << c.anchor << ' ' << c.x;
    EXPECT_EQ(view.selectionAnchor, c.wantAnchor) << c.mode << ' ' << c.anchor << ' ' << c.x;
    EXPECT_EQ(view.selectionEnd, c.wantEnd) << c.mode << ' ' << c.anchor << ' ' << c.x;
  }
}

TEST(SelectionMouse, TheCrossingSearchEndsAtTheWindowAndAtTheLoadedFrames) {
  SoundSession s;
  ASSERT_EQ(s.Open(1, 16, 11025, 4250, Sine(100, kSineAmplitude)), 0);
  ViewState& view = s.state.view;
  // The crossing at 200 is found from its left step at column 199.
  const struct {
    int width;
    bool found;
  } widths[] = {{198, false}, {199, true}, {1024, true}};
  for (const auto& w : widths) {
    view.selectionMode = 0;
    FormMouseDown(s.state, MouseButton::Right, false, 150, 150, w.width);
    EXPECT_EQ(view.selectionMode != 0, w.found) << w.width;
  }
  // A kept point stays when no crossing follows.
  view.selectionMode = 1;
  view.selectionAnchor = view.selectionEnd = 120;
  FormMouseDown(s.state, MouseButton::Right, false, 150, 150, 180);
  EXPECT_EQ(view.selectionMode, 1);
  EXPECT_EQ(view.selectionEnd, 120);

  // Near the end the view holds 50 frames; the columns after them keep the earlier view's
  // values, which must not count as a crossing.
  LoadView(s.state, 4200, kViewFrames);
  view.viewStart = 4200;
  ASSERT_EQ(view.viewCount, 50);
  ASSERT_LT(view.values1[99], 0);
  ASSERT_GT(view.values1[100], 0);
  FormMouseDown(s.state, MouseButton::Right, false, 0, 150);
  EXPECT_EQ(view.selectionMode, 0);
}

TEST(SelectionMouse, ZeroSampleBetweenANegativeAndAPositiveIsTheCrossing) {
  const std::int32_t values[] = {0, 5, -4, 0, 3, -2, -1, 6, 0, -3, 0, 0, 2};
  SoundSession s;
  ASSERT_EQ(s.Open(1, 16, 11025, 13, [&](std::int32_t n, int) { return values[n]; }), 0);
  // Column 0 is 0 with nothing to its left: not a crossing. Then 3 (−4, 0, 3) and the step
  // −1 → 6 at 6 (6 + 1/7 rounds to 6); the 0 at 11 has 0 on its left, which does not count.
  const struct {
    int x, crossing;
  } clicks[] = {{0, 3}, {4, 6}, {7, -1}};
  for (const auto& c : clicks) {
    auto found = FindRisingZeroCrossing(s.state.view, 1, c.x, 1024);
    EXPECT_EQ(found.value_or(-1), c.crossing) << c.x;
  }
  // A step whose zero lies past the middle snaps to its right end.
  const std::int32_t late[] = {-9, 1};
  SoundSession t;
  ASSERT_EQ(t.Open(1, 16, 11025, 2, [&](std::int32_t n, int) { return late[n]; }), 0);
  EXPECT_EQ(FindRisingZeroCrossing(t.state.view, 1, 0, 1024).value_or(-1), 1);
}

TEST(SelectionMouse, StripClicksMoveTheViewAndCycleTheStripSelection) {
  SoundSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 40960, Sine(100, 100)), 0);
  ViewState& view = s.state.view;
  view.clientRect.right = 1024;
  view.selectionMode = 10;
  FormMouseDown(s.state, MouseButton::Left, false, 512, 50);  // strip rows are 41..74
  EXPECT_EQ(view.viewStart, 20480);
  EXPECT_EQ(view.viewCount, 4096);
  EXPECT_EQ(view.selectionMode, 0);
  EXPECT_EQ(view.values1[0], test::Sine(100, 100)(20480, 0));

  const struct {
    int x;
    int state, start, end;
  } clicks[] = {
      {256, 1, 10240, 10240}, {128, 2, 5120, 10240}, {900, 0, -1, -1}, {768, 1, 30720, 30720},
  };
  const int enabledBefore = s.host.enableCount;
  for (const auto& c : clicks) {
    FormMouseDown(s.state, MouseButton::Right, false, c.x, 60);
    EXPECT_EQ(view.previewState, c.state) << c.x;
    if (c.state != 0) {
      EXPECT_EQ(view.previewStart, c.start) << c.x;
      EXPECT_EQ(view.previewEnd, c.end) << c.x;
    }
  }
  EXPECT_EQ(s.host.enableCount - enabledBefore, 4);
  // Over the tool bar nothing happens.
  FormMouseDown(s.state, MouseButton::Left, false, 100, 20);
  EXPECT_EQ(view.viewStart, 20480);
}

TEST(SelectionMouse, StripMappingNeedsMoreThan32Bits) {
  const struct {
    std::int64_t x;
    std::int32_t count, width, frame;
  } cases[] = {
      {4000, 2000000000, 4096, 1953125000},  // the product is 8e12
      {1023, 2147483647, 1024, 2145386495},  // round(2145386495.0009…)
      {1, 2, 4, 0},                          // 0.5 goes to the even 0
      {3, 2, 4, 2},                          // 1.5 goes to the even 2
      {10, 100, 0, 0},                       // no width painted yet
      {2000, 100, 1000, 100},                // never past the end
  };
  for (const auto& c : cases) EXPECT_EQ(StripFrame(c.x, c.count, c.width), c.frame) << c.x << ' ' << c.count;
}

TEST(SelectionMouse, NothingHappensWhileAudioRunsOrNoSoundIsOpen) {
  SoundSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 5000, Sine(100, 100)), 0);
  s.state.audio.playbackDevice = std::make_unique<test::IdleOutput>();
  FormMouseDown(s.state, MouseButton::Left, false, 10, 150);
  FormMouseDown(s.state, MouseButton::Right, false, 10, 60);
  s.host.statusLine1 = "kept";
  FormMouseMove(s.state, false, 10, 150);
  EXPECT_EQ(s.state.view.selectionMode, 0);
  EXPECT_EQ(s.state.view.previewState, 0);
  EXPECT_EQ(s.host.statusLine1, "kept");
  s.state.audio.playbackDevice.reset();
  ResetDocument(s.state);
  FormMouseDown(s.state, MouseButton::Left, false, 10, 150);
  EXPECT_EQ(s.state.view.selectionMode, 0);
}

TEST(SelectionMouse, HiddenToolBarAndStripMoveTheAreasUp) {
  SoundSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 50000, Sine(100, 100)), 0);
  ViewState& view = s.state.view;
  PresentationOptions options;
  options.toolBar = false;
  options.summary = false;
  ApplyPresentationOptions(view, options);
  EXPECT_EQ(ComputeLayout(view).top1, 5);
  EXPECT_EQ(CurrentPresentationOptions(view), options);
  const Press rows[] = {{5, 0}, {6, 10}, {260, 10}, {261, 0}};
  for (const auto& r : rows) {
    view.selectionMode = 0;
    FormMouseDown(s.state, MouseButton::Left, false, 30, r.y);
    EXPECT_EQ(view.selectionMode, r.mode) << r.y;
  }
  EXPECT_EQ(view.viewStart, 0);  // no strip to move the view with
  // Only the strip hidden: its rows are gone, the areas start under the tool bar.
  options.toolBar = true;
  ApplyPresentationOptions(view, options);
  EXPECT_EQ(ComputeLayout(view).top1, 46);
  FormMouseDown(s.state, MouseButton::Left, false, 500, 44);
  EXPECT_EQ(view.viewStart, 0);
  EXPECT_EQ(view.selectionMode, 0);
}

}  // namespace
}  // namespace tarvelo
