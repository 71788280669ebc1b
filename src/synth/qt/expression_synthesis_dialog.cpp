/*
 * Builds and runs the dialog that asks for a format, a duration and one expression per channel.
 * The constructor creates the widgets once, and the stereo choice switches the second channel's
 * label and box. Examples fill the same boxes a user types in, so accept reads both alike. It
 * passes the raw texts to TakeOverExpressionSettings and closes the dialog either way, leaving the
 * result in accepted for the caller.
 */
#include "synth/qt/expression_synthesis_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "document/format_code.h"
#include "document/qt/format_radio_groups.h"
#include "document/qt/help_buttons.h"
#include "platform/qt/dialog_frame.h"
#include "program/program_state.h"
#include "synth/expression_synthesis_flow.h"

namespace tarvelo::gui {

// Keeps a reference to state, which must outlive the dialog. The widgets are children of the
// dialog, so Qt deletes them with it.
TFormSintetizar::TFormSintetizar(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("FormSintetizar");
  // Only marked for translation here; tr looks it up when the title is set, and KeepTitleRoom
  // below gets both the translated and the source text.
  static const char* const kTitle = QT_TR_NOOP("Síntesis de un sonido mediante su expresión matemática");
  setWindowTitle(tr(kTitle));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  Formats = new FormatRadioGroups(EncodeFormatCode(1, 8, 11025), this);
  auto* labelTiempo = new QLabel(tr("&Tiempo (milisegundos)"), this);
  labelTiempo->setObjectName("LabelTiempo");
  EditTiempo = new QLineEdit(QString::number(state.envelope.durationMs), this);
  EditTiempo->setObjectName("EditTiempo");
  labelTiempo->setBuddy(EditTiempo);
  LabelFuncioC1 = new QLabel(tr("Expresión matemática que define el sonido del canal 1"), this);
  LabelFuncioC1->setObjectName("LabelFuncioC1");
  EditFuncioC1 = new QLineEdit(this);
  EditFuncioC1->setObjectName("EditFuncioC1");
  EditFuncioC1->setMinimumWidth(440);
  LabelFuncioC2 = new QLabel(tr("Expresión matemática que define el sonido del canal 2"), this);
  LabelFuncioC2->setObjectName("LabelFuncioC2");
  EditFuncioC2 = new QLineEdit(this);
  EditFuncioC2->setObjectName("EditFuncioC2");
  // Matches the mono format chosen above, as no click has been signalled yet.
  LabelFuncioC2->setEnabled(false);
  EditFuncioC2->setEnabled(false);
  // The labels name their boxes to assistive technology.
  LabelFuncioC1->setBuddy(EditFuncioC1);
  LabelFuncioC2->setBuddy(EditFuncioC2);

  BitBtnAceptar = MakeOkButton(*this, "BitBtnAceptar");
  BitBtnCancelar = MakeCancelButton(*this, "BitBtnCancelar");
  // Push buttons in a dialog are autoDefault unless told otherwise; with it cleared, Cancel does
  // not become the default button just by taking the focus.
  BitBtnCancelar->setAutoDefault(false);
  BitBtnAyuda = MakeHelpButton(*this, "BitBtnAyuda", tr("&Ayuda"), QStringLiteral("expresiones.html"));
  BitBtnEjemplos = MakeExamplesButton(*this, "BitBtnEjemplos", tr("E&jemplos"), ExampleKind::Expression,
                                      [this](const ManualExample& e) { FillExample(e); }, state_.language);
  // The argument is true for stereo, so the second expression's box follows the channel buttons.
  connect(Formats, &FormatRadioGroups::ChannelsClicked, this,
          [this](bool stereo) { stereo ? RadioButton1Click() : RadioButtonMonoClick(); });

  auto* tiempo = new QHBoxLayout;
  tiempo->addWidget(labelTiempo);
  tiempo->addWidget(EditTiempo);
  tiempo->addStretch();
  QHBoxLayout* buttons = ClosingButtonRow({BitBtnAceptar, BitBtnCancelar, BitBtnAyuda});
  buttons->insertWidget(0, BitBtnEjemplos);
  setTabOrder(EditFuncioC2, BitBtnEjemplos);  // Tab follows the row from its left
  EditTiempo->setToolTip(tr("Duración del sonido en milisegundos (Alt+T)"));
  EditFuncioC1->setToolTip(tr("El valor de cada muestra del canal 1; X es el número de la muestra, "
                                          "desde 0. Por ejemplo 100*SIN(2*PI*440*X/11025)"));
  EditFuncioC2->setToolTip(tr("El valor de cada muestra del canal 2 (solo en estéreo)"));
  BitBtnAceptar->setToolTip(tr("Sintetiza el sonido (Intro)"));
  BitBtnCancelar->setToolTip(tr("Cierra sin sintetizar (Esc)"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Formats);
  layout->addLayout(tiempo);
  layout->addWidget(LabelFuncioC1);
  layout->addWidget(EditFuncioC1);
  layout->addWidget(LabelFuncioC2);
  layout->addWidget(EditFuncioC2);
  layout->addLayout(buttons);
  // Ties the dialog to its size hint, so the user cannot resize it and it follows its contents.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  KeepTitleRoom(*layout, windowTitle(), kTitle);
}

// Only disables the second channel; its text stays and is there again when stereo is chosen.
void TFormSintetizar::RadioButtonMonoClick() {
  LabelFuncioC2->setEnabled(false);
  EditFuncioC2->setEnabled(false);
}

void TFormSintetizar::RadioButton1Click() {
  LabelFuncioC2->setEnabled(true);
  EditFuncioC2->setEnabled(true);
}

// Replaces what the boxes held, the second expression included, and stores nothing in the program
// state until OK.
void TFormSintetizar::FillExample(const ManualExample& e) {
  Formats->SetCode(e.format);
  (e.format & 1) != 0 ? RadioButton1Click() : RadioButtonMonoClick();
  EditTiempo->setText(QString::number(e.durationMs));
  EditFuncioC1->setText(QString::fromStdString(e.text));
  EditFuncioC2->setText(QString::fromStdString(e.text2));
}

void TFormSintetizar::accept() {
  // The second text is passed on even in mono. Any result but 0 counts as not accepted.
  accepted = TakeOverExpressionSettings(state_, Formats->Code(), EditTiempo->text().toStdString(),
                                        EditFuncioC1->text().toStdString(), EditFuncioC2->text().toStdString()) == 0;
  // Ends the modal loop in both cases; a failed conversion closes the dialog as Cancel would, and
  // the typed texts remain in the boxes.
  done(accepted ? QDialog::Accepted : QDialog::Rejected);
}

// Centres at each showing, so a dialog moved earlier comes back to the middle.
void TFormSintetizar::showEvent(QShowEvent* event) {
  CentreOnScreen(*this);
  QDialog::showEvent(event);
}

}  // namespace tarvelo::gui
