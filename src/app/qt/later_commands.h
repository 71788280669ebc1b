#pragma once

#include "program/program_state.h"

class QWidget;

namespace tarvelo::gui {

class WindowServices;

// What a command of the main window works with.
struct CommandContext {
  ProgramState& state;
  QWidget* window;
  WindowServices& services;
};

// Commands whose subsystems are still to come. The window has checked each precondition
// (not busy, the save question where the command asks it); until they are filled they do
// nothing.

// "&Importar archivo no WAV": the import format dialog, then New, the text import and
// modified = true.
void ImportTextFileCommand(CommandContext& context);
// "Sonido mediante funciones &matemáticas".
void ExpressionSynthesisCommand(CommandContext& context);
// "Sonido mediante &parciales".
void PartialSynthesisCommand(CommandContext& context);
// "Canción a partir de una partitura textual": the score format dialog, then New, the song
// synthesis and modified = true.
void SongSynthesisCommand(CommandContext& context);
// "Cálculo coeficientes de Fourier".
void FourierAnalysisCommand(CommandContext& context);

// A second instance started with "~FOUCOE.TMP": reads the exchange file of the program
// directory and synthesises its partials. False when this instance must end without its
// message loop; a file that cannot be read is reported as message 2036.
bool FourierResynthesisStartUp(CommandContext& context);

}  // namespace tarvelo::gui
