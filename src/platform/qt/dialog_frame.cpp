#include "platform/qt/dialog_frame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace tarvelo::gui {

namespace {

QPushButton* MakeButton(QDialog& dialog, const char* objectName, const QString& caption) {
  auto* button = new QPushButton(caption, &dialog);
  button->setObjectName(objectName);
  return button;
}

}  // namespace

QPushButton* MakeOkButton(QDialog& dialog, const char* objectName) {
  QPushButton* button = MakeButton(dialog, objectName, QCoreApplication::translate("DialogFrame", "Aceptar"));
  button->setDefault(true);
  button->setToolTip(QCoreApplication::translate("DialogFrame", "Acepta lo elegido (Intro)"));
  QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
  return button;
}

QPushButton* MakeCancelButton(QDialog& dialog, const char* objectName) {
  QPushButton* button = MakeButton(dialog, objectName, QCoreApplication::translate("DialogFrame", "Cancelar"));
  button->setToolTip(QCoreApplication::translate("DialogFrame", "Cierra sin cambiar nada (Esc)"));
  QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
  return button;
}

QPushButton* MakeHiddenHelpButton(QDialog& dialog, const char* objectName) {
  QPushButton* button = MakeButton(dialog, objectName, QCoreApplication::translate("DialogFrame", "&Ayuda"));
  button->setVisible(false);
  return button;
}

QHBoxLayout* ClosingButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* button : buttons) row->addWidget(button);
  return row;
}

void KeepTitleRoom(QBoxLayout& layout, const QString& title, const char* spanish) {
  QFont font = QApplication::font();
  font.setBold(true);  // as title bars write as a rule
  const QFontMetrics metrics(font);
  const int extra = metrics.horizontalAdvance(title) - metrics.horizontalAdvance(QString::fromUtf8(spanish));
  if (extra <= 0) return;
  layout.activate();
  layout.addItem(new QSpacerItem(layout.sizeHint().width() - layout.contentsMargins().left() -
                                     layout.contentsMargins().right() + extra,
                                 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

void CentreOnScreen(QWidget& w) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    w.move(area.left() + (area.width() - w.frameGeometry().width()) / 2,
           area.top() + (area.height() - w.frameGeometry().height()) / 2);
  }
}

void PlaceOverOwner(QWidget& w) {
  if (w.windowHandle() != nullptr) return;
  const QWidget* owner = w.parentWidget() != nullptr ? w.parentWidget()->window() : nullptr;
  QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QSize frame = kWindowFrameAllowance;  // the window has no frame of its own yet
  const QRect area = screen->availableGeometry();
  w.resize(w.size().boundedTo(area.size() - frame).expandedTo(w.minimumSize()));
  const QPoint centre = owner != nullptr ? owner->frameGeometry().center() : area.center();
  const int x = centre.x() - (w.width() + frame.width()) / 2, y = centre.y() - (w.height() + frame.height()) / 2;
  w.move(std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - w.width() - frame.width())),
         std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - w.height() - frame.height())));
}

}  // namespace tarvelo::gui
