#pragma once

#include "program/program_state.h"

class QWidget;

namespace tarvelo::gui {

class WindowServices;

// What a command of the main window works with.
struct CommandContext {
  ProgramState& state;
  QWidget* window;
  WindowServices& services;
};

}  // namespace tarvelo::gui
