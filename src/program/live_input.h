#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/wave_audio.h"

namespace tarvelo {

// Frames of input each channel keeps: the oscilloscope, the meter and the frequency look
// back over at most this much (186 ms at 44100 Hz).
inline constexpr std::int32_t kLiveHistoryFrames = 8192;
// Buffers the listening device fills in turn; each holds about 10 ms of sound.
inline constexpr int kLiveBufferCount = 4;

// The recent input as values of full scale (-1 .. 1 for 16 bits, 8 bits centred on 128),
// with the clip marks. Filled block by block; the oldest frames fall out.
struct LiveAnalysis {
  std::int32_t channels = 1;
  std::int32_t sampleRate = 11025;
  std::int32_t bitsPerSample = 8;
  std::array<std::vector<float>, 2> history;  // kLiveHistoryFrames each, a ring
  std::int32_t newest = 0;                    // index of the next frame to write in the ring
  std::int64_t framesSeen = 0;                // every frame since the listening began
  // Each channel's clip mark shows while framesSeen is below this.
  std::array<std::int64_t, 2> clipUntil{-1, -1};
};

// "Escuchar la entrada": the input device open without recording, its buffers and what
// they brought.
struct LiveInput {
  // The format listening opens with: the one the recording dialog accepted last, at first
  // the dialog's own (11025 Hz, 8 bits, mono).
  std::int32_t formatCode = 0;
  std::unique_ptr<WaveInput> device;  // open while listening
  std::array<std::vector<std::uint8_t>, kLiveBufferCount> buffers;
  std::array<WaveHeader, kLiveBufferCount> headers;
  int nextBuffer = 0;  // the buffer due back first
  LiveAnalysis analysis;
};

}  // namespace tarvelo
