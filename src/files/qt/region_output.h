#pragma once

#include <QPixmap>
#include <QRect>

class QWidget;

namespace tarvelo::gui {

// The region of the client widget as it shows on the screen, children over it included; a
// null pixmap when none can be made.
QPixmap GrabRegion(QWidget* client, const QRect& region);

// Puts the picture on the clipboard as a bitmap; nothing when there is none.
void CopyPictureToClipboard(const QPixmap& picture);

// The system's print dialog, then the picture scaled to the page with its proportions kept.
void PrintPicture(QWidget* parent, const QPixmap& picture);

}  // namespace tarvelo::gui
