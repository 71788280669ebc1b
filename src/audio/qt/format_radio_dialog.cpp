/*
 * Builds a fixed-size modal dialog around a group of format choices and three buttons. Execute
 * runs it and returns the checked code, or nothing unless accept() was reached in between.
 */
#include "audio/qt/format_radio_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/qt/format_radio_groups.h"
#include "document/qt/help_buttons.h"
#include "platform/qt/dialog_frame.h"

namespace tarvelo::gui {

TFormFormatoRadio::TFormFormatoRadio(QWidget* parent) : QDialog(parent) {
  setObjectName("TFormFormatoRadio");
  // The untranslated title is kept apart because KeepTitleRoom takes it as well as the translated
  // one.
  static const char* const kTitle = QT_TR_NOOP("Formato audio");
  setWindowTitle(tr(kTitle));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  Groups = new FormatRadioGroups(0, this);  // 11025, 8 bits, mono
  BitBtnAceptar = MakeOkButton(*this, "BitBtnAceptar");
  BitBtnCancelar = MakeCancelButton(*this, "BitBtnCancelar");
  BitBtnAyuda = MakeHelpButton(*this, "BitBtnAyuda", tr("&Ayuda"), QStringLiteral("reproducir.html#grabar"));

  QHBoxLayout* buttons = ClosingButtonRow({BitBtnAceptar, BitBtnCancelar, BitBtnAyuda});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Groups);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  KeepTitleRoom(*layout, windowTitle(), kTitle);
}

std::optional<FormatCode> TFormFormatoRadio::Execute() {
  // Cleared on each run because the object is reused: closing or cancelling leaves it false, and
  // an earlier OK must not count again.
  accepted = false;
  exec();
  if (!accepted) return std::nullopt;
  return Groups->Code();
}

void TFormFormatoRadio::accept() {
  accepted = true;
  QDialog::accept();
}

}  // namespace tarvelo::gui
