#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tarvelo {

struct ProgramState;
struct ViewState;

// The two status lines that the painting writes for the current selection: positions in
// frames, values, duration, frequency, the interpolated frequency and the nearest note.
// Both empty when there is no selection.
std::pair<std::string, std::string> SelectionReadout(const ProgramState& state);

// The first status line for the mouse at (x, y) while nothing is selected: time, frame and
// values over the channel areas, the strip position over the summary strip, else empty.
std::string PointerReadout(const ProgramState& state, int x, int y);

}  // namespace tarvelo
