#pragma once

#include <QIcon>
#include <QString>

namespace tarvelo::gui {

// The picture of a speed button, drawn here, by its command's name ("cm_FileNew").
QIcon SpeedButtonIcon(const QString& command);

}  // namespace tarvelo::gui
