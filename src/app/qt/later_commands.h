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

// Commands whose subsystems are still to come. The window has checked each precondition
// (not busy, the save question where the command asks it); until they are filled they do
// nothing.

// "&Registrar": the recording format dialog, then the recording.
void RecordCommand(CommandContext& context);
// Playback: mode 1 the whole sound, 2 the summary-strip selection, 3 from the view's first frame.
void PlayCommand(CommandContext& context, int mode);
// "Parar": stops the playback or the recording.
void StopCommand(CommandContext& context);

}  // namespace tarvelo::gui
