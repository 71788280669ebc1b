#include "view/view_moves.h"

#include <algorithm>
#include <cmath>

#include "document/frame_source.h"
#include "document/summary_pass.h"
#include "document/wave_reader.h"
#include "program/program_state.h"
#include "view/view_zoom.h"

namespace tarvelo {

namespace {

std::int32_t Columns(std::int32_t width) { return std::clamp(width, 1, kViewFrames); }

// The frames a view of `shown` frames may start at: 0 .. sampleCount - shown.
std::int64_t LastStart(std::int32_t sampleCount, std::int64_t shown) {
  return std::max<std::int64_t>(0, sampleCount - shown);
}

// Forward by frames (backward when negative), clamped as MovedViewStart says.
std::int32_t Stepped(std::int32_t viewStart, std::int32_t sampleCount, std::int64_t shown, std::int64_t frames) {
  const std::int64_t last = LastStart(sampleCount, shown);
  const std::int64_t target = std::int64_t(viewStart) + frames;
  if (frames >= 0) return std::int32_t(std::max<std::int64_t>(viewStart, std::min(target, last)));
  return std::int32_t(std::max<std::int64_t>(0, std::min(target, std::max<std::int64_t>(last, viewStart))));
}

std::int32_t MovedStart(ViewMove move, std::int32_t viewStart, std::int32_t sampleCount, std::int64_t shown) {
  const std::int64_t tenth = std::max<std::int64_t>(1, shown / 10);
  switch (move) {
    case ViewMove::TenthBack: return Stepped(viewStart, sampleCount, shown, -tenth);
    case ViewMove::TenthForward: return Stepped(viewStart, sampleCount, shown, tenth);
    case ViewMove::PageBack: return Stepped(viewStart, sampleCount, shown, -shown);
    case ViewMove::PageForward: return Stepped(viewStart, sampleCount, shown, shown);
    case ViewMove::Start: return 0;
    case ViewMove::End: return std::int32_t(LastStart(sampleCount, shown));
  }
  return viewStart;
}

std::int32_t ScrolledStart(std::int32_t viewStart, std::int32_t sampleCount, std::int64_t shown, int wheelDelta) {
  const std::int64_t tenth = std::max<std::int64_t>(1, shown / 10);
  return Stepped(viewStart, sampleCount, shown, -std::int64_t(wheelDelta) * tenth / 120);
}

// The frames the window shows: at the original size its columns, up to the 4096 held.
std::int64_t Shown(const ViewState& view, int width) {
  return AtOriginalSize(view) ? Columns(width) : std::max<std::int64_t>(1, std::int64_t(ShownFrames(view, width)));
}

bool MayMove(const ProgramState& state) { return state.document.isOpen && !IsAudioBusy(state); }

}  // namespace

std::int32_t MovedViewStart(ViewMove move, std::int32_t viewStart, std::int32_t sampleCount, std::int32_t width) {
  return MovedStart(move, viewStart, sampleCount, Columns(width));
}

std::int32_t ScrolledViewStart(std::int32_t viewStart, std::int32_t sampleCount, std::int32_t width, int wheelDelta) {
  return ScrolledStart(viewStart, sampleCount, Columns(width), wheelDelta);
}

void ShowViewFrom(ProgramState& state, std::int32_t start) {
  ViewState& view = state.view;
  view.dragging = false;
  view.viewStart = start;
  LoadView(state, view.viewStart, kViewFrames);
  view.selectionMode = 0;
  state.host->Repaint();
}

void SetViewMapping(ProgramState& state, std::int64_t first, double framesPerColumn) {
  ViewState& view = state.view;
  const std::int32_t frames = std::max(0, state.document.sampleCount);
  const double most = std::max(1.0, double(frames) / 16);
  view.framesPerColumn = std::isfinite(framesPerColumn) ? std::clamp(framesPerColumn, 1.0 / 64, most) : 1.0;
  ShowViewFrom(state, std::int32_t(std::clamp<std::int64_t>(first, 0, frames)));
}

std::int64_t ColumnFrame(const ViewState& view, std::int64_t column) {
  return view.viewStart + std::int64_t(std::floor(double(column) * view.framesPerColumn));
}

std::int64_t FrameColumn(const ViewState& view, std::int64_t frame) {
  return std::int64_t(std::floor(double(frame - view.viewStart) / view.framesPerColumn));
}

bool ViewColumnExtremes(const ProgramState& state, std::span<ColumnExtremes> columns) {
  const ViewState& view = state.view;
  const double count = double(columns.size()) * view.framesPerColumn;
  return QueryColumns(FrameSource::Of(state.document), state.document.summary, view.viewStart,
                      std::int64_t(std::ceil(count)), columns);
}

void MoveView(ProgramState& state, ViewMove move, int clientWidth) {
  if (!MayMove(state)) return;
  ShowViewFrom(state, MovedStart(move, state.view.viewStart, state.document.sampleCount, Shown(state.view, clientWidth)));
}

void ScrollView(ProgramState& state, int wheelDelta, int clientWidth) {
  if (!MayMove(state)) return;
  ShowViewFrom(state,
               ScrolledStart(state.view.viewStart, state.document.sampleCount, Shown(state.view, clientWidth), wheelDelta));
}

}  // namespace tarvelo
