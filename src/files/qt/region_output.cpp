#include "files/qt/region_output.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace tarvelo::gui {

QPixmap GrabRegion(QWidget* client, const QRect& region) {
  if (client == nullptr || region.width() <= 0 || region.height() <= 0) return {};
  return client->grab(region);
}

void CopyPictureToClipboard(const QPixmap& picture) {
  if (picture.isNull()) return;
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setPixmap(picture);
}

void PrintPicture(QWidget* parent, const QPixmap& picture) {
  if (picture.isNull()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter;
  if (!painter.begin(&printer)) return;
  const QRect page = painter.viewport();
  const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
  const QRect target(page.left() + (page.width() - size.width()) / 2, page.top(), size.width(), size.height());
  painter.drawPixmap(target, picture);
  painter.end();
}

}  // namespace tarvelo::gui
