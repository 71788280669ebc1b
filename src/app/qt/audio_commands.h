#pragma once

#include "app/qt/command_context.h"
#include "audio/playback.h"

namespace tarvelo::gui {

// "&Registrar": the recording format dialog, then the recording, after the save question.
void RecordCommand(CommandContext& context);
// Playback of the whole sound, the summary-strip selection or from the view's first frame.
void PlayCommand(CommandContext& context, PlaybackMode mode);
// "Parar": stops the playback or the recording.
void StopCommand(CommandContext& context);
// "Escuchar la entrada": starts listening in the recording's last format, or ends it.
void ListenCommand(CommandContext& context);
// FormClose: the devices are stopped and a recording's file completed; nothing is asked.
void CloseAudioCommand(CommandContext& context);

}  // namespace tarvelo::gui
