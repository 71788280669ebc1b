#pragma once

// Small PCM sounds made in memory and opened as the current sound, for the view's tests.
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "document/document.h"
#include "document/wave_reader.h"
#include "support/test_state.h"

namespace tarvelo::test {

// Sample value of channel c (0 or 1) at frame n.
using SampleFunction = std::function<std::int32_t(std::int32_t n, int c)>;

inline std::vector<std::uint8_t> MakeWave(int channels, int bits, int rate, std::int32_t frames,
                                          const SampleFunction& sample) {
  const std::uint32_t align = std::uint32_t(channels * bits / 8);
  const std::uint32_t dataSize = align * std::uint32_t(frames);
  std::vector<std::uint8_t> b;
  PutText(b, "RIFF");
  Put32(b, 36 + dataSize);
  PutText(b, "WAVEfmt ");
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, std::uint16_t(channels));
  Put32(b, std::uint32_t(rate));
  Put32(b, std::uint32_t(rate) * align);
  Put16(b, std::uint16_t(align));
  Put16(b, std::uint16_t(bits));
  PutText(b, "data");
  Put32(b, dataSize);
  for (std::int32_t n = 0; n < frames; ++n)
    for (int c = 0; c < channels; ++c) {
      const std::int32_t v = sample(n, c);
      if (bits == 8) {
        b.push_back(std::uint8_t(v + 128));
      } else {
        Put16(b, std::uint16_t(std::int16_t(v)));
      }
    }
  return b;
}

// A sine of exactly `period` frames whose rising zero crossings fall 0.3 frame before each
// multiple of the period, so that the interpolated crossing is the multiple itself.
inline SampleFunction Sine(int period, double amplitude) {
  return [=](std::int32_t n, int) {
    const double phase = 2 * std::numbers::pi * (double(n % period) + 0.3) / period;
    return std::int32_t(std::lround(amplitude * std::sin(phase)));
  };
}

// A test session with a sound made in memory open in it; the bytes live as long as it.
struct SoundSession : TestSession {
  std::vector<std::uint8_t> bytes;

  int Open(int channels, int bits, int rate, std::int32_t frames, const SampleFunction& sample) {
    bytes = MakeWave(channels, bits, rate, frames, sample);
    ResetDocument(state);
    const int result = ReadWaveMemory(state, bytes, "sound.wav");
    state.view.clientRect = {0, 0, 1024, 725};
    return result;
  }
};

}  // namespace tarvelo::test
