#pragma once

#include <QtGlobal>
#include <cstddef>
#include <string>

#include "files/qt/format_text_dialog.h"

namespace tarvelo::gui {

// "Importar sonido": the sound's format (11025 Hz, 8 bits, mono at first) and its text of
// sample values. A file too large for the text box is shown by its line count and first
// lines, read-only, and the import then reads the file itself.
class TFormFormatoRadioImportarSonido : public FormatTextDialog {
  Q_OBJECT

 public:
  // Files larger than this are not loaded into the text box.
  static constexpr qint64 kLargeTextBytes = 4 << 20;
  static constexpr std::size_t kPreviewLines = 1000;

  TFormFormatoRadioImportarSonido(ProgramState& state, ChooseText chooseText, QWidget* parent = nullptr);

  // The file the text box stands for, when it shows only its first lines; empty otherwise.
  const std::string& LargeFile() const { return largeFile_; }

  void BitBtnEnganxarClick() override;
  void BitBtnEstandarClick() override;

 private:
  void LeaveLargeFile();

  std::string largeFile_;
};

}  // namespace tarvelo::gui
