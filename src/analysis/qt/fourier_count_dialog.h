#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tarvelo {
struct ProgramState;
}

namespace tarvelo::gui {

// "Número de coeficientes de Fourier": K, 1 to 200, into FourierCoefficientCount. Created
// once, so the edit box keeps the last text typed; it has the focus whenever the dialog is
// active.
class TFormNumeroCoeficientesDeFourier : public QDialog {
  Q_OBJECT

 public:
  explicit TFormNumeroCoeficientesDeFourier(ProgramState& state, QWidget* parent = nullptr);

  QLineEdit* EditNumeroDeCoeficientesDeFourier = nullptr;
  QPushButton* BitBtnOK = nullptr;
  QPushButton* BitBtnCancel = nullptr;
  // Set only by "Aceptar" after its check; the caller clears it before showing the dialog.
  bool accepted = false;

  // "Aceptar": the text into FourierCoefficientCount; 2529 keeps the dialog open.
  void accept() override;

 protected:
  bool event(QEvent* event) override;

 private:
  ProgramState& state_;
};

}  // namespace tarvelo::gui
