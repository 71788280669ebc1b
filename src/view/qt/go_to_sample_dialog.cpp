#include "view/qt/go_to_sample_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/dialog_frame.h"
#include "view/go_to_sample.h"

namespace tarvelo::gui {

TFormIrAMuestra::TFormIrAMuestra(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("TFormIrAMuestra");
  static const char* const kTitle = QT_TR_NOOP("Ir a muestra, milisegundo o byte");
  setWindowTitle(tr(kTitle));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setMinimumWidth(280);  // room for the whole caption in the title bar
  EditEditPosicioInicial = new QLineEdit(QStringLiteral("3000"), panel);
  EditEditPosicioInicial->setObjectName("EditEditPosicioInicial");
  RadioButtonMuestras = new QRadioButton(tr("Muestras"), panel);
  RadioButtonMuestras->setObjectName("RadioButtonMuestras");
  RadioButtonMuestras->setChecked(true);
  RadioButtonMilisegundos = new QRadioButton(tr("Milisegundos"), panel);
  RadioButtonMilisegundos->setObjectName("RadioButtonMilisegundos");
  RadioButtonBytes = new QRadioButton(tr("Bytes"), panel);
  RadioButtonBytes->setObjectName("RadioButtonBytes");
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->addWidget(EditEditPosicioInicial);
  panelLayout->addWidget(RadioButtonMuestras);
  panelLayout->addWidget(RadioButtonMilisegundos);
  panelLayout->addWidget(RadioButtonBytes);

  BitBtnAceptar = MakeOkButton(*this, "BitBtnAceptar");
  BitBtnCancelar = MakeCancelButton(*this, "BitBtnCancelar");
  BitBtnAyuda = MakeHiddenHelpButton(*this, "BitBtnAyuda");
  EditEditPosicioInicial->setToolTip(tr("Dónde empieza la vista: un número de muestra, un milisegundo o "
                                                    "un byte de los datos del sonido"));
  EditEditPosicioInicial->setAccessibleName(tr("Posición"));
  RadioButtonMuestras->setToolTip(tr("El número es una muestra, desde 0"));
  RadioButtonMilisegundos->setToolTip(tr("El número es un tiempo en milisegundos"));
  RadioButtonBytes->setToolTip(tr("El número es una posición en bytes dentro de los datos"));

  QHBoxLayout* buttons = ClosingButtonRow({BitBtnAceptar, BitBtnCancelar, BitBtnAyuda});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  KeepTitleRoom(*layout, windowTitle(), kTitle);
}

void TFormIrAMuestra::accept() {
  GoToUnit unit = GoToUnit::Samples;
  if (RadioButtonMilisegundos->isChecked()) unit = GoToUnit::Milliseconds;
  if (RadioButtonBytes->isChecked()) unit = GoToUnit::Bytes;
  if (AcceptGoToSample(state_, EditEditPosicioInicial->text().toStdString(), unit) != 0) return;
  accepted = true;
  QDialog::accept();
}

}  // namespace tarvelo::gui
