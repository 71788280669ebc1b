#include "program/program_state.h"

namespace tarvelo {

ProgramState::ProgramState(Host& h) : host(&h) {
  LoadMessageTable(messages);
  BuildSineTable(sineTable);
}

bool IsAudioBusy(const ProgramState& state) { return state.audio.playbackDevice != nullptr || state.audio.recordingDevice != nullptr; }

}  // namespace tarvelo
