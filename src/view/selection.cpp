#include "view/selection.h"

#include <algorithm>

#include "program/program_state.h"
#include "document/number_text.h"
#include "document/wave_reader.h"
#include "view/layout.h"
#include "view/view_moves.h"
#include "view/view_zoom.h"

namespace tarvelo {

namespace {

bool MouseActive(const ProgramState& state) { return state.document.isOpen && !IsAudioBusy(state); }

// A drag or a press never leaves the columns of the view; at the original size those are
// the 4096 frames it holds, at any other scale the frames of the window's columns, within
// the sound.
std::int32_t PressedFrame(const ProgramState& state, int x) {
  const ViewState& view = state.view;
  if (AtOriginalSize(view)) return std::clamp(x, 0, kViewFrames - 1);
  const int column = std::clamp(x, 0, std::max(0, view.clientRect.right - 1));
  const std::int64_t offset = ColumnOffset(view, column);
  return std::int32_t(std::clamp<std::int64_t>(offset, -std::int64_t(view.viewStart),
                                               std::int64_t(state.document.sampleCount) - view.viewStart));
}

void LeftPress(ProgramState& state, const ViewLayout& layout, int x, int y) {
  ViewState& view = state.view;
  view.dragging = false;
  if (InSummaryStrip(view, layout, y)) {
    const std::int32_t width = view.clientRect.right;
    ShowViewFrom(state, StripClickStart(state, StripFrame(x, state.document.sampleCount, width), width));
    return;
  }
  ClearSelection(state);
  const int mode = LeftPressMode(layout, state.document.channels, y);
  if (mode == 0) return;
  view.selectionMode = mode;
  view.selectionAnchor = view.selectionEnd = PressedFrame(state, x);
  view.dragging = true;
  state.host->Repaint();
}

void StripRightClick(ProgramState& state, int x, std::int32_t width) {
  ViewState& view = state.view;
  view.previewState = (view.previewState + 1) % 3;
  const std::int32_t p = StripFrame(x, state.document.sampleCount, width);
  if (view.previewState == 1) {
    view.previewStart = view.previewEnd = p;
  } else if (view.previewState == 2) {
    view.previewStart = std::min({view.previewStart, view.previewEnd, p});
    view.previewEnd = std::max({view.previewStart, view.previewEnd, p});
  }
  state.host->Repaint();
  state.host->EnableCommands();
}

void ChannelRightClick(ProgramState& state, int channel, int x, std::int32_t width) {
  ViewState& view = state.view;
  // A single point of this channel left of the click is extended to the next crossing;
  // anything else starts anew.
  const bool original = AtOriginalSize(view);
  const std::int64_t at = original ? x : ColumnOffset(view, x);
  const bool keep =
      view.selectionMode == channel && view.selectionAnchor == view.selectionEnd && at > view.selectionAnchor;
  if (!keep) ClearSelection(state);
  std::optional<std::int32_t> crossing;
  if (original) {
    crossing = FindRisingZeroCrossing(view, channel, x, width);
  } else if (std::int64_t frame; FindRisingZeroCrossingInFrames(state, channel, at, ColumnOffset(view, width), frame)) {
    crossing = std::int32_t(frame);
  }
  if (crossing) {
    if (keep) {
      view.selectionEnd = *crossing;
    } else {
      view.selectionAnchor = view.selectionEnd = *crossing;
    }
    view.selectionMode = channel;  // 1 also for a mono sound
  }
  if (view.selectionMode != 0) state.host->Repaint();
}

}  // namespace

bool InSummaryStrip(const ViewState& view, const ViewLayout& layout, int y) {
  // Rows under the tool bar belong to the tool bar, which takes its own clicks.
  const int toolBar = view.showToolBar ? kToolBarHeight : 0;
  return view.showSummary && y >= toolBar && y < layout.top;
}

int LeftPressMode(const ViewLayout& view, int channels, int y) {
  if (channels != 2) return y > view.top1 && y < view.bottom1 ? 10 : 0;
  if (y > view.top1 && y <= view.zero1) return 1;  // channel 1's zero row included
  if (y > view.zero1 && y < view.zero2) return 20;
  if (y >= view.zero2 && y < view.bottom2) return 2;
  return 0;
}

int ChannelAt(const ViewLayout& view, int channels, int y) {
  if (y > view.top1 && y < view.bottom1) return 1;
  if (channels == 2 && y > view.top2 && y < view.bottom2) return 2;
  return 0;
}

std::int32_t StripFrame(std::int64_t x, std::int32_t sampleCount, std::int32_t width) {
  if (width <= 0 || sampleCount <= 0) return 0;
  const std::int64_t p = RoundToInt64(double(x) * double(sampleCount) / double(width));
  return std::int32_t(std::clamp<std::int64_t>(p, 0, sampleCount));
}

std::optional<std::int32_t> FindRisingZeroCrossing(const ViewState& view, int channel, std::int64_t from,
                                                   std::int64_t to) {
  const auto& v = channel == 2 ? view.values2 : view.values1;
  // Both samples of a step must be frames of the view: column -1 and columns from viewCount
  // on hold none.
  const std::int64_t last = std::min<std::int64_t>(to, std::int64_t(view.viewCount) - 2);
  for (std::int64_t x = std::max<std::int64_t>(from, 0); x <= last; ++x) {
    const std::int32_t before = x > 0 ? v[std::size_t(x - 1)] : 0;
    if (auto offset = RisingZeroCrossingOffset(x > 0, before, v[std::size_t(x)], v[std::size_t(x + 1)]))
      return std::int32_t(RoundToInt64(double(x) + *offset));
  }
  return std::nullopt;
}

std::optional<double> RisingZeroCrossingOffset(bool hasBefore, double before, double here, double next) {
  if (next <= 0) return std::nullopt;
  if (here == 0 && hasBefore && before < 0) return 0.0;
  if (here < 0) return here / (here - next);
  return std::nullopt;
}

void FormMouseDown(ProgramState& state, MouseButton button, bool, int x, int y, int clientWidth) {
  if (!MouseActive(state)) return;
  ViewState& view = state.view;
  const ViewLayout layout = ComputeLayout(view, state.document.channels);
  if (button == MouseButton::Left) {
    LeftPress(state, layout, x, y);
    return;
  }
  const std::int32_t width = clientWidth >= 0 ? clientWidth : view.clientRect.right;
  if (InSummaryStrip(view, layout, y)) {
    StripRightClick(state, x, width);
    return;
  }
  if (const int channel = ChannelAt(layout, state.document.channels, y); channel != 0)
    ChannelRightClick(state, channel, x, width);
}

void FormMouseMove(ProgramState& state, bool, int x, int y) {
  if (!MouseActive(state)) return;
  ViewState& view = state.view;
  // The first line is emptied on every move; the painting or the pointer read-out refills it.
  if (view.dragging) {
    state.host->SetStatusLine(1, "");
    view.selectionEnd = PressedFrame(state, x);
    state.host->Repaint();
    return;
  }
  state.host->SetStatusLine(1, view.selectionMode == 0 ? PointerReadout(state, x, y) : std::string());
}

void FormMouseUp(ProgramState& state, MouseButton, bool, int, int) {
  if (!MouseActive(state)) return;
  state.view.dragging = false;
}

void ClearSelection(ProgramState& state) {
  if (state.view.selectionMode != 0) {
    state.view.selectionMode = 0;
    state.host->Repaint();
  }
}

}  // namespace tarvelo
