#pragma once

#include "app/qt/command_context.h"

class QWidget;

namespace tarvelo::gui {

class TFormSintetizar;
class TFormFormatoRadioImportarSonido;
class TFormFormatoRadioImportarPartitura;

// The producers' dialogs. The program body creates each once, in its order, as a child of
// the main window, which owns it; later calls find that one, so its contents persist.
TFormSintetizar& FormSintetizar(ProgramState& state, QWidget* window);
TFormFormatoRadioImportarSonido& FormFormatoRadioImportarSonido(ProgramState& state, QWidget* window,
                                                                WindowServices& services);
TFormFormatoRadioImportarPartitura& FormFormatoRadioImportarPartitura(ProgramState& state, QWidget* window,
                                                                      WindowServices& services);

// "Sonido mediante funciones &matemáticas": save first, the expression dialog, then the
// synthesis writer in expression mode under caption 2505 and status 2527.
void ExpressionSynthesisCommand(CommandContext& context);

// "Canción a partir de una partitura textual", after the window's save question: the score
// dialog, then New, the song synthesis and modified = true whatever came of it.
void SongSynthesisCommand(CommandContext& context);

// "&Importar archivo no WAV", after the window's save question: the import dialog, then the
// New steps (which may ask again; the import goes on whatever the answer), the text import
// and modified = true whatever came of it.
void ImportTextFileCommand(CommandContext& context);

}  // namespace tarvelo::gui
