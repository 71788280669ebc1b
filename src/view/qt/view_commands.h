#pragma once

class QWidget;

namespace tarvelo {
struct ProgramState;
}

namespace tarvelo::gui {

// "Ir a muestra": asks for a frame, a time or a byte and moves the view there.
void GoToSampleCommand(ProgramState& state, QWidget* parent);
// "Opciones de presentación": true when the user accepted new display options; the main
// window then applies them.
bool PresentationOptionsCommand(ProgramState& state, QWidget* parent);

}  // namespace tarvelo::gui
