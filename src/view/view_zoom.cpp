/*
 * Decides which frames the view shows and at what scale, and moves it for zooming and playback.
 * The zoom functions first compute a ViewMapping from the unchanged state; ApplyViewMapping then
 * stores its scale and has MoveViewKeepingSelection load the frames and shift the selection.
 * Playback uses the same move to turn pages and to go back afterwards. Selection ends are offsets
 * from viewStart, so a change of viewStart has to adjust them too.
 */
#include "view/view_zoom.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/frame_source.h"
#include "document/number_text.h"
#include "document/wave_reader.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

// At least one column, so that dividing by the width never divides by zero.
int Columns(int width) { return std::max(1, width); }

// Never below 1, even for a sound with fewer frames than columns. This also keeps the upper bound
// above kFinestFramesPerColumn, as std::clamp requires.
double CoarsestFramesPerColumn(const ProgramState& state, int width) {
  return std::max(1.0, double(state.document.sampleCount) / Columns(width));
}

// Limits the scale first, because the last permitted start depends on how many frames that scale
// shows. With 100000 frames and 1000 columns at 10 frames a column, 10000 are shown and the start
// is at most 90000. A scale that is not finite becomes 1, and such a start becomes 0.
ViewMapping Clamped(const ProgramState& state, double first, double framesPerColumn, int width) {
  ViewMapping m;
  m.framesPerColumn = std::isfinite(framesPerColumn)
                          ? std::clamp(framesPerColumn, kFinestFramesPerColumn, CoarsestFramesPerColumn(state, width))
                          : 1.0;
  // A copy carrying the new scale, so that ShownFrames does not count by the scale still in the
  // state.
  ViewState probe = state.view;
  probe.framesPerColumn = m.framesPerColumn;
  const double shown = ShownFrames(probe, width);
  const double last = std::max(0.0, double(state.document.sampleCount) - shown);
  m.first = std::isfinite(first) ? std::int64_t(std::llround(std::clamp(first, 0.0, last))) : 0;
  return m;
}

bool MayZoom(const ProgramState& state) { return state.document.isOpen && !IsAudioBusy(state); }

}  // namespace

double ShownFrames(const ViewState& view, int width) {
  if (AtOriginalSize(view)) return std::clamp(width, 0, kViewFrames);
  return std::max(0, width) * view.framesPerColumn;
}

// At 4 frames a column, x = 2.5 gives offset 10. At 1/8 frame a column, x = 13 gives 1.625, which
// goes to frame 2, the nearest point drawn.
std::int64_t ColumnOffset(const ViewState& view, double x) {
  const double f = x * view.framesPerColumn;
  return view.framesPerColumn >= 1 ? std::int64_t(std::floor(f)) : RoundToInt64(f);
}

std::int64_t OffsetColumn(const ViewState& view, std::int64_t offset) {
  const double c = double(offset) / view.framesPerColumn;
  return view.framesPerColumn >= 1 ? std::int64_t(std::floor(c)) : RoundToInt64(c);
}

std::int32_t FrameValue(const ProgramState& state, int channel, std::int64_t offset) {
  const ViewState& view = state.view;
  const SoundDocument& doc = state.document;
  // Offsets the view has loaded are answered from memory; others, negative ones included, cost a
  // read of one frame from the sound.
  if (offset >= 0 && offset < view.viewCount)
    return channel == 2 ? view.values2[std::size_t(offset)] : view.values1[std::size_t(offset)];
  const std::int64_t frame = view.viewStart + offset;
  if (frame < 0 || frame >= doc.sampleCount || doc.blockAlign <= 0) return 0;
  std::int32_t values[2] = {0, 0};
  // A failed read gives 0 too, just like a frame outside the sound.
  if (FrameSource::Of(doc).ReadFrames(frame, 1, values) != 1) return 0;
  return channel == 2 && doc.channels == 2 ? values[1] : values[0];
}

