#include "view/selection.h"

#include "app/program_state.h"

namespace tarvelo {

// Placeholders until the selection and read-out are built.
void FormMouseDown(ProgramState&, MouseButton, bool, int, int) {}
void FormMouseMove(ProgramState&, bool, int, int) {}
void FormMouseUp(ProgramState&, MouseButton, bool, int, int) {}
void ClearSelection(ProgramState& state) {
  if (state.view.selectionMode != 0) {
    state.view.selectionMode = 0;
    state.host->Repaint();
  }
}
std::pair<std::string, std::string> SelectionReadout(const ProgramState&) { return {}; }

}  // namespace tarvelo
