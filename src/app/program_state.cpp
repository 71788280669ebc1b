#include "app/program_state.h"

#include "document/document.h"

namespace tarvelo {

ProgramState::ProgramState(Host& h) : host(&h) {
  LoadMessageTable(messages);
  BuildSineTable(sineTable);
  const AudioFormat f = DecodeFormatCode(document.formatCode);
  document.channels = f.channels;
  document.bitsPerSample = f.bitsPerSample;
  document.sampleRate = f.sampleRate;
  ResetDocument(*this);
}

bool IsAudioBusy(const ProgramState& state) { return state.audio.playbackOpen || state.audio.recordingOpen; }

}  // namespace tarvelo
