#pragma once

class QWidget;

namespace tarvelo {
class FileDialogs;
struct ProgramState;
}  // namespace tarvelo

namespace tarvelo::gui {

class TFormTaulaDobleEntrada;

// The partials dialog of this window, made the first time it is asked for and kept, as a
// child of window, for the rest of the run.
TFormTaulaDobleEntrada& PartialsDialog(ProgramState& state, QWidget* window);

// SynthesizePartials: the save question, the partials dialog and, when it was accepted, the
// sound of its table written into the working file by the partials writer. True when the
// writer ran (whatever it reported), false when the save question or the dialog stopped it.
bool SynthesizePartials(ProgramState& state, QWidget* window, FileDialogs& dialogs);

}  // namespace tarvelo::gui
