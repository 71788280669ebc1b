#include "platform/qt/dialog_frame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

namespace tarvelo::gui {

namespace {

QPushButton* MakeButton(QDialog& dialog, const char* objectName, const QString& caption) {
  auto* button = new QPushButton(caption, &dialog);
  button->setObjectName(objectName);
  return button;
}

}  // namespace

QPushButton* MakeOkButton(QDialog& dialog, const char* objectName) {
  QPushButton* button = MakeButton(dialog, objectName, QStringLiteral("Aceptar"));
  button->setDefault(true);
  button->setToolTip(QStringLiteral("Acepta lo elegido (Intro)"));
  QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
  return button;
}

QPushButton* MakeCancelButton(QDialog& dialog, const char* objectName) {
  QPushButton* button = MakeButton(dialog, objectName, QStringLiteral("Cancelar"));
  button->setToolTip(QStringLiteral("Cierra sin cambiar nada (Esc)"));
  QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
  return button;
}

QPushButton* MakeHiddenHelpButton(QDialog& dialog, const char* objectName) {
  QPushButton* button = MakeButton(dialog, objectName, QStringLiteral("&Ayuda"));
  button->setVisible(false);
  return button;
}

QHBoxLayout* ClosingButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* button : buttons) row->addWidget(button);
  return row;
}

void CentreOnScreen(QWidget& w) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    w.move(area.left() + (area.width() - w.frameGeometry().width()) / 2,
           area.top() + (area.height() - w.frameGeometry().height()) / 2);
  }
}

}  // namespace tarvelo::gui
