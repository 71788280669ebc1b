#pragma once

#include "app/qt/command_context.h"

namespace tarvelo::gui {

// "Sonido mediante &parciales": the partial synthesis flow.
void PartialSynthesisCommand(CommandContext& context);
// "Cálculo coeficientes de Fourier": the analysis of the selection and the second instance
// that resynthesises it.
void FourierAnalysisCommand(CommandContext& context);

// A second instance started with "~FOUCOE.TMP": reads the exchange file of the program
// directory and synthesises its partials. False when this instance must end without its
// message loop; a file that cannot be read is reported as message 2036.
bool FourierResynthesisStartUp(CommandContext& context);

}  // namespace tarvelo::gui
