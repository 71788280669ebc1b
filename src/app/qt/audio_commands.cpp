#include "app/qt/audio_commands.h"

#include "app/qt/form_principal.h"
#include "app/qt/window_services.h"
#include "audio/playback.h"
#include "audio/recording.h"
#include "document/format_code.h"
#include "files/file_commands.h"

namespace tarvelo::gui {

void RecordCommand(CommandContext& context) {
  if (IsAudioBusy(context.state)) return;
  const std::optional<FormatCode> code = context.services.ChooseRecordingFormat();
  if (!code) return;
  const AudioFormat format = DecodeFormatCode(*code);
  StartRecording(context.state, format.channels, format.bitsPerSample, format.sampleRate,
                 [&context] { return SaveIfModified(context.state, context.services); });
}

void PlayCommand(CommandContext& context, int mode) { StartPlayback(context.state, mode); }

void StopCommand(CommandContext& context) { StopAudio(context.state); }

void CloseAudioCommand(CommandContext& context) { CloseAudioDevicesAtExit(context.state); }

void TFormPrincipal::WaveNoticeArrived(WaveNotice notice) { OnWaveNotice(state_, notice); }

}  // namespace tarvelo::gui
