#pragma once

#include <cstdint>
#include <optional>

#include "view/layout.h"
#include "view/readout.h"

namespace tarvelo {

struct ProgramState;
struct ViewState;

enum class MouseButton { Left, Right, Middle };

// The main window's mouse events in client coordinates. They do nothing unless a sound is
// open and no audio device runs. A left press in a channel area starts a drag that the
// window keeps receiving until the release (its implicit mouse grab).
// clientWidth is the window's client width at the moment of a right or middle click; a
// negative value takes the width of the last painting (clientRect).
void FormMouseDown(ProgramState& state, MouseButton button, bool shift, int x, int y, int clientWidth = -1);
void FormMouseMove(ProgramState& state, bool shift, int x, int y);
void FormMouseUp(ProgramState& state, MouseButton button, bool shift, int x, int y);
// Drops the channel selection and repaints, if there was one.
void ClearSelection(ProgramState& state);

// Hit-testing and mappings of the layout.
// The summary strip: its rows below the tool bar, while it is shown.
bool InSummaryStrip(const ViewState& view, const ViewLayout& layout, int y);
// The selection mode a left press at row y starts: 10 (mono), 1, 20 or 2 (stereo), 0 none.
int LeftPressMode(const ViewLayout& layout, int channels, int y);
// The channel (1 or 2) whose area a right click at row y lies in, 0 for none.
int ChannelAt(const ViewLayout& layout, int channels, int y);
// Strip column x of a window `width` pixels wide as a frame, 0..sampleCount; the product is
// formed in 64 bits' worth of floating point so that long sounds map correctly.
std::int32_t StripFrame(std::int64_t x, std::int32_t sampleCount, std::int32_t width);
// The first rising zero crossing of a channel at or right of column `from`, searching no
// further than column `to` and only among the frames the view holds: a zero between a
// negative and a positive sample, or the nearer end of a step from negative to positive.
std::optional<std::int32_t> FindRisingZeroCrossing(const ViewState& view, int channel, std::int64_t from,
                                                   std::int64_t to);
// The same rule for one step of any wave, from sample `here` to the `next`: where it rises
// through zero, as an offset from `here` (0 for a zero after a negative `before`, else the
// point where the line between the two samples meets zero); none when it does not rise
// through zero there. hasBefore is false at the first sample.
std::optional<double> RisingZeroCrossingOffset(bool hasBefore, double before, double here, double next);

}  // namespace tarvelo
