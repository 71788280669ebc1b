#include "app/qt/audio_commands.h"

#include <QEventLoop>
#include <QTimer>

#include "app/qt/form_principal.h"
#include "app/qt/window_services.h"
#include "audio/playback.h"
#include "audio/recording.h"
#include "document/format_code.h"
#include "files/file_commands.h"

namespace tarvelo::gui {

void RecordCommand(CommandContext& context) {
  const std::optional<FormatCode> code = context.services.ChooseRecordingFormat();
  if (!code) return;
  const AudioFormat format = DecodeFormatCode(*code);
  StartRecording(context.state, format.channels, format.bitsPerSample, format.sampleRate,
                 [&context] { return SaveIfModified(context.state, context.services); });
}

void PlayCommand(CommandContext& context, PlaybackMode mode) { StartPlayback(context.state, mode); }

void StopCommand(CommandContext& context) { StopAudio(context.state); }

void CloseAudioCommand(CommandContext& context) {
  const bool busy = IsAudioBusy(context.state);
  CloseAudioDevicesAtExit(context.state);
  if (!busy) return;
  // The sound server's client library finishes with the closed stream before the program
  // ends (Qt 6.4 aborts in that library otherwise); no user input runs meanwhile.
  QEventLoop settle;
  QTimer::singleShot(100, &settle, &QEventLoop::quit);
  settle.exec(QEventLoop::ExcludeUserInputEvents);
}

void TFormPrincipal::WaveNoticeArrived(WaveNotice notice) { OnWaveNotice(state_, notice); }

}  // namespace tarvelo::gui
