#include "audio/qt/format_radio_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/qt/format_radio_groups.h"

namespace tarvelo::gui {

TFormFormatoRadio::TFormFormatoRadio(QWidget* parent) : QDialog(parent) {
  setObjectName("TFormFormatoRadio");
  setWindowTitle(QStringLiteral("Formato audio"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  Groups = new FormatRadioGroups(0, this);  // 11025, 8 bits, mono
  BitBtnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  BitBtnAceptar->setObjectName("BitBtnAceptar");
  BitBtnAceptar->setDefault(true);
  BitBtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  BitBtnCancelar->setObjectName("BitBtnCancelar");
  BitBtnAyuda = new QPushButton(QStringLiteral("&Ayuda"), this);
  BitBtnAyuda->setObjectName("BitBtnAyuda");
  BitBtnAyuda->setVisible(false);
  connect(BitBtnAceptar, &QPushButton::clicked, this, &TFormFormatoRadio::accept);
  connect(BitBtnCancelar, &QPushButton::clicked, this, &TFormFormatoRadio::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnAceptar);
  buttons->addWidget(BitBtnCancelar);
  buttons->addWidget(BitBtnAyuda);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Groups);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<FormatCode> TFormFormatoRadio::Execute() {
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
