#pragma once

#include "platform/wave_audio.h"

namespace tarvelo {

struct ProgramState;

// "Escuchar la entrada": opens the first input device in this format without recording and
// keeps its buffers going round, each block added to the live analysis. Returns 0, or the
// message number when the device does not open. A listening already running is closed
// first. Recording and playback go on beside it with devices of their own.
int StartListening(ProgramState& state, const PcmFormat& format);
// Closes the listening device; the analysis keeps what it last heard.
void StopListening(ProgramState& state);
bool IsListening(const ProgramState& state);
// The listening device's notices: a buffer came back full, or the device stopped working
// (the listening then ends with message 2191).
void OnListeningData(ProgramState& state);
void OnListeningFailed(ProgramState& state);

// Bytes of each listening buffer: about 10 ms of sound, whole frames.
std::int32_t ListeningBlockBytes(const PcmFormat& format);

}  // namespace tarvelo
