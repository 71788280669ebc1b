/*
 * Constructing the state fills its lookup tables; the host is kept by address and must outlive it.
 */
#include "program/program_state.h"

namespace tarvelo {

ProgramState::ProgramState(Host& h, Language l) : host(&h), language(l) {
  LoadMessageTable(messages, language);
  BuildSineTable(sineTable);
}

bool IsAudioBusy(const ProgramState& state) { return state.audio.playbackDevice != nullptr || state.audio.recordingDevice != nullptr; }

}  // namespace tarvelo
