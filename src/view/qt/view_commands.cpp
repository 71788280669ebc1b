#include "view/qt/view_commands.h"

namespace tarvelo::gui {

// Placeholders until the dialogs are built.
void GoToSampleCommand(ProgramState&, QWidget*) {}
bool PresentationOptionsCommand(ProgramState&, QWidget*) { return false; }

}  // namespace tarvelo::gui