// Searches in chunks, so a long range needs only a bounded buffer. The result is an offset from
// viewStart, like from and to, and crossing is left untouched when the function returns false.
bool FindRisingZeroCrossingInFrames(const ProgramState& state, int channel, std::int64_t from, std::int64_t to,
                                    std::int64_t& crossing) {
  const SoundDocument& doc = state.document;
  if (doc.blockAlign <= 0) return false;
  const FrameSource source = FrameSource::Of(doc);
  const int channels = doc.channels == 2 ? 2 : 1;
  const int c = channel == 2 && channels == 2 ? 1 : 0;
  const std::int64_t start = state.view.viewStart;
  // Frames first .. last as a step from x to x + 1 needs both; x - 1 for a zero between.
  std::int64_t x = std::max<std::int64_t>(start + from, 0);
  // Stops at the last frame but one, since the test at x also reads x + 1.
  const std::int64_t last = std::min<std::int64_t>(start + to, std::int64_t(doc.sampleCount) - 2);
  constexpr std::int64_t kChunk = 1 << 16;
  std::vector<std::int32_t> values;
  while (x <= last) {
    // Frames x - 1 .. x + n, so that each x in the chunk sees its neighbours.
    const std::int64_t first = std::max<std::int64_t>(x - 1, 0);
    const std::int64_t n = std::min(kChunk, last - x + 1);
    const std::int64_t count = x + n + 1 - first;
    values.resize(std::size_t(count * channels));
    const std::int64_t got = source.ReadFrames(first, count, values.data());
    // At least x and x + 1 must have arrived, or there is no step to test.
    if (got < x + 2 - first) return false;
    auto v = [&](std::int64_t frame) { return values[std::size_t((frame - first) * channels + c)]; };
    const std::int64_t end = std::min(x + n, first + got - 1);
    for (; x < end; ++x) {
      const std::int32_t here = v(x), next = v(x + 1);
      if (next <= 0) continue;
      // A sample of exactly zero between a negative and a positive one is itself the crossing, as
      // in -3, 0, 4. The check against first keeps frame 0, which has no predecessor, from reading
      // before the buffer.
      if (here == 0 && x > first && v(x - 1) < 0) {
        crossing = x - start;
        return true;
      }
      if (here < 0) {
        // Interpolates between the two samples and takes the nearer frame: from -3 to 1 the line
        // crosses 3/4 of the way, so the result is x + 1.
        crossing = RoundToInt64(double(x) + double(here) / double(here - next)) - start;
        return true;
      }
    }
    // The frames a short read did deliver have been searched by now; nothing further can be read.
    if (got < count) return false;
  }
  return false;
}

ViewMapping ZoomedMapping(const ProgramState& state, ZoomStep step, int width) {
  const ViewState& view = state.view;
  // The middle in columns of what is shown, not of the window: at the original size a window 6000
  // columns wide shows 4096 frames, so the centre is column 2048.
  const double centre = ShownFrames(view, width) / 2 / view.framesPerColumn;
  switch (step) {
    case ZoomStep::In: return ZoomedAboutColumn(state, 0.5, centre, width);
    case ZoomStep::Out: return ZoomedAboutColumn(state, 2.0, centre, width);
    case ZoomStep::Original: {
      // The frame in the middle of the window stays in the middle of the 4096-frame view.
      const double middle = view.viewStart + ShownFrames(view, width) / 2;
      ViewState original = view;
      original.framesPerColumn = 1.0;
      ViewMapping m = Clamped(state, middle - ShownFrames(original, width) / 2, 1.0, width);
      m.framesPerColumn = 1.0;
      return m;
    }
    case ZoomStep::All: {
      // A short sound may ask for a finer scale than allowed: 10 frames over 1000 columns want
      // 0.01, are held to 1/32 and take up 320 columns.
      const double fpc = double(state.document.sampleCount) / Columns(width);
      return Clamped(state, 0, fpc, width);
    }
    case ZoomStep::Selection: {
      std::int64_t lo, hi;
      // The channel selection goes before the strip's. Its ends are offsets in either order, hence
      // the min, the max and the added viewStart, while the strip's are already frames of the
      // sound.
      if (view.selectionMode != 0 && view.selectionAnchor != view.selectionEnd) {
        lo = view.viewStart + std::min(view.selectionAnchor, view.selectionEnd);
        hi = view.viewStart + std::max(view.selectionAnchor, view.selectionEnd);
      } else if (view.previewState == 2 && view.previewEnd > view.previewStart) {
        lo = view.previewStart;
        hi = view.previewEnd;
      } else {
        return {view.viewStart, view.framesPerColumn};
      }
      // Both end frames are included, so 100 to 199 is 100 frames, or 0.1 a column over 1000
      // columns.
      return Clamped(state, double(lo), double(hi - lo + 1) / Columns(width), width);
    }
  }
  return {view.viewStart, view.framesPerColumn};
}

// With viewStart 1000 and 4 frames a column, column 200 is frame 1800. A factor of 0.5 gives 2
// frames a column and a start of 1800 - 400 = 1400, so column 200 still shows it. Near the sound's
// ends the clamped start takes precedence.
ViewMapping ZoomedAboutColumn(const ProgramState& state, double factor, double x, int width) {
  const ViewState& view = state.view;
  const double frame = view.viewStart + x * view.framesPerColumn;
  // Limited before the start is computed, otherwise a zoom step at the finest or coarsest scale
  // would shift the view without changing the scale.
  double fpc = std::clamp(view.framesPerColumn * factor, kFinestFramesPerColumn,
                          CoarsestFramesPerColumn(state, width));
  // Steps from the original size land on powers of two, so frames stay on whole columns.
  if (std::fabs(fpc - 1.0) < 1e-9) fpc = 1.0;
  return Clamped(state, frame - x * fpc, fpc, width);
}

void ApplyViewMapping(ProgramState& state, const ViewMapping& mapping, int width) {
  (void)width;
  if (!MayZoom(state)) return;
  ViewState& view = state.view;
  view.dragging = false;
  view.framesPerColumn = mapping.framesPerColumn;
  MoveViewKeepingSelection(state, mapping.first);
  state.host->Repaint();
}

