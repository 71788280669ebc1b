#pragma once

#include <functional>
#include <vector>

#include <Qt>

class QAction;
class QMenu;
class QWidget;

namespace tarvelo {
struct ProgramState;
}

namespace tarvelo::gui {

// The "&Ver" menu's items: the zoom steps with their keys and the vertical zoom. `width`
// gives the view's width in columns when an item runs. The items come back for enabling.
std::vector<QAction*> FillViewMenu(QMenu& menu, ProgramState& state, std::function<int()> width);

// Ctrl+wheel zooms about the pointer's column, Ctrl+Shift+wheel zooms vertically; true
// when the turn was taken.
bool ZoomByWheel(ProgramState& state, Qt::KeyboardModifiers modifiers, int delta, double x, int width);

}  // namespace tarvelo::gui
