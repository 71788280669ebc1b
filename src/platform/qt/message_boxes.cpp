/*
 * Runs one modal QMessageBox per call and maps the button that closed it to a BoxAnswer. The kind
 * is consulted twice: before exec() for the icon and the buttons, and after it to decide which
 * answers that set of buttons can give.
 */
#include "platform/qt/message_boxes.h"

#include <QMessageBox>
#include <QString>

namespace tarvelo::gui {

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

BoxAnswer ShowMessageBox(QWidget* parent, BoxKind kind, std::string_view title, std::string_view text) {
  QMessageBox box(parent);
  box.setWindowTitle(FromUtf8(title));
  box.setText(FromUtf8(text));
  // Without this Qt guesses the format, and a text holding something like <b> could be shown as
  // markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  switch (kind) {
    case BoxKind::Notice:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case BoxKind::Question:
    case BoxKind::YesNo:
      box.setIcon(QMessageBox::Question);
      break;
    case BoxKind::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case BoxKind::Information:
      box.setIcon(QMessageBox::Information);
      break;
  }
  if (kind == BoxKind::Question) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
  } else if (kind == BoxKind::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // There is no Cancel button here, so Escape or closing the window counts as No.
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  const int result = box.exec();
  if (kind == BoxKind::YesNo) return result == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
  // Notice, Error and Information have only OK, so however the box was closed the answer is Ok.
  if (kind != BoxKind::Question) return BoxAnswer::Ok;
  if (result == QMessageBox::Yes) return BoxAnswer::Yes;
  if (result == QMessageBox::No) return BoxAnswer::No;
  return BoxAnswer::Cancel;
}

}  // namespace tarvelo::gui
