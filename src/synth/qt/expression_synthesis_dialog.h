#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo {
struct ProgramState;
struct ManualExample;
}

namespace tarvelo::gui {

class FormatRadioGroups;

// "Síntesis de un sonido mediante su expresión matemática": format, duration and one
// expression per channel. Created once; its boxes keep what was typed between showings.
class TFormSintetizar : public QDialog {
  Q_OBJECT

 public:
  // FormCreate: EditTiempo shows durationMs as it is now, and is not refreshed later.
  explicit TFormSintetizar(ProgramState& state, QWidget* parent = nullptr);

  FormatRadioGroups* Formats = nullptr;  // 11025 Hz, 8 bits, mono at creation
  QLineEdit* EditTiempo = nullptr;
  QLabel* LabelFuncioC1 = nullptr;
  QLineEdit* EditFuncioC1 = nullptr;
  QLabel* LabelFuncioC2 = nullptr;  // enabled only for stereo
  QLineEdit* EditFuncioC2 = nullptr;
  QPushButton* BitBtnAceptar = nullptr;
  QPushButton* BitBtnCancelar = nullptr;
  QPushButton* BitBtnAyuda = nullptr;     // the manual's page on expressions
  QPushButton* BitBtnEjemplos = nullptr;  // a menu of ready expressions
  // Set only by OK once everything was taken over; the caller clears it before showing.
  bool accepted = false;

  void RadioButtonMonoClick();
  void RadioButton1Click();
  // An example's format, time and expressions in the boxes.
  void FillExample(const ManualExample& example);
  // FormClose for OK: the format, the duration and the expressions are taken over. A
  // duration that is no integer shows its error and the dialog closes without acceptance.
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ProgramState& state_;
};

}  // namespace tarvelo::gui
