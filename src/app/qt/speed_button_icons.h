#pragma once

#include <QIcon>
#include <QString>

namespace tarvelo::gui {

// The picture of a speed button, drawn here, by its command's name ("cm_FileNew"). On a dark
// button face (a high-contrast theme) it lies on a light tile: its inks are dark.
QIcon SpeedButtonIcon(const QString& command, bool darkFace = false);

}  // namespace tarvelo::gui
