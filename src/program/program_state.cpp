#include "program/program_state.h"

namespace tarvelo {

ProgramState::ProgramState(Host& h) : host(&h) {
  LoadMessageTable(messages);
  BuildSineTable(sineTable);
}

bool IsAudioBusy(const ProgramState& state) { return state.audio.playbackOpen || state.audio.recordingOpen; }

}  // namespace tarvelo