void MoveViewKeepingSelection(ProgramState& state, std::int64_t first) {
  ViewState& view = state.view;
  // Taken before viewStart is overwritten. Moving from 1000 to 1400 gives -400, so an end at
  // offset 500 becomes 100 and still means frame 1500. Ends may become negative or pass the loaded
  // frames.
  const std::int64_t moved = std::int64_t(view.viewStart) - first;
  view.viewStart = std::int32_t(first);
  LoadView(state, view.viewStart, kViewFrames);
  if (view.selectionMode != 0) {
    view.selectionAnchor = std::int32_t(view.selectionAnchor + moved);
    view.selectionEnd = std::int32_t(view.selectionEnd + moved);
  }
}

std::pair<std::int64_t, std::int64_t> LoopRange(const ProgramState& state, int width) {
  const ViewState& view = state.view;
  if (view.selectionMode != 0 && view.selectionAnchor != view.selectionEnd)
    return {view.viewStart + std::int64_t(std::min(view.selectionAnchor, view.selectionEnd)),
            std::abs(std::int64_t(view.selectionEnd) - view.selectionAnchor)};
  if (view.previewState == 2 && view.previewEnd > view.previewStart)
    return {view.previewStart, std::int64_t(view.previewEnd) - view.previewStart};
  return ShownRange(state, width);
}

bool FollowPlayCursor(ProgramState& state, std::int64_t frame, int width) {
  ViewState& view = state.view;
  if (frame < 0) {
    EndPlayCursor(state);
    return false;
  }
  // Remembered once per playback, with a negative value meaning not yet set, so later page turns
  // do not replace the place to return to.
  if (view.viewStartBeforePlayback < 0) view.viewStartBeforePlayback = view.viewStart;
  view.playCursor = frame;
  const double shown = ShownFrames(view, width);
  if (frame >= view.viewStart && double(frame) < view.viewStart + shown) return false;
  // A page turn: the cursor starts the next page, which stays within the sound.
  const double last = std::max(0.0, double(state.document.sampleCount) - shown);
  // Near the end the page starts before the cursor: with 2000 frames, 500 shown and the cursor at
  // 1600, the view starts at 1500.
  MoveViewKeepingSelection(state, std::int64_t(std::min(double(frame), std::max(last, 0.0))));
  return true;
}

void EndPlayCursor(ProgramState& state) {
  ViewState& view = state.view;
  // Read before the fields are reset below. A second call finds both negative and does nothing
  // visible.
  const bool wasShown = view.playCursor >= 0 || view.viewStartBeforePlayback >= 0;
  view.playCursor = -1;
  if (view.viewStartBeforePlayback >= 0 && view.viewStartBeforePlayback != view.viewStart)
    MoveViewKeepingSelection(state, view.viewStartBeforePlayback);
  view.viewStartBeforePlayback = -1;
  if (wasShown) state.host->Repaint();
}

void ZoomView(ProgramState& state, ZoomStep step, int width) {
  if (!MayZoom(state)) return;
  ApplyViewMapping(state, ZoomedMapping(state, step, width), width);
}

void ZoomViewByWheel(ProgramState& state, int wheelDelta, double x, int width) {
  if (!MayZoom(state) || wheelDelta == 0) return;
  // One notch of 120 gives 0.5 and one of -120 gives 2; partial notches scale smoothly, so -60
  // gives about 1.41.
  const double factor = std::pow(2.0, -double(wheelDelta) / 120);
  ApplyViewMapping(state, ZoomedAboutColumn(state, factor, x, width), width);
}

void SetVerticalZoom(ProgramState& state, int zoom) {
  const int z = std::clamp(zoom, 1, kMostVerticalZoom);
  if (z == state.view.verticalZoom) return;
  state.view.verticalZoom = z;
  state.host->Repaint();
}

// The size of the delta does not matter, just its sign. SetVerticalZoom holds the ends: 1 / 2 is 0
// and goes back to 1, and 128 goes back to 64.
void VerticalZoomByWheel(ProgramState& state, int wheelDelta) {
  if (wheelDelta > 0) SetVerticalZoom(state, state.view.verticalZoom * 2);
  if (wheelDelta < 0) SetVerticalZoom(state, state.view.verticalZoom / 2);
}

std::int32_t StripClickStart(const ProgramState& state, std::int32_t p, int width) {
  const ViewState& view = state.view;
  if (AtOriginalSize(view)) return p;
  return std::int32_t(Clamped(state, p - ShownFrames(view, width) / 2, view.framesPerColumn, width).first);
}

std::pair<std::int64_t, std::int64_t> ShownRange(const ProgramState& state, int width) {
  const std::int64_t first = state.view.viewStart;
  // Rounded up so that a partly shown frame counts: 1000 columns at 1/32 show 31.25 frames,
  // counted as 32. The count is then cut to the frames left in the sound.
  const std::int64_t count = std::int64_t(std::ceil(ShownFrames(state.view, width)));
  return {first, std::max<std::int64_t>(0, std::min<std::int64_t>(count, state.document.sampleCount - first))};
}

}  // namespace tarvelo
