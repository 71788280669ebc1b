#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvelo {
struct ProgramState;
}

namespace tarvelo::gui {

// "Ir a muestra, milisegundo o byte": a position typed as frames, milliseconds or bytes.
// OK closes only when the position is a frame of the sound, which then becomes viewStart;
// otherwise the box explaining why is shown and the dialog stays open.
class TFormIrAMuestra : public QDialog {
  Q_OBJECT

 public:
  TFormIrAMuestra(ProgramState& state, QWidget* parent = nullptr);

  QLineEdit* EditEditPosicioInicial = nullptr;
  QRadioButton* RadioButtonMuestras = nullptr;
  QRadioButton* RadioButtonMilisegundos = nullptr;
  QRadioButton* RadioButtonBytes = nullptr;
  QPushButton* BitBtnAceptar = nullptr;
  QPushButton* BitBtnCancelar = nullptr;
  QPushButton* BitBtnAyuda = nullptr;  // never shown
  // Set only by OK after its checks passed; the caller clears it before showing the dialog.
  bool accepted = false;

  // FormCloseQuery for OK: the check of the typed position.
  void accept() override;

 private:
  ProgramState& state_;
};

}  // namespace tarvelo::gui
