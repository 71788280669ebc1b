#pragma once

#include <cstdint>
#include <span>

#include "program/sound_document.h"

namespace tarvelo {

struct ProgramState;

// Moves of the view from the keyboard and the mouse wheel.
enum class ViewMove {
  TenthBack,     // Left
  TenthForward,  // Right
  PageBack,      // Page Up
  PageForward,   // Page Down
  Start,         // Home
  End,           // End: the last full view of the sound
};

// The first frame shown after a move, for a view `width` columns wide (at most 4096 count)
// over a sound of sampleCount frames. Moves stay within 0 .. sampleCount - width (0 for a
// sound shorter than the view); at another zoom the same fractions of the frames shown; a view that a click in the summary strip put further on is
// not moved forward, and every move back goes back.
std::int32_t MovedViewStart(ViewMove move, std::int32_t viewStart, std::int32_t sampleCount, std::int32_t width);

// The same for the wheel: wheelDelta in eighths of a degree (120 a notch, positive away from
// the user); a notch moves a tenth of the view, turning towards the user goes forward.
std::int32_t ScrolledViewStart(std::int32_t viewStart, std::int32_t sampleCount, std::int32_t width, int wheelDelta);

// What a left click in the summary strip does once it knows its frame: the view is loaded
// from `start`, the selection and a drag dropped, the window repainted.
void ShowViewFrom(ProgramState& state, std::int32_t start);

// The mapping of the view: `first` becomes the frame of column 0 and `framesPerColumn` the
// frames a column covers, clamped to 0..sampleCount and to 1/64..sampleCount/16 (at
// least 1); the view is loaded from the new first frame and the window repainted.
void SetViewMapping(ProgramState& state, std::int64_t first, double framesPerColumn);
// The first frame column `column` covers, and the column a frame lies in, under the mapping.
std::int64_t ColumnFrame(const ViewState& view, std::int64_t column);
std::int64_t FrameColumn(const ViewState& view, std::int64_t frame);
// The extremes of each of columns.size() columns of the view from column 0 on, read from
// the summary (and from the frames where a column is finer than its base level).
bool ViewColumnExtremes(const ProgramState& state, std::span<ColumnExtremes> columns);

// A move or a wheel turn applied to the view as a strip click at the new frame; nothing
// unless a sound is open and no audio device runs.
void MoveView(ProgramState& state, ViewMove move, int clientWidth);
void ScrollView(ProgramState& state, int wheelDelta, int clientWidth);

}  // namespace tarvelo
