#pragma once

#include "files/qt/format_text_dialog.h"

namespace tarvelo::gui {

// "Importar sonido": the sound's format (11025 Hz, 8 bits, mono at first) and its text of
// sample values, one per line. A large file chosen with "&Abrir..." is imported straight
// from the file.
class TFormFormatoRadioImportarSonido : public FormatTextDialog {
  Q_OBJECT

 public:
  TFormFormatoRadioImportarSonido(ProgramState& state, ChooseText chooseText, QWidget* parent = nullptr);
};

}  // namespace tarvelo::gui
