#pragma once

#include <string>
#include <utility>

namespace tarvelo {

struct ProgramState;

enum class MouseButton { Left, Right, Middle };

// The main window's mouse events in client coordinates. They do nothing unless a sound is
// open and no audio device runs.
void FormMouseDown(ProgramState& state, MouseButton button, bool shift, int x, int y);
void FormMouseMove(ProgramState& state, bool shift, int x, int y);
void FormMouseUp(ProgramState& state, MouseButton button, bool shift, int x, int y);
void ClearSelection(ProgramState& state);

// The two status lines that the painting writes for the current selection.
std::pair<std::string, std::string> SelectionReadout(const ProgramState& state);

}  // namespace tarvelo
