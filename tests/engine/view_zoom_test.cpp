// The view at every zoom: the same frames give the same read-out, the same Fourier exchange
// lines and the same bytes played as at the original size; zoom steps, the wheel, moves and
// strip clicks at other scales.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/fourier.h"
#include "audio/playback.h"
#include "engine/audio_test_session.h"
#include "view/readout.h"
#include "view/selection.h"
#include "view/view_moves.h"
#include "view/view_zoom.h"

namespace tarvelo::test {
namespace {

constexpr int kWidth = 1024;
constexpr int kChannel1Row = 100;  // inside channel 1 with the tool bar and the strip shown

struct Measured {
  std::pair<std::string, std::string> readout;
  std::vector<std::string> exchange;
  std::int64_t first = 0, last = 0;
};

Measured Measure(ProgramState& state) {
  Measured m;
  m.readout = SelectionReadout(state);
  const FourierSelection selection = CheckFourierSelection(state.view);
  EXPECT_EQ(selection.message, 0);
  m.exchange = FourierExchangeLines(state.document.sampleRate, state.document.bitsPerSample,
                                    ComputeSelectionFourier(state, selection, 20));
  m.first = state.view.viewStart + std::int64_t(std::min(state.view.selectionAnchor, state.view.selectionEnd));
  m.last = state.view.viewStart + std::int64_t(std::max(state.view.selectionAnchor, state.view.selectionEnd));
  return m;
}

// A right click at the column showing `frame`, with the view centred near it at the scale.
void RightClickAt(ProgramState& state, std::int64_t frame, double framesPerColumn) {
  const double half = kWidth * framesPerColumn / 2;
  ApplyViewMapping(state, {std::max<std::int64_t>(0, frame - std::int64_t(half)), framesPerColumn}, kWidth);
  ASSERT_EQ(state.view.framesPerColumn, framesPerColumn);
  const std::int64_t x = OffsetColumn(state.view, frame - state.view.viewStart);
  ASSERT_LE(state.view.viewStart + ColumnOffset(state.view, double(x)), frame);
  FormMouseDown(state, MouseButton::Right, false, int(x), kChannel1Row, kWidth);
}

TEST(ViewZoom, TheSameFramesReadOutAndAnalyseTheSameAtEveryScale) {
  for (const int bits : {8, 16}) {
    SoundSession s;
    // A period of 100 frames with a drift, so that the precise frequency differs from R / D.
    ASSERT_EQ(s.Open(1, bits, 11025, 60000,
                     [bits](std::int32_t n, int) {
                       const double phase = 2 * std::acos(-1.0) * (double(n % 100) + 0.3) / 100;
                       return std::int32_t(std::lround((bits == 8 ? 100 : 20000) * std::sin(phase) + (n % 7)));
                     }),
              0);
    ProgramState& state = s.state;
    // The original size: the view from frame 2000, right clicks at columns 50 and 250.
    ShowViewFrom(state, 2000);
    FormMouseDown(state, MouseButton::Right, false, 50, kChannel1Row, kWidth);
    FormMouseDown(state, MouseButton::Right, false, 250, kChannel1Row, kWidth);
    const Measured original = Measure(state);
    ASSERT_NEAR(double(original.first), 2100, 2);
    ASSERT_NEAR(double(original.last), 2300, 2);
    ASSERT_FALSE(original.readout.second.empty());
    for (const double fpc : {1.0 / 32, 1.0 / 8, 0.5, 2.0, 8.0, 64.0}) {
      SCOPED_TRACE(std::to_string(bits) + " bits, frames a column " + std::to_string(fpc));
      state.view.selectionMode = 0;
      RightClickAt(state, 2090, fpc);
      RightClickAt(state, 2290, fpc);
      const Measured zoomed = Measure(state);
      EXPECT_EQ(zoomed.first, original.first);
      EXPECT_EQ(zoomed.last, original.last);
      EXPECT_EQ(zoomed.readout, original.readout);
      EXPECT_EQ(zoomed.exchange, original.exchange);
      // Back at the original size the selection keeps its frames and reads out the same.
      ApplyViewMapping(state, {2000, 1.0}, kWidth);
      EXPECT_EQ(SelectionReadout(state), original.readout);
    }
  }
}

TEST(ViewZoom, ThePointerReadsTheFrameUnderItAtEveryScale) {
  SoundSession s;
  ASSERT_EQ(s.Open(2, 16, 48000, 200000, [](std::int32_t n, int c) { return std::int32_t((n * 37 + c * 500) % 30000); }),
            0);
  ProgramState& state = s.state;
  ShowViewFrom(state, 100000);
  const std::string atOriginal = PointerReadout(state, 300, kChannel1Row);
  ASSERT_FALSE(atOriginal.empty());
  struct Row {
    double fpc;
    std::int64_t first;
    int x;
  };
  // Frame 100300 under the pointer at each scale.
  const Row rows[] = {{1.0 / 32, 100290, 320}, {0.25, 100200, 400}, {4.0, 100000, 75}, {16.0, 99900, 25}};
  for (const Row& r : rows) {
    ApplyViewMapping(state, {r.first, r.fpc}, kWidth);
    EXPECT_EQ(PointerReadout(state, r.x, kChannel1Row), atOriginal) << r.fpc;
  }
  // Past the window's columns nothing is read out; past the sound neither.
  EXPECT_EQ(PointerReadout(state, kWidth, kChannel1Row), "");
  ApplyViewMapping(state, {199990, 0.5}, kWidth);
  EXPECT_EQ(PointerReadout(state, 1000, kChannel1Row), "");
}

TEST(ViewZoom, TheViewPlaysTheSameBytesAtEveryScale) {
  std::vector<std::uint8_t> original;
  for (const double fpc : {1.0, 1.0 / 32, 0.5, 2.0, 8.0}) {
    AudioTestSession s;
    ASSERT_EQ(s.Open(1, 16, 11025, 30000, Ramp()), 0);
    ApplyViewMapping(s.state, {12345, fpc}, kWidth);
    ASSERT_EQ(s.state.view.viewStart, 12345);
    StartPlayback(s.state, PlayFromView);
    s.PlayToEnd();
    if (fpc == 1.0) original = s.audio.played;
    EXPECT_EQ(s.audio.played, original) << fpc;
  }
  EXPECT_EQ(original.size(), std::size_t(30000 - 12345) * 2);
}

TEST(ViewZoom, StepsKeepTheirFrameAndStayWithinTheSound) {
  SoundSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 100000, [](std::int32_t n, int) { return std::int32_t(n % 50) - 25; }), 0);
  ProgramState& state = s.state;
  constexpr int w = 1000;
  struct Row {
    const char* name;
    std::int64_t first;
    double fpc;
    ZoomStep step;
    std::int64_t expectedFirst;
    double expectedFpc;
  };
  const Row rows[] = {
      {"in about the middle", 0, 1.0, ZoomStep::In, 250, 0.5},
      {"out, not before the first frame", 0, 1.0, ZoomStep::Out, 0, 2.0},
      {"out about the middle", 40000, 2.0, ZoomStep::Out, 39000, 4.0},
      {"in at the closest stays", 5000, 1.0 / 32, ZoomStep::In, 5000, 1.0 / 32},
      {"out at the whole sound stays", 0, 100.0, ZoomStep::Out, 0, 100.0},
      {"the whole sound", 5000, 0.5, ZoomStep::All, 0, 100.0},
      {"the original size keeps the middle", 10000, 4.0, ZoomStep::Original, 11500, 1.0},
      {"not past the last full view", 99700, 0.25, ZoomStep::Out, 99500, 0.5},
      {"nothing selected: no change", 3000, 2.0, ZoomStep::Selection, 3000, 2.0},
  };
  for (const Row& r : rows) {
    state.view.selectionMode = 0;
    ApplyViewMapping(state, {r.first, r.fpc}, w);
    ZoomView(state, r.step, w);
    EXPECT_EQ(state.view.viewStart, r.expectedFirst) << r.name;
    EXPECT_DOUBLE_EQ(state.view.framesPerColumn, r.expectedFpc) << r.name;
  }
  // The selection across the width, and kept in frames through every step.
  ApplyViewMapping(state, {1000, 1.0}, w);
  state.view.selectionMode = 10;
  state.view.selectionAnchor = 300;
  state.view.selectionEnd = 100;
  ZoomView(state, ZoomStep::Selection, w);
  EXPECT_EQ(state.view.viewStart, 1100);
  EXPECT_DOUBLE_EQ(state.view.framesPerColumn, 201.0 / w);
  EXPECT_EQ(state.view.viewStart + state.view.selectionEnd, 1100);
  EXPECT_EQ(state.view.viewStart + state.view.selectionAnchor, 1300);
  // With no channel selection, the strip's.
  state.view.selectionMode = 0;
  state.view.previewState = 2;
  state.view.previewStart = 50000;
  state.view.previewEnd = 59999;
  ZoomView(state, ZoomStep::Selection, w);
  EXPECT_EQ(state.view.viewStart, 50000);
  EXPECT_DOUBLE_EQ(state.view.framesPerColumn, 10.0);
}

