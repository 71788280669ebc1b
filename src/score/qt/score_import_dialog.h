#pragma once

#include "files/qt/format_text_dialog.h"

namespace tarvelo::gui {

// "Importar Partitura": the song's format (44100 Hz, 16 bits, mono at first) and its score,
// typed, pasted or loaded from a text file; a large file is read whole from disk at "Aceptar".
class TFormFormatoRadioImportarPartitura : public FormatTextDialog {
  Q_OBJECT

 public:
  TFormFormatoRadioImportarPartitura(ProgramState& state, ChooseText chooseText, QWidget* parent = nullptr);
};

}  // namespace tarvelo::gui
