#pragma once

#include <string_view>

#include "platform/message_box.h"

class QWidget;

namespace tarvelo::gui {

// The window's message boxes, modal to the application: a notice without icon, the
// Yes / No / Cancel question (closing it answers Cancel), the error box with the stop icon
// and the information box.
BoxAnswer ShowMessageBox(QWidget* parent, BoxKind kind, std::string_view title, std::string_view text);

}  // namespace tarvelo::gui
