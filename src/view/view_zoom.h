#pragma once

#include <cstdint>
#include <utility>

#include "program/sound_document.h"

namespace tarvelo {

struct ProgramState;

// The view's zoom. The selection's ends (selectionAnchor, selectionEnd) are frames counted
// from viewStart: at the original size, one frame a column, they are the view's columns.
// At any other scale columns are mapped to those frames, so that the same frames read out,
// analyse and play the same at every zoom.

constexpr double kFinestFramesPerColumn = 1.0 / 32;  // 32 columns a frame
constexpr int kMostVerticalZoom = 64;
// From this many columns a frame on, each frame is drawn as a point on a stem.
constexpr double kStemColumnsPerFrame = 8;

inline bool AtOriginalSize(const ViewState& view) { return view.framesPerColumn == 1.0; }

// Frames a window `width` columns wide shows: at the original size no more than the 4096
// the view holds, otherwise width x framesPerColumn.
double ShownFrames(const ViewState& view, int width);
// The frame (from viewStart) that column x points at: the one whose columns hold x, or,
// when a frame spans several columns, the one drawn nearest to x.
std::int64_t ColumnOffset(const ViewState& view, double x);
// The column a frame (from viewStart) is drawn at: the first of its column when several
// frames share one, its point when a frame spans several.
std::int64_t OffsetColumn(const ViewState& view, std::int64_t offset);

// The value of frame viewStart + offset in channel 1 or 2: from the frames the view holds,
// else read from the sound; 0 outside the sound.
std::int32_t FrameValue(const ProgramState& state, int channel, std::int64_t offset);
// The first rising zero crossing of a channel among frames viewStart + from .. viewStart + to
// (from viewStart), the same rule as at the original size read from the whole sound.
bool FindRisingZeroCrossingInFrames(const ProgramState& state, int channel, std::int64_t from, std::int64_t to,
                                    std::int64_t& crossing);

enum class ZoomStep {
  In,         // "Ampliar": twice the columns a frame
  Out,        // "Reducir": half
  Original,   // "Tamaño original": one frame a column, 4096 frames
  All,        // "Ver todo": the whole sound across the width
  Selection,  // "Ampliar la selección": the selection (or the strip's) across the width
};

// The mapping a zoom step asks for, for a window `width` columns wide: first frame and
// frames a column, clamped to the sound and to 1/32 .. the whole sound in the width.
struct ViewMapping {
  std::int64_t first = 0;
  double framesPerColumn = 1.0;
};
ViewMapping ZoomedMapping(const ProgramState& state, ZoomStep step, int width);
// framesPerColumn x factor, keeping the frame under column x where it is.
ViewMapping ZoomedAboutColumn(const ProgramState& state, double factor, double x, int width);

// Applies a mapping: the view is loaded from its first frame, the selection keeps its
// frames, a drag ends, the window repaints. Nothing unless a sound is open and no device
// runs.
void ApplyViewMapping(ProgramState& state, const ViewMapping& mapping, int width);
// The view from frame `first` at the same scale, the selection keeping its frames.
void MoveViewKeepingSelection(ProgramState& state, std::int64_t first);
void ZoomView(ProgramState& state, ZoomStep step, int width);
// Ctrl+wheel: a notch (120) away from the user zooms in twice about the pointer's column.
void ZoomViewByWheel(ProgramState& state, int wheelDelta, double x, int width);
// Vertical zoom 1..64: the waveform's rows per unit of value times it.
void SetVerticalZoom(ProgramState& state, int zoom);
// Ctrl+Shift+wheel: a notch doubles or halves the vertical zoom.
void VerticalZoomByWheel(ProgramState& state, int wheelDelta);

// The first frame for a click in the strip at frame p: p itself at the original size (the
// click's meaning there), else the view centred on p.
std::int32_t StripClickStart(const ProgramState& state, std::int32_t p, int width);
// The frames the view shows, [first, first + count), for the strip's marking.
std::pair<std::int64_t, std::int64_t> ShownRange(const ProgramState& state, int width);

// What "Reproducir en bucle" plays, as first frame and count: the channel selection's
// frames from its first up to its last (exclusive, so that a whole number of periods joins
// seamlessly), else the strip's selection likewise, else the frames shown.
std::pair<std::int64_t, std::int64_t> LoopRange(const ProgramState& state, int width);

// The play cursor at `frame` (-1: playback ended). The view follows it a page at a time
// when it leaves the window; true when the view moved. Once playback ends the view
// returns to where it was.
bool FollowPlayCursor(ProgramState& state, std::int64_t frame, int width);
void EndPlayCursor(ProgramState& state);

}  // namespace tarvelo