TEST(ViewZoom, TheWheelZoomsAboutThePointerAndMovesByWhatIsShown) {
  SoundSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 100000, [](std::int32_t n, int) { return std::int32_t(n % 50) - 25; }), 0);
  ProgramState& state = s.state;
  constexpr int w = 1000;
  ShowViewFrom(state, 20000);
  ZoomViewByWheel(state, 120, 200, w);  // a notch away: in
  EXPECT_DOUBLE_EQ(state.view.framesPerColumn, 0.5);
  EXPECT_EQ(state.view.viewStart, 20100) << "frame 20200 stays under column 200";
  ZoomViewByWheel(state, -360, 200, w);  // three notches back: out to 4
  EXPECT_DOUBLE_EQ(state.view.framesPerColumn, 4.0);
  EXPECT_EQ(state.view.viewStart, 19400);
  // Keys and the wheel move by the same tenths and pages of the 4000 frames shown.
  MoveView(state, ViewMove::TenthForward, w);
  EXPECT_EQ(state.view.viewStart, 19800);
  MoveView(state, ViewMove::PageForward, w);
  EXPECT_EQ(state.view.viewStart, 23800);
  ScrollView(state, 120, w);
  EXPECT_EQ(state.view.viewStart, 23400);
  MoveView(state, ViewMove::End, w);
  EXPECT_EQ(state.view.viewStart, 96000);
  // A strip click centres the view on its frame at this zoom, and at the original size
  // starts it there, as always.
  state.view.clientRect = {0, 0, w, 725};
  FormMouseDown(state, MouseButton::Left, false, 500, 50);
  EXPECT_EQ(state.view.viewStart, 48000);
  EXPECT_EQ(ShownRange(state, w), (std::pair<std::int64_t, std::int64_t>(48000, 4000)));
  ZoomView(state, ZoomStep::Original, w);
  FormMouseDown(state, MouseButton::Left, false, 500, 50);
  EXPECT_EQ(state.view.viewStart, 50000);
  // The vertical zoom: 1 to 64, a notch doubles or halves it.
  for (int i = 0; i < 8; ++i) VerticalZoomByWheel(state, 120);
  EXPECT_EQ(state.view.verticalZoom, 64);
  VerticalZoomByWheel(state, -120);
  EXPECT_EQ(state.view.verticalZoom, 32);
  SetVerticalZoom(state, 0);
  EXPECT_EQ(state.view.verticalZoom, 1);
}

}  // namespace
}  // namespace tarvelo::test

