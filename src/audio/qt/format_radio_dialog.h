#pragma once

#include <QDialog>

#include "program/sound_document.h"

class QPushButton;

namespace tarvelo::gui {

class FormatRadioGroups;

// "Formato audio": the format of a new recording. Created once, so the choice made last
// is checked again the next time.
class TFormFormatoRadio : public QDialog {
  Q_OBJECT

 public:
  explicit TFormFormatoRadio(QWidget* parent = nullptr);

  // Shows the dialog modally; the checked format, or nothing when it was cancelled.
  std::optional<FormatCode> Execute();

  FormatRadioGroups* Groups = nullptr;
  QPushButton* BitBtnAceptar = nullptr;
  QPushButton* BitBtnCancelar = nullptr;
  QPushButton* BitBtnAyuda = nullptr;  // never shown
  // Set only by OK; the caller clears it before showing the dialog.
  bool accepted = false;

  void accept() override;
};

}  // namespace tarvelo::gui
