/*
 * Runs an input device for live display by passing a ring of small buffers round and round.
 * StartListening fills the ring and queues it, the device's notices come back through the host,
 * and OnListeningData takes one block per notice into the analysis and queues its buffer again. A
 * null device pointer means not listening; both notice handlers test it first, so a notice that
 * arrives after a close does nothing.
 */
#include "audio/listening.h"

#include <algorithm>

#include "audio/live_input_analysis.h"
#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

// The device is reset and destroyed before the buffers are emptied, because the queued headers
// point into their memory.
void CloseListeningDevice(LiveInput& live) {
  if (live.device) live.device->Reset();
  live.device.reset();
  for (auto& b : live.buffers) b = {};
  live.headers = {};
}

}  // namespace

std::int32_t ListeningBlockBytes(const PcmFormat& format) {
  // At 44100 Hz this gives 441 frames, so 16-bit stereo takes 441 * 2 * 2 = 1764 bytes; below 3200
  // Hz the floor of 32 frames applies.
  const std::int32_t frames = std::max(32, format.sampleRate / 100);
  return frames * format.channels * (format.bitsPerSample / 8);
}

int StartListening(ProgramState& state, const PcmFormat& format) {
  LiveInput& live = state.audio.listening;
  CloseListeningDevice(live);
  ResetLiveAnalysis(live.analysis, format.channels, format.bitsPerSample, format.sampleRate);
  const std::int32_t blockBytes = ListeningBlockBytes(format);
  PcmFormat pcm = format;
  pcm.fragmentBytes = blockBytes;
  WaveAudio* devices = state.host->WaveDevices();
  Host* host = state.host;
  if (devices != nullptr)
    live.device = devices->OpenInput(pcm, [host](WaveNotice n) {
      // Renamed so that OnWaveNotice can tell this device's blocks from a recording's, which
      // arrive as InputData.
      host->PostWaveNotice(n == WaveNotice::InputData ? WaveNotice::ListeningData : WaveNotice::ListeningFailed);
    });
  if (!live.device) return kMessageListeningNotOpened;
  for (int i = 0; i < kLiveBufferCount; ++i) {
    live.buffers[std::size_t(i)].assign(std::size_t(blockBytes), 0);
    live.headers[std::size_t(i)] = {live.buffers[std::size_t(i)].data(), blockBytes, 0, 0};
    live.device->AddBuffer(live.headers[std::size_t(i)]);
  }
  live.nextBuffer = 0;
  if (!live.device->Start()) {
    CloseListeningDevice(live);
    return kMessageListeningNotOpened;
  }
  state.host->LiveInputChanged();
  state.host->EnableCommands();
  return 0;
}

void StopListening(ProgramState& state) {
  LiveInput& live = state.audio.listening;
  if (!live.device) return;
  CloseListeningDevice(live);
  state.host->LiveInputChanged();
  state.host->EnableCommands();
}

bool IsListening(const ProgramState& state) { return state.audio.listening.device != nullptr; }

void OnListeningData(ProgramState& state) {
  LiveInput& live = state.audio.listening;
  if (!live.device) return;  // a buffer the close returned
  WaveHeader& header = live.headers[std::size_t(live.nextBuffer)];
  live.nextBuffer = (live.nextBuffer + 1) % kLiveBufferCount;
  AppendLiveBlock(live.analysis, header.data, std::size_t(header.bytesRecorded));
  header.bytesRecorded = 0;
  live.device->AddBuffer(header);
  state.host->LiveInputChanged();
}

void OnListeningFailed(ProgramState& state) {
  if (!IsListening(state)) return;
  StopListening(state);
  ReportError(state, kMessageListeningCutShort);
}

}  // namespace tarvelo