#include "view/view_scales.h"

namespace tarvelo::test {
namespace {

TEST(ViewScales, TheRulerStepsRoundlyInItsUnitAndTheScaleFollowsTheVerticalZoom) {
  SoundSession s;
  ASSERT_EQ(s.Open(1, 16, 11025, 100000, Ramp()), 0);
  ProgramState& state = s.state;
  ShowViewFrom(state, 11025);
  struct Row {
    RulerUnit unit;
    double fpc;
    int column0, column1;
    const char *label0, *label1;
  };
  const Row rows[] = {
      {RulerUnit::Seconds, 1.0, 0, 110, "1", "1,01"},  // 10 ms apart: 110.25 columns
      {RulerUnit::Milliseconds, 1.0, 0, 110, "1000", "1010"},
      {RulerUnit::Frames, 1.0, 75, 175, "11100", "11200"},
      {RulerUnit::Frames, 1.0 / 32, 0, 160, "11025", "11030"},  // whole frames, 5 apart
      {RulerUnit::Seconds, 64.0, 0, 172, "1", "2"},  // 5760 frames at least: a step of 1 s
  };
  for (const Row& r : rows) {
    ApplyViewMapping(state, {11025, r.fpc}, 1024);
    const std::vector<ScaleMark> marks = RulerMarks(state, r.unit, 1024);
    ASSERT_GE(marks.size(), 2u) << r.label0;
    EXPECT_EQ(marks[0].position, r.column0) << r.label0;
    EXPECT_EQ(marks[1].position, r.column1) << r.label0;
    EXPECT_EQ(marks[0].label, r.label0);
    EXPECT_EQ(marks[1].label, r.label1);
  }
  EXPECT_TRUE(RulerMarks(state, RulerUnit::None, 1024).empty());
  SetVerticalZoom(state, 4);
  const std::vector<ScaleMark> scale = AmplitudeMarks(state, 1);
  ASSERT_EQ(scale.size(), 9u);
  const ViewLayout layout = ComputeLayout(state.view, 1);
  EXPECT_EQ(scale.front().position, layout.top1);
  EXPECT_EQ(scale.front().label, "8192");
  EXPECT_EQ(scale[4].position, layout.zero1);
  EXPECT_EQ(scale[4].label, "0");
  EXPECT_EQ(scale.back().position, layout.bottom1);
  EXPECT_EQ(scale.back().label, "-8192");
}

}  // namespace
}  // namespace tarvelo::test
