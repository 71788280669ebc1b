/*
 * Asks for the number of Fourier harmonics and stores it in ProgramState, not in the dialog.
 * Closing with the OK button runs accept(), which lets the dialog close only once the text passes
 * the check. The caller learns the outcome from the accepted flag, and the edit box takes the
 * focus whenever the dialog is shown or activated.
 */
#include "analysis/qt/fourier_count_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/fourier.h"
#include "platform/qt/dialog_frame.h"
#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo::gui {

TFormNumeroCoeficientesDeFourier::TFormNumeroCoeficientesDeFourier(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName("TFormNumeroCoeficientesDeFourier");
  static const char* const kTitle = QT_TR_NOOP("Número de coeficientes de Fourier");
  setWindowTitle(tr(kTitle));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  EditNumeroDeCoeficientesDeFourier = new QLineEdit(this);
  EditNumeroDeCoeficientesDeFourier->setObjectName("EditNumeroDeCoeficientesDeFourier");
  EditNumeroDeCoeficientesDeFourier->setMinimumWidth(260);  // room for the whole caption
  EditNumeroDeCoeficientesDeFourier->setToolTip(
      tr("Cuántos armónicos de la selección se calculan, de 1 a 200"));
  // There is no label beside the box, so the title names it for assistive software; the title must
  // be set before this.
  EditNumeroDeCoeficientesDeFourier->setAccessibleName(windowTitle());
  BitBtnOK = MakeOkButton(*this, "BitBtnOK");
  BitBtnCancel = MakeCancelButton(*this, "BitBtnCancel");
  QHBoxLayout* buttons = ClosingButtonRow({BitBtnOK, BitBtnCancel});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(EditNumeroDeCoeficientesDeFourier);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  KeepTitleRoom(*layout, windowTitle(), kTitle);
}

// The event still goes to QDialog, whose own handling of showing and activation is needed.
bool TFormNumeroCoeficientesDeFourier::event(QEvent* event) {
  if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
    EditNumeroDeCoeficientesDeFourier->setFocus();
  return QDialog::event(event);
}

void TFormNumeroCoeficientesDeFourier::accept() {
  // The check is given the state's count itself to fill, so no copying follows on success.
  if (CheckFourierCoefficientCount(EditNumeroDeCoeficientesDeFourier->text().toStdString(),
                                   state_.fourierCoefficientCount) != 0) {
    ShowInfoBox(state_, MessageText(state_, kMessageCountOutOfRange));
    EditNumeroDeCoeficientesDeFourier->setFocus();
    return;
  }
  accepted = true;
  QDialog::accept();
}

}  // namespace tarvelo::gui
