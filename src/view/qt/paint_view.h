#pragma once

class QPainter;

namespace tarvelo {
struct ProgramState;
}

namespace tarvelo::gui {

// Draws the current sound on a client area of the given size, which the caller has
// cleared to white: the summary strip, the selection highlight, the guide and zero lines
// and the waveform; then writes the selection read-out into the status lines. Draws
// nothing while no sound is open. Changes only clientRect, the layout rows and the
// format fields of the document.
void PaintView(ProgramState& state, QPainter& painter, int clientWidth, int clientHeight);

// Where the play cursor is drawn: its column in the view (-1 when outside it) and in the
// strip (-1 when nothing plays).
struct PlayCursorColumns {
  int view = -1, strip = -1;
};
PlayCursorColumns PlayCursorAt(const ProgramState& state, int clientWidth);

}  // namespace tarvelo::gui
