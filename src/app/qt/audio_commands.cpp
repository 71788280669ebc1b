#include "app/qt/audio_commands.h"

#include <QEventLoop>
#include <QTimer>

#include "app/qt/form_principal.h"
#include "app/qt/window_services.h"
#include "audio/listening.h"
#include "audio/playback.h"
#include "audio/recording.h"
#include "document/format_code.h"
#include "document/undo_history.h"
#include "files/file_commands.h"
#include "program/message_table.h"

namespace tarvelo::gui {

void RecordCommand(CommandContext& context) {
  const std::optional<FormatCode> code = context.services.ChooseRecordingFormat();
  if (!code) return;
  const AudioFormat format = DecodeFormatCode(*code);
  LiveInput& live = context.state.audio.listening;
  const bool relisten = IsListening(context.state) && live.formatCode != *code;
  live.formatCode = *code;
  StartRecording(context.state, format.channels, format.bitsPerSample, format.sampleRate,
                 [&context] {
                   if (!SaveIfModified(context.state, context.services)) return false;
                   KeepSoundForUndo(context.state);
                   return true;
                 });
  // The panel shows the sound as it is being recorded.
  if (relisten && context.state.audio.recordingDevice) {
    StopListening(context.state);
    ListenCommand(context);
  }
}

void ListenCommand(CommandContext& context) {
  ProgramState& state = context.state;
  if (IsListening(state)) {
    StopListening(state);
    return;
  }
  const AudioFormat f = DecodeFormatCode(state.audio.listening.formatCode);
  ReportError(state, StartListening(state, PcmFormat{f.channels, f.sampleRate, f.bitsPerSample}));
}

void PlayCommand(CommandContext& context, PlaybackMode mode) { StartPlayback(context.state, mode); }

void StopCommand(CommandContext& context) { StopAudio(context.state); }

void CloseAudioCommand(CommandContext& context) {
  const bool busy = IsAudioBusy(context.state) || IsListening(context.state);
  StopRecordingKeepingTake(context.state);
  if (!busy) return;
  // The sound server's client library finishes with the closed stream before the program
  // ends (Qt 6.4 aborts in that library otherwise); no user input runs meanwhile.
  QEventLoop settle;
  QTimer::singleShot(100, &settle, &QEventLoop::quit);
  settle.exec(QEventLoop::ExcludeUserInputEvents);
}

void TFormPrincipal::WaveNoticeArrived(WaveNotice notice) { OnWaveNotice(state_, notice); }

}  // namespace tarvelo::gui
